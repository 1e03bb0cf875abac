/*
 * Plays the full-screen animation for a claimed season reward or for an opening lock, then hides
 * itself and runs the callback given to StartShow. A single reward grows one icon in the middle,
 * while a box drops in, jumps, opens and fans out one icon per entry. Both kinds of claim end in
 * FlyAway, whose last step counts m_iCount down, and the landing that brings it to zero rolls the
 * coins or ends the claim. The lane, the coin sum and the count belong to the claim in progress
 * and are set anew by the next one, so claims run one at a time.
 */
#include "Classes/events/season/SeasonRewardPopup.h"

#include "Classes/core/Boosters.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/events/Chest.h"
#include "Classes/screen/skeletons/SpineMgr.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

constexpr float kUnlockSeconds = 2;
constexpr float kFlySeconds = 0.3f;
constexpr float kShownScale = 1.2f;
constexpr float kFanRadius = 120;

}  // namespace

SeasonRewardPopup::SeasonRewardPopup(KxScene* scene)
    : ModalLayer(chest::kShadeOpacity), m_pScene(scene), m_fBoxY(GameConst::s_WinCenter.y - 80) {
    m_pItemHolder = add<engine::Node>(0);
    m_pBox = add<engine::Sprite>(0, "map/season_box_1_1.png");
    m_pBox->setVisible(false);
}

void SeasonRewardPopup::StartShow(bool free, const SeasonData* data, std::function<void()> done) {
    m_fnDone = std::move(done);
    if (data) {
        StartShowRewardItem(free, data);
    } else {
        StartShowSpineUnLock();
    }
    setVisible(true);
}

void SeasonRewardPopup::Cancel() {
    m_fnDone = nullptr;
    // Before the roll starts no coin has been shown, so there is nothing to take back. Clearing
    // the flag in the same step keeps a second Cancel from subtracting the coins twice.
    if (std::exchange(m_bCoinRolling, false)) m_pScene->StartCoinActionScene(-m_iCoin, SOUND_COIN);
}

void SeasonRewardPopup::Finish() {
    setVisible(false);
    // The member is emptied before the call, so a callback that starts the next show can store its
    // own without losing it. After Cancel it is null and nothing runs.
    if (const auto done = std::exchange(m_fnDone, nullptr)) done();
}

// ---- The lock

void SeasonRewardPopup::StartShowSpineUnLock() {
    m_pLane = nullptr;
    KxSound::sPlay(SOUND_SEASON_OPEN);
    m_pSpine = add<engine::SkeletonNode>(0, SpineMgr::sGetSkeletonData(SKELETON_LOCK));
    m_pSpine->setPosition(GameConst::s_WinCenter);
    m_pSpine->setAnimation(0, "open", false);
    // The end is timed by kUnlockSeconds and not by the animation itself, so a longer "open" would
    // be cut short.
    m_pSpine->runAfter(kUnlockSeconds, [this] { EndSpineUnlock(); });
}

void SeasonRewardPopup::EndSpineUnlock() {
    RemoveNode(m_pSpine);
    Finish();
}

// ---- A claim

void SeasonRewardPopup::StartShowRewardItem(bool free, const SeasonData* data) {
    m_pLane = &data->GetLane(free);
    m_iCoin = 0;
    // Set before any icon starts, because each landing takes one off and GetRadian spaces the fan
    // by it.
    m_iCount = m_pLane->count;
    if (m_pLane->IsBox()) {
        StartItemBox();
    } else {
        SetItemSprite(m_pLane->kind[0], m_pLane->amount[0], m_pLane->minutes[0]);
    }
}

void SeasonRewardPopup::SetItemSprite(int kind, int amount, int minutes) {
    AddIcon(kind, amount, minutes, GameConst::s_WinCenter)
        ->runAction(act::sequence(act::scaleTo(kFlySeconds, kShownScale), act::delay(0.5f), FlyAway()));
}

void SeasonRewardPopup::StartItemBox() {
    chest::DropIn(m_pBox, m_pLane->GetBoxPicture(false), GetBoxHome(), [this] { OpenItemBox(); });
}

void SeasonRewardPopup::OpenItemBox() {
    chest::Jump(m_pBox, [this] { EndOpenItemBox(); });
}

void SeasonRewardPopup::EndOpenItemBox() {
    chest::Open(m_pBox, m_pLane->GetBoxPicture(true), GetBoxHome());
    KxSound::sPlay(SOUND_APPEAR_LOCKER);
    for (int i = 0; i < m_iCount; ++i) SetItemBoxSprite(i, m_pLane->kind[i], m_pLane->amount[i], m_pLane->minutes[i]);
}

void SeasonRewardPopup::SetItemBoxSprite(int index, int kind, int amount, int minutes) {
    // The box rests 80 below the middle and the radius is 120, so an item straight above it stops
    // 40 above the middle.
    const engine::Vec2 fanPoint = GetBoxHome() + engine::Vec2::fromAngle(GetRadian(index)) * kFanRadius;
    AddIcon(kind, amount, minutes, GetBoxHome())
        ->runAction(
            act::sequence(act::parallel(act::moveTo(kFlySeconds, fanPoint), act::scaleTo(kFlySeconds, kShownScale)),
                          act::delay(1), FlyAway()));
}

// The fan is symmetric about straight up, and its items stand closer the more there are.
float SeasonRewardPopup::GetRadian(int index) const {
    // Three entries give a half step of 21 and angles of 132, 90 and 48 degrees, so index 0 is
    // leftmost. Two give 114 and 66. The half step reaches zero at ten entries, where all would
    // share one point.
    const int halfStep = 30 - 3 * m_iCount;
    return engine::toRadians(90 + (m_iCount - 1 - 2 * index) * halfStep);
}

engine::Vec2 SeasonRewardPopup::GetBoxHome() const {
    return {GameConst::s_WinCenter.x, m_fBoxY};
}

engine::Node* SeasonRewardPopup::AddIcon(int kind, int amount, int minutes, engine::Vec2 at) {
    // Both coin kinds are summed here and rolled as one amount after the last landing.
    if (kind == SEASON_ITEM_COIN || kind == SEASON_ITEM_COIN_AND_BANK) m_iCoin += amount;
    engine::Node* icon = GameConst::sGetSeasonItem(kind, amount, minutes);
    icon->setPosition(at);
    icon->setScale(0);
    m_pItemHolder->addChild(icon);
    return icon;
}

engine::ActionPtr SeasonRewardPopup::FlyAway() {
    const engine::Vec2 target = m_pScene->GetRewardPos(REWARD_FLY_SEASON);
    return act::sequence(act::parallel(act::moveTo(kFlySeconds, target), act::scaleTo(kFlySeconds, 0.5f)), act::hide(),
                         act::call([this] { EndMoveRewardItem(); }));
}

void SeasonRewardPopup::EndMoveRewardItem() {
    if (--m_iCount > 0) return;
    if (m_iCoin < 1) return EndRewardItem();
    // Set before the scene is called, so that EndRewardItem is sure to clear it afterwards,
    // however soon the callback comes.
    m_bCoinRolling = true;
    // The roll is the scene's, and outlasts a popup that a season change removes.
    m_pScene->StartCoinActionScene(m_iCoin, SOUND_COIN, [self = engine::RefPtr(this)] { self->EndRewardItem(); });
}

void SeasonRewardPopup::EndRewardItem() {
    // From here the coins stand, and a later Cancel must not subtract them.
    m_bCoinRolling = false;
    KxSound::sPlay(SOUND_COLLECT_ITEM);
    m_pBox->setVisible(false);
    m_pItemHolder->removeAllChildren();
    Finish();
}
