// The flights that carry a collected goal unit from its cell to the mission bar.
#include <algorithm>
#include <cstdlib>

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/Mission.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/skeletons/SpineMgr.h"

namespace act = engine::act;

namespace {

// The least time a flight takes; MakeGoalFlight adds to it by row and by chance.
constexpr float kPieceFlightSeconds = 0.6f;
constexpr float kLargeFlightSeconds = 0.7f;  // bottles and hidden objects
constexpr float kIconSize = 28.f;
constexpr float kLandingTilt = 20.f;
constexpr float kSplashScale = 0.7f;
constexpr float kSplashSeconds = 0.5f;

engine::ActionPtr PlaySound(int sound) {
    return act::call([sound] { KxSound::sPlay(sound); });
}

// Turns a little and shrinks to the size of a goal icon.
engine::ActionPtr ShrinkToIcon(float seconds, engine::Size size) {
    // The icon size is among the candidates, so the divisor is at least 28 and a small picture is
    // not enlarged. A picture of 56 by 40 gets 0.5, one of 20 by 20 gets 1.
    const float scale = kIconSize / std::max({size.width, size.height, kIconSize});
    return act::parallel(act::scaleTo(seconds, scale), act::rotateBy(seconds, kLandingTilt));
}

engine::SkeletonData* HiddenSkeleton(int type) {
    if (type < HIDDEN_1X2 || type > HIDDEN_2X3) return nullptr;
    // Relies on the skeleton ids following the same order as the hidden types, with HIDDEN_1X2 on
    // SKELETON_HIDDEN_1.
    return SpineMgr::sGetSkeletonData(SKELETON_HIDDEN_1 + type - HIDDEN_1X2);
}

}  // namespace

// The stage waits for each unit it has claimed, so every branch has to end that wait once: here
// when the unit is no goal, otherwise through FireOnCollectForDisplay.
void GameManager::CollectType(GameStage* stage, const PT* cell, int kind, int sub) {
    const int slot = m_pMission->GetCollectIndexAndSetCurrentCount(kind, sub);
    if (slot == Mission::kNoGoal) {
        stage->m_pStageMission->EndMissionWait();
    } else if (kind == GOAL_GOLD) {
        // Gold has no picture and no flight, so it is counted at once and without a sound.
        FireOnCollectForDisplay(stage, nullptr, slot);
    } else if (kind == GOAL_BOTTLE) {
        CollectBottle(stage, cell, slot);
    } else {
        Collect(stage, cell, slot, kind == GOAL_AXE ? SOUND_GENERATOR : SOUND_ETC_GOAL);
    }
}

void GameManager::Collect(GameStage* stage, const PT* cell, int slot, int arrivalSound) {
    constexpr float kSwellSeconds = 0.2f;
    engine::Sprite* picture = AddGoalPicture(stage, cell, slot);
    const engine::ActionPtr flight = MakeGoalFlight(picture->position(), cell, slot, kPieceFlightSeconds);
    // Lasts exactly as long as the flight: with a flight of 0.7 seconds the picture grows for 0.2
    // and shrinks for 0.5. The flight must therefore be longer than kSwellSeconds.
    const engine::ActionPtr swell =
        act::sequence(act::scaleTo(kSwellSeconds, 1.2f), act::scaleTo(flight->duration() - kSwellSeconds, 0.8f));
    picture->runAction(act::sequence(act::parallel(flight, swell), MakeArrival(stage, picture, slot, arrivalSound)));
}

void GameManager::CollectBottle(GameStage* stage, const PT* cell, int slot) {
    engine::Sprite* picture = AddGoalPicture(stage, cell, slot);
    // The turns add up to -10 degrees, and ShrinkToIcon adds 20 during the flight, so the bottle
    // lands tilted by 10. The wobble takes 0.82 seconds before the flight begins.
    const engine::ActionPtr wobble =
        act::sequence(act::rotateBy(0.1f, -10), act::rotateBy(0.1f, 20), act::rotateBy(0.12f, -20),
                      act::rotateBy(0.15f, 10), act::scaleTo(0.15f, 1.5f), act::rotateBy(0.1f, -10), act::delay(0.1f));
    const engine::ActionPtr flight = MakeGoalFlight(picture->position(), cell, slot, kLargeFlightSeconds);
    picture->runAction(act::sequence(wobble,
                                     act::parallel(flight, ShrinkToIcon(flight->duration(), picture->contentSize())),
                                     act::call([this, slot] { ShowBubble(m_pMission->GetTargetPosition(slot)); }),
                                     MakeArrival(stage, picture, slot, SOUND_OCEAN_GOAL)));
}

void GameManager::CollectHidden(GameStage* stage, Board* cell) {
    constexpr float kRiseSeconds = 0.2f;
    constexpr float kShowSeconds = 0.57f;
    constexpr float kFadeSeconds = 0.1f;
    const int slot = m_pMission->GetCollectIndexAndSetCurrentCount(GOAL_HIDDEN, kPlainGoalSub);
    if (slot == Mission::kNoGoal) {
        stage->m_pStageMission->EndMissionWait();
        return;
    }
    // The cell and its buried sprite are read only while the actions are being built. The running
    // flight keeps no pointer to either.
    const engine::Sprite* buried = cell->m_pHiddenSpr;
    auto* object = add<engine::SkeletonNode>(LEVEL_DEPTH_EFFECTS, HiddenSkeleton(cell->m_pHiddenInfo->type));
    object->setAnimation(0, "idle", true);
    object->setPosition(buried->toWorld(buried->contentSize().center()));
    // Starts at the buried picture's angle and unseen, then turns upright as it fades in.
    object->setRotation(buried->rotation());
    object->setOpacity(0);

    const engine::ActionPtr flight = MakeGoalFlight(object->position(), &cell->m_pt, slot, kLargeFlightSeconds);
    const float seconds = flight->duration();
    // The object rises for 0.2 seconds and is shown for 0.57 before it leaves. The fade is delayed
    // so that it fills just the last 0.1 seconds of the flight, and the arrival comes after it.
    object->runAction(act::sequence(
        act::parallel(act::fadeIn(kRiseSeconds), act::rotateTo(kRiseSeconds, 0), act::scaleTo(kRiseSeconds, 2.f)),
        PlaySound(SOUND_HIDDEN), act::delay(kShowSeconds), PlaySound(SOUND_OBJECT_DOWN),
        act::parallel(flight, ShrinkToIcon(seconds, buried->contentSize()),
                      act::sequence(act::delay(seconds - kFadeSeconds), act::fadeOut(kFadeSeconds))),
        MakeArrival(stage, object, slot, SOUND_ETC_GOAL)));
}

engine::Sprite* GameManager::AddGoalPicture(GameStage* stage, const PT* cell, int slot) {
    // The file is chosen by the kind and sub stored in the goal's slot, so the picture matches the
    // goal it flies to.
    const char* file =
        DataMgr::s_pDataMgr->GetMissionSpriteFileName(m_pMission->m_iKind[slot], m_pMission->m_iSub[slot]);
    auto* picture = add<engine::Sprite>(LEVEL_DEPTH_EFFECTS, file);
    picture->setPosition(stage->WorldPositionForBoard(cell));
    return picture;
}

// The picture first dips, swinging toward the middle of the board.
engine::ActionPtr GameManager::MakeGoalFlight(engine::Vec2 start, const PT* cell, int slot, float minSeconds) {
    constexpr float kSecondsPerStep = 0.02f;
    // One random number feeds the swing, the dip and the time. With 137 the swing is 40 + 37 = 77
    // and the dip 60 + 17 = 77. For a cell where kBoardSize - y is 3, the time grows by 0.02 * (7
    // + 3) = 0.2, so a piece flies for 0.8 seconds.
    const int chance = std::rand();
    const int swing = 40 + chance % 50;
    const engine::Vec2 dip = start - engine::Vec2{0, 60 + chance % 20};
    const engine::Vec2 turn = dip + engine::Vec2{cell->x <= kBoardSize / 2 ? swing : -swing, 0};
    const float seconds = minSeconds + kSecondsPerStep * static_cast<float>(chance % 10 + kBoardSize - cell->y);
    return act::bezierTo(seconds, dip, turn, m_pMission->GetTargetPosition(slot));
}

engine::ActionPtr GameManager::MakeArrival(GameStage* stage, engine::Node* picture, int slot, int sound) {
    // The stage is captured as a plain pointer and has to outlive the flight.
    return act::call([=, this] {
        KxSound::sPlay(sound);
        FireOnCollectForDisplay(stage, picture, slot);
    });
}

void GameManager::FireOnCollectForDisplay(GameStage* stage, engine::Node* picture, int slot) {
    if (picture) picture->removeFromParent();
    m_pMission->Collect(slot);
    // Comes last, so the unit is already counted in the mission when the stage stops waiting for
    // it.
    stage->m_pStageMission->EndMissionWait();
}

void GameManager::ShowBubble(engine::Vec2 position) {
    ShowSplash(particles::kBubble, position);
}

void GameManager::ShowDolphinBubble(engine::Vec2 position) {
    ShowSplash(particles::kDolphinSplash, position);
}

void GameManager::ShowSplash(const char* particleFile, engine::Vec2 position) {
    effects::ShowBurst(
        this, position,
        {.file = particleFile, .seconds = kSplashSeconds, .scale = kSplashScale, .z = LEVEL_DEPTH_EFFECTS});
}

void GameManager::AddMissionCount(int kind, int count) {
    const int slot = m_pMission->GetCollectIndex(kind, kPlainGoalSub);
    // Adds without a flight and without touching any stage's wait. A kind that is no goal here, or
    // a goal already finished, is ignored.
    if (slot != Mission::kNoGoal && !m_pMission->IsFinished(slot)) m_pMission->AddCollect(slot, count);
}

void GameManager::ClearMissionForce(int kind, int sub, int count) {
    m_pMission->ClearMissionForce(kind, sub, count);
}
