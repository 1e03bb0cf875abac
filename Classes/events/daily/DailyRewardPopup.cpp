/*
 * Shows the seven login days as boxes and pays today's when it is opened. StartShow redraws the
 * grid from the event's day count and its taken flag. Opening runs as a chain of callbacks: the
 * reward popup closes, the reward is laid over the box, coins fly, a tick appears and the popup
 * closes itself. m_bOpening blocks input from the click until EndClose, which also removes the
 * overlaid nodes. The grid itself is not updated during the chain, but at the next showing.
 */
#include "Classes/events/daily/DailyRewardPopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/Languages.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/Chest.h"
#include "Classes/events/RewardItems.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

// The pictures of one day's box. The present lies on top until the day is opened, then the overlay
// takes its place.
struct DayLook {
    const char* box;
    const char* overlay;  // over an opened box
    const char* marker;
    const char* present;
};

constexpr DayLook kSmallDay{"shop/daily_box1.png", "shop/daily_box1_black.png", "shop/daily_box1_on.png",
                            chest::kSmall.closed};
constexpr DayLook kGrandDay{"shop/daily_box2.png", "shop/daily_box2_black.png", "shop/daily_box2_on.png",
                            chest::kGrand.closed};
// Counted from 0, like every day index here. This day has the grand look and a place of its own
// below the grid.
constexpr int kLastDay = EventData::kMaxSteps - 1;
constexpr float kBoxScale = 2;
// The pace of paying a day: its reward shows, the coins fly, the tick appears, the popup leaves.
constexpr float kPayDelay = 0.3f;
constexpr float kTickDelay = 0.3f;
constexpr float kCloseDelay = 0.7f;
constexpr engine::Vec2 kCaptionOffset{0, 28};
constexpr ui::TextStyle kCaptionStyle{.size = 10, .color = GameConst::COLOR_TITLE};
constexpr ui::ButtonLook kOpenButton{ui::kMainButton.normal, ui::kMainButton.pressed, "shop/free_btn_off2.png"};

// Used as z-orders, so the sequence matters: presents cover the grid, and the reward being opened
// covers both.
enum Layer { LAYER_GRID, LAYER_PRESENT, LAYER_OPENING };

constexpr const DayLook& LookOf(int day) {
    return day == kLastDay ? kGrandDay : kSmallDay;
}

}  // namespace

DailyRewardPopup::DailyRewardPopup(KxScene* scene)
    : EventPopup(scene, Z_POPUP, {290, 422}, EventMgr::s_pEventMgr->FindEventData(EVENT_LOGIN)) {
    AddFrame("popup/popup_daily.png");
    AddTitle(m_pEventData->GetTitle(), GetTitleLanguageFontSize());
    ui::AddText(this, m_pEventData->GetContents(), {145, 350}, {.size = 12, .box = {194, 40}});
    for (int day = 0; day < kDays; ++day) AddDay(day);
    m_pSelect = ui::AddPicture(this, kSmallDay.marker, GetDayPosition(0), kBoxScale);
    m_pSelectLabel = ui::AddText(this, "", {}, kCaptionStyle);

    m_pOpenBtn = ui::AddButton(this, kOpenButton, {145, 45}, Handler(&DailyRewardPopup::ClickOpen), {.halo = true});
    m_pOpenBtn->CreateTitleLabel(ui::ShortText(TEXT_OPEN), 20);
    m_pRemainLabel = ui::AddNumber(m_pOpenBtn, "", {96, 26}, {.size = 20, .edge = ui::Edge::Outline});
    AddCloseButton(Handler(&DailyRewardPopup::ClickClose), 22);
}

float DailyRewardPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{18, {LANGUAGE_ENGLISH, LANGUAGE_ITALIAN, LANGUAGE_INDONESIAN}},
                             {13, {LANGUAGE_FRENCH}},
                             {16, {LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_RUSSIAN, LANGUAGE_VIETNAMESE}}});
}

// Days 0 to 5 fill two rows of three. Day 4 is column 1, row 1, which gives {145, 200}. The last
// day stands alone in the middle of the third row.
engine::Vec2 DailyRewardPopup::GetDayPosition(int day) {
    constexpr int kColumns = 3;
    constexpr int kPitch = 80;
    if (day == kLastDay) return {145, 120};
    return {65 + kPitch * (day % kColumns), 280 - kPitch * (day / kColumns)};
}

// The reward and overlay are built for all days at once and share the box's place; SetBox later
// picks what is seen. The overlay is added after the reward so that it darkens it.
void DailyRewardPopup::AddDay(int day) {
    const DayLook& look = LookOf(day);
    const engine::Vec2 at = GetDayPosition(day);
    ui::AddPicture(this, look.box, at, kBoxScale);
    m_pDayLabel[day] = ui::AddText(this, ui::ShortText(TEXT_DAY_1 + day), at + kCaptionOffset, kCaptionStyle);
    m_pReward[day] = GetReward(day, at, true);
    m_pBlack[day] = ui::AddPicture(this, look.overlay, at, kBoxScale);
    m_pBox[day] = ui::AddPicture(this, look.present, at + engine::Vec2{5, -5}, 1, LAYER_PRESENT);
}

// Coins alone sit in the centre. With one item the pair moves to -12 and 12; with two, the coins
// stay in the middle and the items go to -24 and 24. A second item is looked up only when there is
// a first.
engine::Node* DailyRewardPopup::GetReward(int day, engine::Vec2 at, bool withCheck, int z) {
    auto* reward = add<engine::Node>(z);
    reward->setPosition(at);
    auto* coin = ui::AddPicture(reward, ui::kCoinPicture, {}, 0.5f);
    ui::AddNumber(coin, std::to_string(m_pEventData->GetRewardCoin(day)), {25, -2},
                  {.size = 26, .edge = ui::Edge::Outline});

    if (auto* item = reward_item::GetItemSpr(reward, m_pEventData->GetRewardItem(day))) {
        item->setScale(0.8f);
        if (auto* extra = reward_item::GetItemSpr(reward, m_pEventData->GetLastRewardItem(day))) {
            extra->setScale(0.8f);
            item->setPositionX(-24);
            extra->setPositionX(24);
        } else {
            item->setPositionX(-12);
            coin->setPositionX(12);
        }
    }
    // The grid's rewards carry their tick. The one being opened goes without, as its tick has to
    // appear later.
    if (withCheck) ui::AddPicture(reward, kTickPicture, {});
    return reward;
}

void DailyRewardPopup::StartShow() {
    if (!BeginShow()) return;
    SetEventData();
    m_pOpenBtn->setVisible(true);
    Present();
}

// Once today's box is taken, the countdown replaces the button's title and the button is disabled.
void DailyRewardPopup::SetEventData() {
    const bool taken = m_pEventData->m_bGet;
    m_pOpenBtn->setEnabled(!taken);
    m_pOpenBtn->titleLabel()->setVisible(!taken);
    m_pRemainLabel->setVisible(taken);
    if (taken) StartCountdown();
    SetSelectDay(m_pEventData->GetCurCount(), taken);
}

// The argument is the number of opened days: 3 opens boxes 0 to 2 and leaves the rest closed.
void DailyRewardPopup::SetBox(int day) {
    for (int i = 0; i < kDays; ++i) {
        const bool opened = i < day;
        m_pBox[i]->setVisible(!opened);
        m_pReward[i]->setVisible(opened);
        m_pBlack[i]->setVisible(opened);
    }
}

// The count of opened days is also the index of the next box. After today's has been taken the
// marker therefore stands on tomorrow's, and the caption says so.
void DailyRewardPopup::SetSelectDay(int day, bool taken) {
    SetBox(day);
    const bool cycleDone = day >= kDays;
    // A finished cycle gives 7, past the last index. Clamping to 6 keeps the look and position
    // lookups valid while the marker is hidden; SetBox above needs the unclamped count to open the
    // last box.
    m_iSelectDay = std::min(day, kLastDay);
    m_pSelect->setVisible(!cycleDone);
    m_pSelect->setImage(LookOf(m_iSelectDay).marker);
    m_pSelect->setPosition(GetDayPosition(m_iSelectDay));
    m_pSelectLabel->setText(cycleDone ? "" : ui::ShortText(taken ? TEXT_TOMORROW : TEXT_TODAY));
    m_pSelectLabel->setPosition(m_pSelect->position() + kCaptionOffset);
}

void DailyRewardPopup::ClickOpen(engine::Ref* sender) {
    if (!AcceptClick(sender) || m_pEventData->m_bGet) return;
    m_bOpening = true;
    m_pOpenBtn->setVisible(false);
    m_pScene->ShowEventRewardPopup(m_pEventData, [this] { HideEventRewardPopup(); });
}

void DailyRewardPopup::ClickClose(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // The button is enabled as long as today's box is unopened, so closing then opens the box
    // instead.
    if (m_pOpenBtn->isEnabled()) {
        ClickOpen(nullptr);
    } else {
        StartClose();
    }
}

// Keeps the day's index for the later steps, then builds the opened look above the grid. Overlay
// and tick start hidden and are revealed by EndBezierCoin.
void DailyRewardPopup::HideEventRewardPopup() {
    m_iRewardDay = std::min(m_pEventData->GetCurCount(), kLastDay);
    const engine::Vec2 at = GetDayPosition(m_iRewardDay);
    m_pBox[m_iRewardDay]->setVisible(false);
    m_pRewardNode = GetReward(m_iRewardDay, at, false, LAYER_OPENING);
    m_pRewardBlack = ui::AddPicture(this, LookOf(m_iRewardDay).overlay, at, kBoxScale, LAYER_OPENING);
    m_pRewardBlack->setVisible(false);
    m_pRewardCheck = ui::AddPicture(this, kTickPicture, at, 1, LAYER_OPENING);
    m_pRewardCheck->setVisible(false);
    runAfter(kPayDelay, [this, at] { StartBezierCoin(at); });
}

// The reward is granted before the flight, so it does not depend on the animation reaching its
// end. The flight is set up before it starts, with its origin in world coordinates because the
// scene runs it.
void DailyRewardPopup::StartBezierCoin(engine::Vec2 from) {
    m_pEventData->AddRawardItem(m_iRewardDay);
    m_pScene->ShowBezierCoin(m_pEventData->GetRewardCoin(m_iRewardDay), REWARD_FLY_LOGIN, [this] { EndBezierCoin(); });
    const engine::Vec2 start = toWorld(from);
    m_pScene->SetStartPosBezierCoin(start.x, start.y);
    m_pScene->StartBezierCoin();
}

// The overlay shows at once, the tick after 0.3 s, and closing starts 0.7 s later. The event page
// is told without waiting for these.
void DailyRewardPopup::EndBezierCoin() {
    m_pRewardBlack->setVisible(true);
    m_pRewardCheck->runAction(act::sequence(act::delay(kTickDelay), act::show(), act::delay(kCloseDelay),
                                            act::call([this] { StartClose(); })));
    if (EventPage::s_pEventPage) EventPage::s_pEventPage->CheckGetReward();
}

void DailyRewardPopup::EndClose() {
    m_bOpening = false;
    RemoveNode(m_pRewardNode);
    RemoveNode(m_pRewardBlack);
    RemoveNode(m_pRewardCheck);
    EventPopup::EndClose();
}
