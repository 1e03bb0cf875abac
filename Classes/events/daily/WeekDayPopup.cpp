/*
 * Shows the progress of the current weekday event and pays its coins. The constructor builds empty
 * labels, and SetEvnetData fills them on each StartShow from the event data that the popup holds.
 * A claim runs from ClickGet through PayCoins to a coin flight whose callbacks raise the shown
 * coins and then close the popup. The claiming flag spans that whole path and is dropped in
 * EndClose.
 */
#include "Classes/events/daily/WeekDayPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/ui/BezierItemMove.h"

namespace {

// The centre of the reward plate is also the point from which the coins take off.
constexpr engine::Vec2 kRewardPlate{145, 100};
// Both buttons hang under the frame.
constexpr engine::Vec2 kButtonPlace{145, 16};
constexpr float kCloseDelay = 0.7f;

}  // namespace

WeekDayPopup::WeekDayPopup(KxScene* scene)
    : EventPopup(scene, Z_POPUP, {290, 362}, EventMgr::s_pEventMgr->FindWeekEventData()) {
    ui::AddPicture(this, "popup/popup_event.png", {145, 206}, 2);
    m_pTitleLabel = AddTitle("", GetTitleLanguageFontSize(), 23);
    m_pContentLabel = ui::AddText(this, "", {145, 290}, {.size = 12, .box = {194, 40}});
    ui::AddPicture(this, "shop/event_week1.png", {145, 200});
    ui::AddPlate(this, kRewardPlate, {194, 60});

    m_pGauge = ui::AddGauge(this, "shop/week_gauage_9.png", {145, 163.5f}, {135, 13}, {10, 6, 4, 1});
    m_pCountLabel = ui::AddNumber(this, "", {145, 164}, {.size = 10, .edge = ui::Edge::Outline});
    m_pRemainLabel = ui::AddNumber(this, "", {145, 144}, {.size = 10});

    ui::AddPicture(this, "shop/coin_icon_2.png", {145, 108});
    m_pCoinLabel = ui::AddNumber(this, "", {145, 94}, {.size = 16, .edge = ui::Edge::Outline});
    ui::AddPicture(this, "shop/time_bg.png", {145, 73});
    ui::AddText(this, ui::ShortText(TEXT_REWARD), {145, 74}, {.size = 10})->setMaxWidth(56);

    // The two buttons can share one place because their conditions exclude each other: Play needs
    // items still to collect, Get needs none. Once the reward is claimed, neither condition holds.
    m_pPlayBtn = ui::AddButton(this, ui::kMainButton, kButtonPlace, Handler(&WeekDayPopup::ClickPlay), {.halo = true});
    m_pPlayBtn->CreateTitleLabel(ui::ShortText(TEXT_PLAY), 20);
    m_pGetBtn = ui::AddButton(this, ui::kMainButton, kButtonPlace, Handler(&WeekDayPopup::ClickGet), {.halo = true});
    m_pGetBtn->CreateTitleLabel(ui::ShortText(TEXT_GET), 20);
    AddCloseButton(Handler(&WeekDayPopup::ClickClose), 22);
}

float WeekDayPopup::GetTitleLanguageFontSize() {
    // 20 is the size for a language that no list names; the listed ones get a smaller title.
    return ui::FontSize(20, {{14, {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE}},
                             {16, {LANGUAGE_ENGLISH, LANGUAGE_FRENCH, LANGUAGE_SPANISH, LANGUAGE_MALAY}},
                             {18, {LANGUAGE_TURKISH, LANGUAGE_INDONESIAN}}});
}

void WeekDayPopup::StartShow(bool intro) {
    if (!BeginShow()) return;
    m_bIntro = intro;
    SetEvnetData();
    StartCountdown();
    Present();
}

bool WeekDayPopup::IsVisibleOpenBtn() const {
    return m_pEventData->GetCollectRemainCount() == 0 && !m_pEventData->m_bGet;
}

void WeekDayPopup::SetEvnetData() {
    m_pCoinLabel->setText(std::to_string(m_pEventData->GetRewardCoin(0)));
    m_pCountLabel->setText(m_pEventData->GetCountString());
    m_pGauge->setPercent(m_pEventData->GetCurPercent());
    m_pPlayBtn->SetShow(m_pEventData->GetCollectRemainCount() > 0);
    m_pGetBtn->SetShow(IsVisibleOpenBtn());

    // The title, the text and the icon depend only on the event type, so they are rebuilt only
    // when it changes. The shown type starts at 0, which is no weekday type, so the first show
    // fills them in.
    if (m_iShowType == m_pEventData->m_iType) return;
    m_iShowType = m_pEventData->m_iType;
    m_pTitleLabel->setText(m_pEventData->GetTitle());
    m_pContentLabel->setText(m_pEventData->GetContents());
    // The old icon has to go first, or the new one would be drawn on top of it.
    if (m_pCollectIcon) m_pCollectIcon->removeFromParent();
    m_pCollectIcon = EventData::sGetCollectIcon(m_iShowType, this, 1.4f, 145, 218);
}

void WeekDayPopup::ClickPlay(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    StartClose();
    m_pScene->ShowReadyPopup(DataMgr::s_pDataMgr->GetNextLevel());
}

void WeekDayPopup::ClickClose(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // With a reward waiting, the close button claims it instead of dropping it; the popup then
    // closes by itself after the coins have flown.
    if (m_pGetBtn->isVisible()) {
        ClickGet(m_pGetBtn);
    } else {
        StartClose();
    }
}

void WeekDayPopup::ClickGet(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // From here IsBlocked answers true until EndClose, which covers the flight and the delay after
    // it.
    m_bClaiming = true;
    m_pGetBtn->setEnabled(false);
    // When midnight has passed under the open popup, the reward is still paid and the new day's event stays open.
    if (m_pEventData->m_iType == m_iShowType && IsVisibleOpenBtn()) {
        // The flag is set before the two refreshes, so the pages are redrawn from an event that
        // already counts as claimed. Either page may be absent.
        m_pEventData->m_bGet = true;
        if (EventPage::s_pEventPage) EventPage::s_pEventPage->RefreshEvent();
        if (HomePage::s_pHomePage) HomePage::s_pHomePage->RefreshEventBtn();
    }
    PayCoins(m_pEventData->GetRewardCoin(0));
}

void WeekDayPopup::PayCoins(int amount) {
    // The flight belongs to the scene, so its start has to be given in world coordinates.
    const engine::Vec2 from = toWorld(kRewardPlate);
    auto* flight = m_pScene->add<BezierItemMove>(Z_MESSAGE, m_pScene, amount, REWARD_FLY_COIN, from.x, from.y,
                                                 std::bind_front(&WeekDayPopup::EndBezierCoinMove, this),
                                                 [this] { EndBezierCoin(); });
    // The coins are booked and the save is started before the flight moves, so the payment does
    // not depend on the animation reaching its end.
    m_pScene->AddCoin(amount);
    DataMgr::s_pDataMgr->AddCoin(amount);
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    flight->StartMove();
}

void WeekDayPopup::EndBezierCoinMove(int amount) {
    m_pScene->StartCoinAction();
    // Only the displayed number changes here, by the amount that the flight hands over; the
    // balance was already raised in PayCoins.
    m_pScene->UpdateShowCoin(m_pScene->m_iShowCoin + amount);
}

void WeekDayPopup::EndBezierCoin() {
    runAfter(kCloseDelay, [this] { StartClose(); });
}

void WeekDayPopup::EndClose() {
    // The flag is cleared before the base class finishes, so whatever that sets off no longer
    // finds the popup blocked by the claim.
    m_bClaiming = false;
    EventPopup::EndClose();
}
