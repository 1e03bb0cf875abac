/*
 * Lets the player watch up to three videos a day and shows each as a filled gauge. A click only
 * asks the scene for a video; the work starts when the scene calls OnRewardVideo. That opens the
 * reward popup, whose closing fills the gauge, and EndAction then redraws the state and lets the
 * next video be asked for. m_bRewardWait is set throughout this chain, so a second report or click
 * cannot start another one.
 */
#include "Classes/events/daily/DailyFreePopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/RewardItems.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/EventPage.h"

namespace act = engine::act;

namespace {

constexpr ui::ButtonLook kWatchButton{"popup/btn_daily.png", "popup/btn_daily.png", "popup/btn_daily_off.png"};
// Gauge centres are 77, 145 and 213, which puts the second one on the popup's middle line.
constexpr float kGaugePitch = 68;
constexpr float kGaugeY = 134;
constexpr float kFillSeconds = 0.3f;
constexpr int kDimOpacity = 128;

}  // namespace

DailyFreePopup::DailyFreePopup(KxScene* scene)
    : EventPopup(scene, Z_DAILY_FREE, ui::kStandardPanel, EventMgr::s_pEventMgr->FindEventData(EVENT_FREE_VIDEO)) {
    AddFrame("popup/popup_free.png");
    AddTitle(m_pEventData->GetTitle(), GetTitleLanguageFontSize(), 25);
    ui::AddPicture(this, "shop/free_coin.png", {145, 204});
    ui::AddPicture(this, "shop/free_gauge_bg.png", {145, kGaugeY});
    for (int i = 0; i < kVideos; ++i) SetLoadingBar(i);
    ui::AddText(this, m_pEventData->GetContents(), {145, 98}, {.size = 12, .box = {194, 56}})->setLineSpacing(2);
    AddWatchBtn();
    AddCloseButton(Handler(&DailyFreePopup::ClickClose));
}

float DailyFreePopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{16, {LANGUAGE_FRENCH, LANGUAGE_ITALIAN, LANGUAGE_VIETNAMESE}},
                             {18, {LANGUAGE_GERMAN, LANGUAGE_INDONESIAN}},
                             {15, {LANGUAGE_RUSSIAN}}});
}

float DailyFreePopup::GetBtnLanguageFontSize() {
    return ui::FontSize(14, {{10, {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_RUSSIAN}}, {12, {LANGUAGE_PORTUGUESE}}});
}

void DailyFreePopup::AddWatchBtn() {
    m_pWatchBtn = ui::AddButton(this, kWatchButton, {145, 48}, Handler(&DailyFreePopup::ClickWatch), {.halo = true});
    ui::AddText(m_pWatchBtn, ui::ShortText(TEXT_WATCH_VIDEO), {96, 32}, ui::ButtonStyle(GetBtnLanguageFontSize()))
        ->setLineSpacing(-4);
    ui::AddPicture(m_pWatchBtn, "shop/daily_ad_icon.png", {6, 32});
    ui::AddPicture(m_pWatchBtn, "shop/free_time_bg.png", {96, 15});
    ui::AddPicture(m_pWatchBtn, "shop/time_icon.png", {48, 15});
    m_pRemainLabel = ui::AddNumber(m_pWatchBtn, "", {82, 16}, {.size = 10});
    m_pLeftLabel = ui::AddNumber(m_pWatchBtn, "", {134, 16},
                                 {.size = 10, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline});
}

// The index runs from 0, while the gauge pictures are numbered from 1. The icons are found by
// adding the index to REWARD_ITEM_LINE, so the three items must stay consecutive in that enum.
void DailyFreePopup::SetLoadingBar(int index) {
    const engine::Vec2 at{77 + kGaugePitch * index, kGaugeY};
    m_pGauge[index] = ui::AddGauge(this, engine::format("shop/free_gauge%d.png", index + 1), at, {66, 14});
    SetPieceSpr(index, REWARD_ITEM_LINE + index);
    m_pGaugeCheck[index] = ui::AddPicture(this, kTickPicture, at);
}

// The icon is a reference into the array, so the new node replaces the old one there once that has
// left the popup. Cascading opacity lets ShowWatched dim the icon with all its children.
void DailyFreePopup::SetPieceSpr(int index, int item) {
    engine::Node*& icon = m_pGaugeIcon[index];
    if (icon) icon->removeFromParent();
    icon = reward_item::GetPieceSpr(this, item, 1);
    icon->setCascadeOpacity(true);
    icon->setScale(0.8f);
    icon->setPosition(110 + kGaugePitch * index, 136);
}

void DailyFreePopup::StartShow() {
    if (!BeginShow()) return;
    SetEvnetData();
    StartCountdown();
    Present();
}

void DailyFreePopup::SetEvnetData() {
    ShowWatched(m_pEventData->GetCurCount());
}

// With one video watched, the first gauge is full and ticked, the other two are empty with dimmed
// icons, and the label shows 2 left. At three the button goes off.
void DailyFreePopup::ShowWatched(int videos) {
    for (int i = 0; i < kVideos; ++i) {
        const bool watched = i < videos;
        m_pGaugeIcon[i]->setOpacity(watched ? 255 : kDimOpacity);
        m_pGauge[i]->setPercent(watched ? 100 : 0);
        m_pGaugeCheck[i]->setVisible(watched);
    }
    m_pWatchBtn->setEnabled(videos < kVideos);
    m_pLeftLabel->setText(engine::format("( %d / 3 )", kVideos - videos));
}

void DailyFreePopup::ClickWatch(engine::Ref* sender) {
    if (AcceptClick(sender)) m_pScene->ShowRewardVideo(0, VIDEO_DAILY_FREE);
}

// A report is ignored while a reward is pending or when all three videos are already counted.
void DailyFreePopup::OnRewardVideo() {
    if (m_bRewardWait || m_pEventData->GetCurCount() >= kVideos) return;
    SetEvnetData();
    // Must follow SetEvnetData, which would turn the button on again while videos are left.
    m_pWatchBtn->setEnabled(false);
    m_bRewardWait = true;
    // The count before this video is also the index of its gauge: one watched gives index 1, the
    // second gauge. It is kept because the count may move on before the gauge is filled.
    m_iRewardIndex = m_pEventData->GetCurCount();
    m_pScene->ShowEventRewardPopup(m_pEventData, [this] { HideEventRewardPopup(); });
}

void DailyFreePopup::HideEventRewardPopup() {
    KxSound::sPlay(SOUND_GAUGING);
    m_pGauge[m_iRewardIndex]->runAction(
        act::sequence(act::progressFromTo(kFillSeconds, 0, 100), act::call([this] { EndAction(); })));
}

// Works from the stored index, not from the event's count. Index 2 makes three watched, and only
// then is the event page, if there is one, told to check its rewards. The wait flag is dropped
// last.
void DailyFreePopup::EndAction() {
    const int watched = m_iRewardIndex + 1;
    ShowWatched(watched);
    if (watched == kVideos && EventPage::s_pEventPage) EventPage::s_pEventPage->CheckGetReward();
    m_bRewardWait = false;
}
