/*
 * Presents the reward of an event's current step, either as a login box or as a free video's coins
 * and item. StartShow copies the step's rewards, then a chain of animation callbacks carries the
 * popup on: the box drops, jumps, opens and sends out its rewards one after another, while the
 * video reward slides in whole. Only the video path pays here, when the button is tapped. Both
 * paths end in EndHide, which hides the layer for the next StartShow and calls the caller's
 * callback. m_bBusy keeps the button dead while an animation runs.
 */
#include "Classes/events/daily/EventRewardPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/events/Chest.h"
#include "Classes/events/RewardItems.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

constexpr float kEntryX = 340;
constexpr engine::Vec2 kBoxHome{160, 200};
constexpr float kCoinScale = 0.8f;
constexpr float kBoxScale = 1.5f;
constexpr float kFlySeconds = 0.3f;
constexpr ui::ButtonLook kGetButton{ui::kMainButton.normal, ui::kMainButton.pressed, ui::kMainButton.normal};

// The entries of s_ptReward.
enum RewardPoint { POINT_LEFT, POINT_MIDDLE, POINT_RIGHT, POINT_VIDEO_COINS };

// Grows for 0.3 seconds, then flies and shrinks for 0.3. The node is only hidden at the end, since
// the coin picture is used again.
engine::ActionPtr FlyToCounter(engine::Vec2 target) {
    return act::sequence(act::scaleTo(kFlySeconds, 1.2f),
                         act::parallel(act::moveTo(kFlySeconds, target), act::scaleTo(kFlySeconds, 0.5f)), act::hide());
}

}  // namespace

EventRewardPopup::EventRewardPopup(KxScene* scene) : ModalLayer(chest::kShadeOpacity), m_pScene(scene) {
    m_pContent = chest::AddStage(this);

    m_pGetBtn =
        ui::AddButton(m_pContent, kGetButton, {}, std::bind_front(&EventRewardPopup::ClickGet, this), {.halo = true});
    m_pGetBtn->CreateTitleLabel(ui::ShortText(TEXT_GET), 20);
    m_pCoinSpr = ui::AddPicture(m_pContent, ui::kCoinPicture, kBoxHome, kCoinScale);
    m_pCoinLabel = ui::AddNumber(m_pCoinSpr, "", {40, 10}, {.size = 16, .edge = ui::Edge::Outline});
    m_pBoxSpr = ui::AddPicture(m_pContent, chest::kSmall.closed, kBoxHome, kBoxScale);
}

void EventRewardPopup::StartShow(EventData* event, std::function<void()> done) {
    // Released again in EndHide, so each show has to reach it.
    m_pScene->SetCoinBtnLock(true);
    m_pEventData = event;
    m_fnDone = std::move(done);
    m_bBusy = true;
    // The step is the current count, so StartShow has to run before the step is paid, which moves
    // the count on.
    m_iRewardIndex = event->GetCurCount();
    m_iShowCoin = event->GetRewardCoin(m_iRewardIndex);
    m_iShowItem = event->GetRewardItem(m_iRewardIndex);
    m_iShowLastItem = event->GetLastRewardItem(m_iRewardIndex);

    setVisible(true);
    KxSound::sPlay(SOUND_POPUP);
    // A previous video reward left the coins hidden at the end of their flight.
    m_pCoinSpr->setVisible(true);
    if (event->m_iType == EVENT_LOGIN) {
        StartShowDailyReward();
    } else {
        StartShowDailyFree();
    }
}

void EventRewardPopup::ClickGet(engine::Ref* sender) {
    if (m_bBusy) return;
    m_bBusy = true;
    ui::PlayClick(sender);
    if (m_pEventData->m_iType == EVENT_LOGIN) {
        StartHide();
    } else {
        StartFreeReward();
    }
}

engine::Node* EventRewardPopup::GetItem(int kind) {
    engine::Node* picture = reward_item::GetItemSpr(m_pContent, kind);
    // Null when neither maker has a picture for the item; callers take that as "no such reward"
    // and move on.
    return picture ? picture : reward_item::GetPieceSpr(m_pContent, kind);
}

// ---- The login box

bool EventRewardPopup::IsGrandBox() const {
    // Steps count from 0, so this is step 6, the seventh box.
    return m_iRewardIndex == EventData::kMaxSteps - 1;
}

void EventRewardPopup::StartShowDailyReward() {
    m_pContent->setPosition(GameConst::s_WinCenter);
    m_pGetBtn->setPosition(160, 68);
    m_pGetBtn->SetShowScale(false);
    // The video path puts another picture on this sprite, so the plain coin is set again. Scale 0
    // keeps it out of sight until the box is open.
    m_pCoinSpr->setImage(ui::kCoinPicture);
    m_pCoinSpr->setScale(0);
    chest::DropIn(m_pBoxSpr, (IsGrandBox() ? chest::kGrand : chest::kSmall).closed, kBoxHome,
                  [this] { OpenItemBox(); });
}

void EventRewardPopup::OpenItemBox() {
    chest::Jump(m_pBoxSpr, [this] { EndOpenItemBox(); });
}

void EventRewardPopup::EndOpenItemBox() {
    chest::Open(m_pBoxSpr, (IsGrandBox() ? chest::kGrand : chest::kSmall).open, m_pContent->toWorld(kBoxHome));
    KxSound::sPlay(SOUND_APPEAR_LOCKER);
    // Each comparison adds 0 or 1: coins and one booster make 2. The sum must stand before the
    // first flight, since both the slot positions and the end of the chain depend on it.
    m_iRewardCount = (m_iShowCoin > 0) + reward_item::IsBooster(m_iShowItem) + reward_item::IsBooster(m_iShowLastItem);
    m_iNextSlot = 0;
    if (m_iShowCoin > 0) {
        m_pCoinLabel->setText(engine::format("X %d", m_iShowCoin));
        FlyToSlot(m_pCoinSpr, kCoinScale);
    } else {
        SetItem();
    }
}

void EventRewardPopup::SetItem() {
    m_pItemSpr = GetItem(m_iShowItem);
    // With no ordinary item the chain goes straight on to the extra one, and from there to the
    // button, so a missing reward never stops it.
    if (!m_pItemSpr) return SetLastItem();
    KxSound::sPlay(SOUND_BLOCK_MOVE);
    FlyToSlot(m_pItemSpr, 1);
}

void EventRewardPopup::SetLastItem() {
    m_pLastItemSpr = GetItem(m_iShowLastItem);
    if (!m_pLastItemSpr) return ShowGetBtn();
    KxSound::sPlay(SOUND_BLOCK_MOVE);
    FlyToSlot(m_pLastItemSpr, 1);
}

void EventRewardPopup::ShowGetBtn() {
    m_bBusy = false;
    m_pGetBtn->StartShowScale(0);
}

void EventRewardPopup::FlyToSlot(engine::Node* reward, float scale) {
    // Taken as the flight starts, so rewards that are absent leave no gap between the others.
    const int slot = m_iNextSlot++;
    reward->setPosition(kBoxHome);
    reward->setScale(0);
    reward->runAction(
        act::sequence(act::parallel(act::moveTo(kFlySeconds, GetIndexPosition(slot)), act::scaleTo(kFlySeconds, scale)),
                      act::call(GetIndexCallFunc(slot))));
}

engine::Vec2 EventRewardPopup::GetIndexPosition(int slot) const {
    // One reward lands in the middle, two land left and right, three land left, middle and right.
    if (slot == 0) return s_ptReward[m_iRewardCount == 1 ? POINT_MIDDLE : POINT_LEFT];
    if (slot == 1) return s_ptReward[m_iRewardCount == 2 ? POINT_RIGHT : POINT_MIDDLE];
    return s_ptReward[POINT_RIGHT];
}

std::function<void()> EventRewardPopup::GetIndexCallFunc(int slot) {
    // Chosen when a flight starts. With three rewards, the coins in slot 0 find no m_pItemSpr yet
    // and lead to SetItem, the item in slot 1 leads to SetLastItem, and slot 2 is the last and
    // brings the button.
    if (slot + 1 >= m_iRewardCount) return [this] { ShowGetBtn(); };
    if (m_pItemSpr) return [this] { SetLastItem(); };
    return [this] { SetItem(); };
}

// ---- The free video

void EventRewardPopup::StartShowDailyFree() {
    m_pGetBtn->setPosition(160, 110);
    m_pGetBtn->SetShowScale(true);
    m_pBoxSpr->setVisible(false);
    m_pCoinLabel->setText("");
    m_pCoinSpr->setImage("shop/free_coin.png");
    m_pCoinSpr->setScale(1);
    m_pItemSpr = GetItem(m_iShowItem);
    // The coins move aside only when an item shares the stage with them.
    m_pCoinSpr->setPosition(s_ptReward[m_pItemSpr ? POINT_VIDEO_COINS : POINT_MIDDLE]);
    if (m_pItemSpr) m_pItemSpr->setPosition(s_ptReward[POINT_RIGHT]);

    m_pContent->setPosition(kEntryX, GameConst::s_WinCenter.y);
    m_pContent->runAction(act::sequence(act::backOut(act::moveTo(Popup::kSlideSeconds, GameConst::s_WinCenter)),
                                        act::call([this] { EndShowDailyFree(); })));
}

void EventRewardPopup::EndShowDailyFree() {
    // Until the slide has ended, a tap on the button is ignored.
    m_bBusy = false;
}

void EventRewardPopup::StartFreeReward() {
    m_pGetBtn->setVisible(false);
    // The sprites are children of m_pContent, so the counter's position has to be turned into its
    // coordinates.
    const engine::Vec2 target = m_pContent->toLocal(m_pScene->GetRewardPos(REWARD_FLY_DAILY_FREE));
    m_pCoinSpr->runAction(act::sequence(FlyToCounter(target), act::call([this] { EndFreeReward(); })));
    if (m_pItemSpr) m_pItemSpr->runAction(FlyToCounter(target));

    // Paid and saved at the tap, so the reward does not wait for the flight to finish.
    DataMgr::s_pDataMgr->AddCoin(m_iShowCoin);
    m_pEventData->AddRawardItem(m_iRewardIndex);
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    // Asked after the payment, which moves the count on: with a goal of 5 the home button is
    // refreshed only after the fifth video.
    if (HomePage::s_pHomePage && !m_pEventData->IsShowHomePage()) HomePage::s_pHomePage->RefreshEventBtn();
}

void EventRewardPopup::EndFreeReward() {
    // The popup hides only when the scene's own coin animation reports its end.
    m_pScene->StartCoinActionScene(m_iShowCoin, SOUND_COIN, [this] { EndHide(); });
}

// ---- Leaving

void EventRewardPopup::StartHide() {
    chest::SlideAway(m_pContent, [this] { EndHide(); });
}

void EventRewardPopup::EndHide() {
    m_bBusy = false;
    setVisible(false);
    m_pScene->SetCoinBtnLock(false);
    // The item pictures are made anew for each show, while the coins, the box and the button stay.
    RemoveNode(m_pItemSpr);
    RemoveNode(m_pLastItemSpr);
    // The callback is moved out of the member before it runs, so it may call StartShow again and
    // store a new one. It comes last, when the popup is already idle and hidden.
    if (const auto done = std::exchange(m_fnDone, nullptr)) done();
}
