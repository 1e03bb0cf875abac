/*
 * Builds the map's middle page and keeps its buttons in line with the events, offers and season
 * behind them. A column button's setter removes the old button, asks whether a new one is due and,
 * if so, adds it at the next free place in its column. RefreshEventBtn and RefreshIapBtn restart a
 * column's counter and run its setters from top to bottom. The season banner stands apart:
 * ChangeSeasonRank loads its star counts from the season, and AddShowStarCount then raises the
 * shown count one star at a time. Clicks are passed on to the MapScene.
 */
#include "Classes/meta/map/HomePage.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapPageView.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/shop/BankPopup.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr ui::ButtonLook kPlayButton{"map/btn_play_off.png", "map/btn_play_on.png"};
constexpr ui::ButtonOptions kShrinking{.plainShrink = true, .followsFinger = false};
constexpr ui::TextStyle kCountStyle{.size = 11, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline};

// The y of the column holder with and without the season banner. The buttons' own places are
// relative to the holder, so they stay the same in both cases.
constexpr float kColumnsBelowBanner = -6;
constexpr float kColumnsWithoutBanner = 58;
constexpr float kColumnStep = 70;

float PlayFontSize() {
    return ui::FontSize(24, {{23, {LANGUAGE_ITALIAN, LANGUAGE_TURKISH, LANGUAGE_MALAY}},
                             {22, {LANGUAGE_FRENCH, LANGUAGE_VIETNAMESE}},
                             {20, {LANGUAGE_RUSSIAN, LANGUAGE_ARABIC, LANGUAGE_INDONESIAN, LANGUAGE_THAI}}});
}

float CaptionFontSize() {
    return ui::FontSize(6, {{11, {LANGUAGE_CHINESE, LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_KOREAN, LANGUAGE_HINDI}},
                            {9, {LANGUAGE_ENGLISH, LANGUAGE_ARABIC, LANGUAGE_THAI}},
                            {8, {LANGUAGE_VIETNAMESE}},
                            {7, {LANGUAGE_JAPANESE}}});
}

// Names that may run over two lines are set close; the starter's name and the bank's count keep the usual spacing.
void AddCaption(GameUiButton* button, const std::string& text, float y = 13, float fontSize = CaptionFontSize(),
                bool tight = true) {
    engine::Label* caption = button->CreateTitleLabel(text, fontSize);
    caption->setPosition(38, y);
    if (tight) caption->setLineSpacing(-2);
}

// Dereferences the manager without a test, so it must exist before the page is built.
SeasonManager& Seasons() {
    return *SeasonManager::s_pSeasonManager;
}

}  // namespace

HomePage* HomePage::create(MapScene* scene, MapPageView* pager) {
    return engine::create<HomePage>(scene, pager);
}

// The page copies the pager's size, so the pager must be sized before it creates this page.
// m_fTopY is the lower edge of the title band: a page 509 high with no safe inset gives 509 - 59 -
// 45 = 405.
HomePage::HomePage(MapScene* scene, MapPageView* pager)
    : Layout(pager->contentSize()),
      m_pMapScene(scene),
      m_pPageView(pager),
      m_fTopY(contentSize().height - map_layout::kTopBarHeight - map_layout::kTitleHeight - GameConst::s_iSafeTopY) {
    s_pHomePage = this;
    AddPlayBtn();
    // The holder has to exist before the three calls below: SetSeasonBtn moves it, and the two
    // refreshes put their buttons in it.
    m_pColumn = add<engine::Widget>(0);
    SetSeasonBtn();
    RefreshEventBtn();
    RefreshIapBtn();
}

HomePage::~HomePage() {
    // A newer page may already have registered itself, and its pointer must survive the end of
    // this one.
    if (s_pHomePage == this) s_pHomePage = nullptr;
}

void HomePage::AddPlayBtn() {
    // The level is read once, so the button's title and the popup it opens agree for as long as
    // the button lives.
    const int level = DataMgr::s_pDataMgr->GetNextLevel();
    GameUiButton* button =
        ui::AddButton(this, kPlayButton, {160, 50}, [this, level](engine::Ref* sender) { ClickPlay(sender, level); },
                      {.halo = true, .followsFinger = false, .z = 1});
    const std::string title =
        level == 1 ? ui::ShortText(TEXT_PLAY) : engine::format("%s %d", ui::ShortText(TEXT_LEVEL).c_str(), level);
    button->CreateTitleLabel(title, PlayFontSize());
}

// ---- The two columns

GameUiButton* HomePage::AddColumnBtn(Side side, const std::string& image, Click click) {
    int& count = side == Side::Left ? m_iLeftCount : m_iRightCount;
    // The increment claims the place, so an event or offer that is off leaves no gap in a refresh.
    // With m_fTopY at 405 the first three buttons get y 365, 295 and 225 within the holder.
    const engine::Vec2 at{side == Side::Left ? 40 : 280, m_fTopY - 40 - kColumnStep * static_cast<float>(count++)};
    return ui::AddButton(m_pColumn, {image.c_str(), image.c_str()}, at, std::bind_front(click, this), kShrinking);
}

void HomePage::RefreshEventBtn() {
    // Back to 0 so that the setters fill the column from the top again. Their order here is the
    // order on screen.
    m_iLeftCount = 0;
    SetWeekDayBtn();
    SetDailyFreeBtn();
    SetEventLevelBtn();
}

void HomePage::SetWeekDayBtn() {
    RemoveNode(m_pWeekDayBtn);
    const EventData* event = EventMgr::s_pEventMgr->FindWeekEventData();
    if (!event || !event->IsShowHomePage()) return;
    m_pWeekDayBtn = AddColumnBtn(Side::Left, "map/home_btn.png", &HomePage::ClickWeekDay);
    EventData::sGetCollectIcon(event->m_iType, m_pWeekDayBtn, 0.78f, 38, 44);
    ui::AddGauge(m_pWeekDayBtn, "map/home_gauge.png", {38, 14}, {54, 15})->setPercent(event->GetCurPercent());
    ui::AddNumber(m_pWeekDayBtn, event->GetCountString(), {38, 15}, kCountStyle);
}

void HomePage::SetDailyFreeBtn() {
    RemoveNode(m_pDailyFreeBtn);
    const EventData* event = EventMgr::s_pEventMgr->FindEventData(EVENT_FREE_VIDEO);
    if (!event || !event->IsShowHomePage()) return;
    m_pDailyFreeBtn = AddColumnBtn(Side::Left, "map/home_free.png", &HomePage::ClickDailyFree);
    AddCaption(m_pDailyFreeBtn, ui::ShortText(TEXT_FREE));
}

void HomePage::SetEventLevelBtn() {
    RemoveNode(m_pEventLevelBtn);
    const EventLevelManager& chain = *EventLevelManager::s_pEventLevelManager;
    if (!chain.IsShowHomePage()) return;
    const std::string picture = engine::format("event_level/home_event%d.png", chain.GetEventLevelThema());
    m_pEventLevelBtn = AddColumnBtn(Side::Left, picture, &HomePage::ClickEventLevel);
    AddCaption(m_pEventLevelBtn, chain.GetEventTitle(), 14);
}

void HomePage::RefreshIapBtn() {
    m_iRightCount = 0;
    SetSeasonBundleBtn();
    SetWeekendBundleBtn();
    SetStarterPackBtn();
    SetBankBtn();
}

void HomePage::SetSeasonBundleBtn() {
    RemoveNode(m_pSeasonBundleBtn);
    // Kept for the click, which needs the offer's id. It is stored even when null, so no offer
    // from an earlier build lingers.
    m_pSeasonIap = IapManager::s_pIapManager->GetSeasonIap();
    if (!m_pSeasonIap) return;
    const std::string picture = engine::format("map/home_season_%s.png", DataMgr::s_pDataMgr->GetLanguageJapanSuffix());
    m_pSeasonBundleBtn = AddColumnBtn(Side::Right, picture, &HomePage::ClickSeasonBundle);
    AddCaption(m_pSeasonBundleBtn, m_pSeasonIap->GetName());
}

void HomePage::SetWeekendBundleBtn() {
    RemoveNode(m_pWeekendBundleBtn);
    m_pWeekendIap = IapManager::s_pIapManager->GetWeekendIap();
    if (!m_pWeekendIap) return;
    m_pWeekendBundleBtn = AddColumnBtn(Side::Right, "map/home_weekend.png", &HomePage::ClickWeekendBundle);
    AddCaption(m_pWeekendBundleBtn, m_pWeekendIap->GetName());
}

void HomePage::SetStarterPackBtn() {
    RemoveNode(m_pStarterBtn);
    const stIap* row = DataMgr::s_pDataMgr->GetIapData(PRODUCT_STARTER);
    // The starter pack shows only while the product has a row in the data and has not been bought.
    if (!row || IapManager::s_pIapManager->IsBuyStarter()) return;
    m_pStarterBtn = AddColumnBtn(Side::Right, "map/home_starter.png", &HomePage::ClickStarterPack);
    AddCaption(m_pStarterBtn, row->GetName(), 13, CaptionFontSize(), false);
}

void HomePage::SetBankBtn() {
    // The mark sits on the bank button and goes with it, so the pointer is cleared first. It stays
    // null if the bank is still locked.
    m_pSizeUp = nullptr;
    RemoveNode(m_pBankBtn);
    const DataMgr& data = *DataMgr::s_pDataMgr;
    if (data.m_iUnlockLevel < kBankUnlockLevel) return;
    const int coins = data.GetBankCoin();
    // Picture and caption change at different points: the picture once the coins reach
    // kBreakCoins, the caption from the number to the word for full once they reach
    // GetMaxBankCoin.
    const char* picture = coins < BankPopup::kBreakCoins ? "map/home_bank_1.png" : "map/home_bank_2.png";
    m_pBankBtn = AddColumnBtn(Side::Right, picture, &HomePage::ClickBank);
    AddCaption(m_pBankBtn, coins < data.GetMaxBankCoin() ? std::to_string(coins) : ui::ShortText(TEXT_FULL), 13, 11,
               false);
    m_pSizeUp = ui::AddPicture(m_pBankBtn, "map/sizeup.png", {16, 52});
    SetBankSizeUp(data.IsBankSizeUp());
}

void HomePage::SetBankSizeUp(bool on) {
    // There is no mark while there is no bank button, so a change is then dropped. SetBankBtn
    // reads the state afresh when it builds one.
    if (m_pSizeUp) m_pSizeUp->setVisible(on);
}

// ---- The season banner

void HomePage::SetSeasonBtn() {
    RemoveNode(m_pSeasonBtn);
    // These all sit on the banner and go with it. Without a banner they stay null, and the methods
    // below take a null m_pSeasonBtn as the sign that there is nothing to update.
    m_pTicket = m_pSeasonStar = m_pSeasonHalo = nullptr;
    m_pStarLabel = m_pRankLabel = nullptr;
    m_pSeasonGauge = nullptr;
    m_iShowStar = m_iNeedStar = 0;

    const bool shown = Seasons().IsShowHompage();
    // Moves both columns at once without rebuilding them: a button at y 365 in the holder lands at
    // 359 under the banner and at 423 without it.
    m_pColumn->setPositionY(shown ? kColumnsBelowBanner : kColumnsWithoutBanner);
    if (shown) AddSeasonBanner();
}

void HomePage::AddSeasonBanner() {
    m_pSeasonBtn = ui::AddButton(this, {"map/season.png", "map/season.png"}, {160, m_fTopY + 28},
                                 std::bind_front(&HomePage::ClickSeason, this), kShrinking);
    m_pSeasonHalo = ui::AddPicture(m_pSeasonBtn, "map/season_halo.png", {154, 34}, 4, -1);
    // The fading runs for the banner's whole life. CheckSeasonHalo only shows or hides the halo
    // and leaves the action alone.
    m_pSeasonHalo->runAction(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));

    const DataMgr& data = *DataMgr::s_pDataMgr;
    ui::AddPicture(m_pSeasonBtn, engine::format("map/collectstar_%s.png", data.GetLanguageSuffix()), {214, 48});
    m_pTicket = ui::AddPicture(m_pSeasonBtn, engine::format("map/premium_ticket_%s.png", data.GetLanguageJapanSuffix()),
                               {62, 44}, 0.75f);

    m_pSeasonGauge = ui::AddGauge(m_pSeasonBtn, "map/season_gauge_s.png", {217, 25}, {109, 11});
    m_pStarLabel = ui::AddNumber(m_pSeasonGauge, "", {54, 6}, kCountStyle);
    ui::AddPicture(m_pSeasonGauge, "map/season_rank.png", {100, 6});
    m_pRankLabel = ui::AddNumber(m_pSeasonGauge, "", {100, 6}, kCountStyle);
    m_pSeasonStar = ui::AddPicture(m_pSeasonBtn, "map/season_star_s.png", {158, 26});

    // Last, because both calls use the pieces made above. The second also fills the two labels
    // that were created empty.
    CheckSeasonHalo();
    ChangeSeasonRank();
}

void HomePage::CheckSeasonHalo() {
    if (m_pSeasonBtn) m_pSeasonHalo->setVisible(Seasons().IsGetReward());
}

// Reloads everything the banner shows from the season, replacing whatever AddShowStarCount has
// counted up on the page. The season's number is kept so that stars that set out in another season
// can be told apart.
void HomePage::ChangeSeasonRank() {
    if (!m_pSeasonBtn) return;
    m_iSeason = Seasons().GetSeaseon();
    m_iShowStar = Seasons().GetCurRankStar();
    m_iNeedStar = Seasons().GetCurRankNeedStar();
    m_pRankLabel->setText(std::to_string(Seasons().GetCurRank()));
    ShowSeasonStars();
}

void HomePage::ShowSeasonStars() {
    // The lower limit of 1 avoids a division by zero when no stars are needed; the label still
    // shows the true number. 3 of 12 stars fill 25 percent.
    m_pSeasonGauge->setPercent(100.f * static_cast<float>(m_iShowStar) / static_cast<float>(std::max(m_iNeedStar, 1)));
    m_pStarLabel->setText(engine::format("%d / %d", m_iShowStar, m_iNeedStar));
}

engine::Vec2 HomePage::GetSeasonStarPos() const {
    // Without a banner this gives the origin, not a failure, so a caller that needs a real target
    // has to know that the banner is there.
    return m_pSeasonStar ? m_pSeasonStar->worldPosition() : engine::Vec2{};
}

void HomePage::AddShowStarCount(int season) {
    if (!m_pSeasonBtn || season != m_iSeason) return;
    // An action still running on the gauge could move the bar away from the value set below. Only
    // the shown count rises here; the season's own count is not touched.
    m_pSeasonGauge->stopAllActions();
    ++m_iShowStar;
    ShowSeasonStars();
}

// At 12 of 12 this returns true and books nothing; at 7 of 12 it books the stars and returns
// false. It also returns false without booking when there is no banner or the season differs, so
// false alone does not mean that stars were booked.
bool HomePage::isClearSeasonRank(int season) {
    if (!m_pSeasonBtn || season != m_iSeason) return false;
    if (m_iShowStar == m_iNeedStar) return true;
    Seasons().SetApplyStarCount();
    return false;
}

// ---- Clicks

void HomePage::ClickPlay(engine::Ref* sender, int level) {
    // The level is the one AddPlayBtn captured, not one looked up at the time of the click.
    ui::PlayClick(sender);
    m_pMapScene->ShowReadyPopup(level);
}

void HomePage::ClickSeason(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowSeason(false);
}

void HomePage::ClickWeekDay(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowWeekDayPopup(false);
}

void HomePage::ClickDailyFree(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowDailyFreePopup();
}

void HomePage::ClickEventLevel(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowEventLevelMap();
}

void HomePage::ClickSeasonBundle(engine::Ref* sender) {
    // Uses the offer found when the button was last built. With none, the click ends before its
    // sound; the weekend bundle works the same way.
    if (!m_pSeasonIap) return;
    ui::PlayClick(sender);
    m_pMapScene->ShowSeasonIapPopup(m_pSeasonIap->m_iId);
}

void HomePage::ClickWeekendBundle(engine::Ref* sender) {
    if (!m_pWeekendIap) return;
    ui::PlayClick(sender);
    m_pMapScene->ShowIapPopup(m_pWeekendIap->m_iId);
}

void HomePage::ClickStarterPack(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowIapPopup(PRODUCT_STARTER);
}

void HomePage::ClickBank(engine::Ref* sender) {
    ui::PlayClick(sender);
    m_pMapScene->ShowBankPopup();
}
