/*
 * Runs the season page: a scrolling list of ranks with a lock under the last cleared one, between
 * a top bar with the star gauge and a bottom bar with the premium badge. The page keeps its own
 * copies of the current and the cleared rank, so it can go on showing the old state while a clear
 * is animated. StartShow refreshes the page and, on request, starts that animation. It is a chain
 * of steps in which each one starts the next when its action or popup ends: gauge, star,
 * unlocking, reward, new rank, locking. A busy flag blocks opening, closing and the info popup
 * until the chain is over.
 */
#include "Classes/events/season/Season.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/Countdown.h"
#include "Classes/events/season/SeasonItem.h"
#include "Classes/events/season/SeasonListView.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/events/season/SeasonRewardPopup.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/screen/decor/SplineSprite.h"
#include "Classes/screen/decor/SpriteTrail.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/SineMoveBy.h"

namespace act = engine::act;

namespace {

constexpr float kWidth = GameConst::SIZE_SEASON_ITEM.width;
constexpr float kMiddleX = kWidth / 2;
constexpr float kTopBarHeight = 140;
// The list reaches this far beneath the top bar, which is drawn over it, so no gap shows between
// the two.
constexpr float kListUnderTopBar = 6;

// The list's content, from the top: the header, the ranks, the footer.
constexpr float kHeaderHeight = 68;
constexpr float kRowHeight = GameConst::SIZE_SEASON_ITEM.height;
constexpr float kFooterHeight = 180;
// Heights in the content count up from its bottom edge. The row of rank r has its lower edge at
// kRowsTop - r * kRowHeight, so the last rank rests on the footer at 180.
constexpr float kRowsTop = kFooterHeight + kSeasonRankCount * kRowHeight;
constexpr float kContentHeight = kRowsTop + kHeaderHeight;

constexpr const char* kLockLine = "map/lock_line.png";
// The lock lines move apart by this distance and later come back by the same one, so the two moves
// must stay equal and opposite.
constexpr engine::Vec2 kLockTravel{180, 0};
constexpr float kLockSeconds = 0.6f;
constexpr float kGaugeSeconds = 0.3f;
constexpr float kLightReach = 340;
constexpr float kLightSweepSeconds = 2.6f;
constexpr float kLightRestSeconds = 3;

// The star flies above both the list and the bars, because its way leads from a label in the top
// bar to the lock in the list.
enum ScreenLayer { LAYER_BACKGROUND = -1, LAYER_LIST, LAYER_BARS, LAYER_FLYING_STAR = 16 };
// The light passes behind the rows, while the lock lies over them.
enum ContentLayer { LAYER_LOCK_LIGHT = -1, LAYER_LOCK = 42 };

// Where the fish of each spline set starts, y counted down from the top of the window.
constexpr std::array<engine::Vec2, 4> kFishStarts{{{-20, 60}, {340, 80}, {-20, 20}, {340, 40}}};

SeasonManager& Pass() {
    // The manager is used without a null check, so it must exist before the page is built.
    return *SeasonManager::s_pSeasonManager;
}

engine::Vec2 FromTop(float x, float below) {
    // Positions are measured from the bottom of the window; this keeps the parts of the top bar at
    // a fixed distance from the upper edge whatever the window height.
    return {x, GameConst::s_WinSize.height - below};
}

engine::Widget* MakeHeader() {
    auto* header = engine::create<engine::Widget>();
    header->setContentSize({kWidth, kHeaderHeight});
    ui::AddPicture(header, "map/node_season.png", {kMiddleX, 58});
    ui::AddPicture(header, Season::GetTicketPicture(false), {SeasonItem::kPremiumX, 34});
    ui::AddPicture(header, Season::GetTicketPicture(true), {SeasonItem::kFreeX, 34});
    return header;
}

engine::Widget* MakeFooter() {
    auto* footer = engine::create<engine::Widget>();
    footer->setContentSize({kWidth, kFooterHeight});
    ui::AddPicture(footer, kLockLine, {kMiddleX, 177})->setScaleX(2);
    ui::AddPicture(footer, "map/season_last.png", {kMiddleX, 94});
    ui::AddText(footer, ui::LongText(LONG_TEXT_SEASON_HELP_PREMIUM), {kMiddleX, 58},
                {.size = 12, .color = GameConst::COLOR_PREMIUM, .edge = ui::Edge::ByFont})
        ->setMaxWidth(300);
    return footer;
}

}  // namespace

Season* Season::create(MapScene* scene, int season) {
    return engine::create<Season>(scene, season);
}

float Season::GetBtnLanguageFontSize() {
    return ui::FontSize(16, {{14, {LANGUAGE_FRENCH}},
                             {10, {LANGUAGE_ITALIAN}},
                             {11, {LANGUAGE_GERMAN}},
                             {12, {LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE, LANGUAGE_INDONESIAN}},
                             {9, {LANGUAGE_TURKISH}}});
}

std::string Season::GetTicketPicture(bool free) {
    return engine::format(free ? "map/free_ticket_%s.png" : "map/premium_ticket_%s.png",
                          DataMgr::s_pDataMgr->GetLanguageJapanSuffix());
}

// ---- Building

Season::Season(MapScene* scene, int season)
    : Layout(GameConst::s_WinSize),
      m_pMapScene(scene),
      m_fListHeight(GameConst::s_WinSize.height - kTopBarHeight - GameConst::SIZE_SEASON_BOTTOM.height +
                    kListUnderTopBar),
      m_iSeason(season),
      m_iCurRank(Pass().GetCurRank()),
      m_iClearRank(Pass().GetClearRank()),
      m_tEndTime(Pass().GetSeasonEndDay()) {
    // The page can be reached through this pointer from its construction on, even while it is
    // still hidden.
    s_pSeason = this;
    setVisible(false);
    setTouchEnabled(true);
    ui::AddPicture(this, "map/bg_map.jpg", GameConst::s_WinCenter, 2, LAYER_BACKGROUND);
    AddRankList();

    auto* bars = add<engine::Node>(LAYER_BARS);
    AddTopBar(bars);
    AddGauge(bars);
    ui::AddPicture(bars, "map/season_bottom.png", {}, 2)->setAnchor(engine::anchor::kBottomLeft);
    AddPremiumBadge(bars);
}

Season::~Season() {
    // The pointer is cleared only if it still names this page, so a page that has been built in
    // the meantime keeps its own entry.
    if (s_pSeason == this) s_pSeason = nullptr;
}

void Season::AddTopBar(engine::Node* bars) {
    ui::AddPicture(bars, "map/season_top.png", FromTop(0, 0), 2)->setAnchor(engine::anchor::kTopLeft);
    for (int set = 0; set < std::ssize(kFishStarts); ++set) {
        const engine::Vec2 start = FromTop(kFishStarts[set].x, kFishStarts[set].y);
        // The index picks both the start point and the spline set, so the table's order has to
        // match the numbering of the sets.
        auto* fish = bars->add<SplineSprite>(0, set);
        fish->SetStartPosition(start.x, start.y);
        fish->StartMove();
    }
    ui::AddButton(bars, ui::kCloseButton, FromTop(300, 20), std::bind_front(&Season::ClickClose, this));
}

void Season::AddGauge(engine::Node* bars) {
    constexpr float kBelowTop = 94;
    const engine::Vec2 middle = FromTop(kMiddleX, kBelowTop);
    ui::AddPicture(bars, "map/bg_season_gauge.png", middle);
    m_pGauge = ui::AddGauge(bars, "map/season_gauge.png", middle, {196, 15});
    m_pStarLabel =
        ui::AddNumber(bars, "", middle, {.size = 14, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline});
    ui::AddPicture(bars, "map/season_star.png", FromTop(60, kBelowTop));
    m_pRankLabel = SeasonItem::sAddRankPlate(bars, FromTop(260, kBelowTop));
    m_pCountdown = bars->add<Countdown>(0, FromTop(kMiddleX, 120), 13);
}

void Season::AddPremiumBadge(engine::Node* bars) {
    // The badge has no click handler; it only shows a state.
    m_pPremiumBtn = ui::AddButton(bars, {"map/btn_premium.png", "map/btn_premium.png"}, {kMiddleX, 25}, nullptr,
                                  {.plainShrink = true});
    m_pPremiumBtn->CreateTitleLabel(ui::ShortText(TEXT_BUY), GetBtnLanguageFontSize());
    ui::AddPicture(m_pPremiumBtn, GetTicketPicture(false), {32, 22}, 0.6f);
    // The light is clipped to the shape of the badge, so that it cannot spill over the bar while
    // it is drawn at double size.
    auto* mask =
        m_pPremiumBtn->add<engine::ClipNode>(0, engine::create<engine::Sprite>("map/premium_mask.png"), false, 0.8f);
    mask->setPosition(m_pPremiumBtn->contentSize().center());
    m_pPremiumLight = ui::AddPicture(mask, "map/premium_light.png", {}, 2);
}

void Season::AddRankList() {
    m_pListView = SeasonListView::create(this, m_fListHeight);
    addChild(m_pListView, LAYER_LIST);
    const auto append = [this](engine::Widget* item, float bottom) {
        // Items are anchored at their lower edge, which is why the positions passed in are lower
        // edges too.
        item->setAnchor(engine::anchor::kBottom);
        item->setPosition(kMiddleX, bottom);
        m_pListView->pushItem(item);
    };
    append(MakeHeader(), kRowsTop);
    for (int rank = 1; rank <= kSeasonRankCount; ++rank) {
        // The rows are kept by rank, from 1, so that EndClearAction can find the one to unlock.
        m_mapSeasonItem[rank] = SeasonItem::create(rank);
        append(m_mapSeasonItem[rank], kRowsTop - rank * kRowHeight);
    }
    append(MakeFooter(), 0);
    SetLockSpr();
    m_pListView->layoutNow();
    m_pListView->SetScrollMinY();
}

// ---- The lock and the badge

bool Season::IsAllClear() const {
    return m_iClearRank == kSeasonRankCount;
}

// Just under the last cleared rank's row.
float Season::GetLockY() const {
    // With no rank cleared this is 2 below the top of the first row; each cleared rank moves it
    // down by one row height.
    return kRowsTop - m_iClearRank * kRowHeight - 2;
}

void Season::SetLockSpr() {
    // The light stands for all four parts: they are created together on the first call, and later
    // calls only place and show them.
    if (!m_pLockLight) {
        m_pLockLight = ui::AddPicture(m_pListView, "map/season_light.png", {}, 2, LAYER_LOCK_LIGHT);
        m_pLockLight->setAnchor(engine::anchor::kTopLeft);
        m_pLockLineLeft = ui::AddPicture(m_pListView, kLockLine, {SeasonItem::kPremiumX, 0}, 1, LAYER_LOCK);
        m_pLockLineRight = ui::AddPicture(m_pListView, kLockLine, {SeasonItem::kFreeX, 0}, 1, LAYER_LOCK);
        m_pLockIcon = ui::AddPicture(m_pListView, "map/season_lock_s.png", {kMiddleX, 0}, 1, LAYER_LOCK);
    }
    for (engine::Sprite* part : {m_pLockLineLeft, m_pLockLineRight, m_pLockIcon}) {
        // When the last rank is cleared there is nothing left to lock, so the lock disappears.
        part->setVisible(!IsAllClear());
        part->setPositionY(GetLockY());
    }
    LightStartPosition();
}

void Season::LightStartPosition() {
    m_pLockLight->setVisible(!IsAllClear());
    // Returning here also ends the loop, since the next round is started only by the action below.
    if (IsAllClear()) return;
    m_pLockLight->setPosition(-kLightReach, GetLockY());
    // The sweep restarts itself after 2.6 seconds of movement and 3 of rest. The lock's height is
    // read anew each round, so after a clear the light moves to the new row with its next sweep.
    m_pLockLight->runAction(act::sequence(act::moveTo(kLightSweepSeconds, {kLightReach, GetLockY()}),
                                          act::delay(kLightRestSeconds), act::call([this] { LightStartPosition(); })));
}

// Every player owns the premium lane, so the badge always has its owned look and its light rests out of sight.
void Season::PremiumLightStartPosition() {
    constexpr const char* kOwned = "map/btn_premium_dis.png";
    m_pPremiumLight->stopAllActions();
    m_pPremiumLight->setPositionX(-120);
    m_pPremiumBtn->titleLabel()->setVisible(false);
    m_pPremiumBtn->setNormalImage(kOwned);
    m_pPremiumBtn->setPressedImage(kOwned);
}

// ---- Showing and closing

void Season::StartShow(int /*season*/, bool clear) {
    if (m_bBusy) return;
    // This undoes the ShowCoinBtn(false) of StartClose and is skipped when the page had not been
    // closed before.
    if (std::exchange(m_bHidden, false)) m_pMapScene->ShowCoinBtn(true);
    KxSound::sPlay(SOUND_PAGE_OPEN);
    setVisible(true);
    // The list jumps into place without animation, because the clear animation soon measures where
    // the lock is on the screen.
    ScrollToCurrentRank(0);
    PremiumLightStartPosition();
    ShowCurrentRank();
    m_pCountdown->Start(m_tEndTime);
    if (clear) StartClearAction();
}

void Season::ShowCurrentRank() {
    m_pGauge->setPercent(Pass().GetCurRankPercent());
    m_pStarLabel->setText(Pass().GetCurRankStarString());
    // The percentage and the star text come straight from the manager, but the rank is the page's
    // own copy, which changes only in StartApplyRemainStarAction.
    m_pRankLabel->setText(std::to_string(m_iCurRank));
}

void Season::ScrollToCurrentRank(float seconds) {
    // The point of the content that comes to the middle of the list lies this far under the first row's top edge.
    const float depth = (m_iCurRank - 1) * kRowHeight + 22;
    // This offset, normally negative, shows the top of the content, and 0 shows its bottom. The
    // content must be at least as tall as the list, or the limits of the clamp below would be the
    // wrong way round.
    const float top = m_fListHeight - kContentHeight;
    // For rank 1 the depth is 22, so in a list 400 high this gives top + 68 + 22 - 200 = top -
    // 110, which the clamp brings back to top.
    const float centred = top + kHeaderHeight + depth - m_fListHeight / 2;
    // The last rank scrolls right to the bottom, so that the footer comes into view as well.
    m_vScrollDest = {0, m_iCurRank == kSeasonRankCount ? 0 : std::clamp(centred, top, 0.f)};
    m_pListView->scrollTo(m_vScrollDest, seconds, false);
}

void Season::StartClose() {
    // The page is only hidden and can be shown again by StartShow; the flag also makes ClickClose
    // ignore a second click.
    m_bHidden = true;
    m_pMapScene->ShowCoinBtn(false);
    setVisible(false);
    m_pCountdown->EndSchedule();
    m_pMapScene->EndCheckSeason(true);
}

void Season::ClickClose(engine::Ref* sender) {
    if (m_bHidden || m_bBusy) return;
    ui::PlayClick(sender);
    StartClose();
}

void Season::ClickInfo(engine::Ref* sender) {
    if (m_bBusy) return;
    ui::PlayClick(sender);
    m_pMapScene->ShowSeasonInfoPopup();
}

// Breaks off a running clear animation before the season popup is removed. The later steps hang on
// actions of the gauge and the lock icon and on the reward popup's callback, so these are stopped
// or cancelled first. The removal comes last, after the work that still needs the page's parts.
void Season::ChangeSeason() {
    m_bBusy = false;
    m_pGauge->stopAllActions();
    for (engine::Sprite* part : {m_pLockLineLeft, m_pLockLineRight, m_pLockIcon, m_pLockLight}) part->stopAllActions();
    if (SeasonRewardPopup* reward = m_pMapScene->m_pSeasonRewardPopup) reward->Cancel();
    m_pMapScene->RemoveSeasonPopup();
}

// ---- Clearing a rank

void Season::StartClearAction() {
    // The flag stays set over the whole chain; only EndClearAction or ChangeSeason clears it.
    m_bBusy = true;
    m_pGauge->runAction(act::sequence(act::progressTo(kGaugeSeconds, 100), act::call([this] { StartStarAction(); })));
}

void Season::StartStarAction() {
    KxSound::sPlay(SOUND_STAR_MOVING);
    // The star is added before the text is read, so the label shows the new count while the star
    // is still flying.
    Pass().AddCurStar();
    m_pStarLabel->setText(Pass().GetCurRankStarString());

    const engine::Vec2 from = m_pRankLabel->worldPosition();
    auto* star = engine::create<SpriteTrail>("map/season_star_s.png", this, LAYER_FLYING_STAR, from.x, from.y, false);
    // Both ends are taken in world coordinates, since the rank label and the lock icon have
    // different parents and the lock moves with the list.
    star->runAction(act::sequence(SineMoveBy::create(0.5f, 0.5f, -50, m_pLockIcon->worldPosition() - from),
                                  act::call([this] { StartUnlockAction(); }), act::removeSelf()));
}

void Season::StartUnlockAction() {
    m_pLockLineLeft->runAction(act::moveBy(kLockSeconds, -kLockTravel));
    m_pLockLineRight->runAction(act::moveBy(kLockSeconds, kLockTravel));
    // Only the icon carries the next step. Its fade and the delay take half of kLockSeconds each,
    // so the chain goes on just when the lines have finished moving.
    m_pLockIcon->runAction(act::sequence(act::fadeOut(kLockSeconds / 2), act::delay(kLockSeconds / 2),
                                         act::call([this] { StartSpineLockAction(); })));
}

void Season::StartSpineLockAction() {
    // The chain waits here until the reward popup calls back, however long the player leaves it
    // open.
    m_pMapScene->ShowSeasonRewardPopup(false, nullptr, [this] { StartApplyRemainStarAction(); });
}

void Season::StartApplyRemainStarAction() {
    // The manager has to advance first; the copies read after it then hold the new ranks, on which
    // the display, the lock's height and the scrolling depend.
    Pass().SetClearRank(m_iSeason);
    m_iCurRank = Pass().GetCurRank();
    m_iClearRank = Pass().GetClearRank();
    ShowCurrentRank();
    // With no stars left over for the new rank there is nothing to fill, so the lock step follows
    // at once.
    if (Pass().GetRemainAddStarCountApplyRank() == 0) return StartLockAction();
    m_pGauge->runAction(act::sequence(act::progressTo(kGaugeSeconds, Pass().GetCurRankPercent()),
                                      act::call([this] { StartLockAction(); })));
}

void Season::StartLockAction() {
    m_pStarLabel->setText(Pass().GetCurRankStarString());
    // After the last rank the lines stay apart and the icon stays faded out, as no further row
    // needs a lock.
    if (IsAllClear()) return EndClearAction();

    // The parts are still apart and the icon invisible from the unlocking, so they can jump to the
    // new row before they close there.
    for (engine::Sprite* part : {m_pLockLineLeft, m_pLockLineRight, m_pLockIcon}) part->setPositionY(GetLockY());
    m_pLockLineLeft->runAction(act::moveBy(kLockSeconds, kLockTravel));
    m_pLockLineRight->runAction(act::moveBy(kLockSeconds, -kLockTravel));
    m_pLockIcon->runAction(act::sequence(act::delay(kLockSeconds / 2),
                                         act::call([] { KxSound::sPlay(SOUND_OPEN_LOCKER); }),
                                         act::fadeIn(kLockSeconds / 2), act::call([this] { EndClearAction(); })));
    // The scroll lasts as long as the closing of the lock, so both come to rest together.
    ScrollToCurrentRank(kLockSeconds);
}

void Season::EndClearAction() {
    m_bBusy = false;
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->ChangeSeasonRank();
    // The lookup uses find because indexing the map with a rank that has no row, such as 0, would
    // insert a null entry and then call through it.
    if (const auto row = m_mapSeasonItem.find(m_iClearRank); row != m_mapSeasonItem.end()) row->second->UnlockSpr();
}
