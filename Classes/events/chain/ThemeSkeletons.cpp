/*
 * Wraps the stone and bottle skeletons so that callers pass steps and flags instead of animation
 * names. A Show call sets the resting pose at once, and a Queue call adds the clear animation and
 * the pose that follows it. Show must come first, since it replaces what the track holds.
 */
#include "Classes/events/chain/ThemeSkeletons.h"

#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/screen/skeletons/SpineMgr.h"

namespace chain_theme {
namespace {

constexpr int kTrack = 0;

engine::SkeletonNode* AddSkeleton(engine::Node* parent, int kind, engine::Vec2 at) {
    auto* skeleton = parent->add<engine::SkeletonNode>(0, SpineMgr::sGetSkeletonData(kind));
    skeleton->setPosition(at);
    return skeleton;
}

// No win gives "noclear_idle", two wins give "clear2_idle".
std::string StoneIdle(int stepsWon) {
    return stepsWon == 0 ? "noclear_idle" : engine::format("clear%d_idle", stepsWon);
}

}  // namespace

engine::SkeletonNode* AddStone(engine::Node* parent, engine::Vec2 at) {
    return AddSkeleton(parent, SKELETON_EVENT_STONE, at);
}

void ShowStone(engine::SkeletonNode* stone, int stepsWon) {
    stone->setAnimation(kTrack, StoneIdle(stepsWon), true);
}

// The step counts from 1 and is the one being won, so the stone should already show step - 1.
void QueueStoneClear(engine::SkeletonNode* stone, int step, float delay) {
    stone->addAnimation(kTrack, engine::format("clear%d", step), false, delay);
    stone->addAnimation(kTrack, StoneIdle(step), true);
}

engine::SkeletonNode* AddBottle(engine::Node* parent, engine::Vec2 at) {
    return AddSkeleton(parent, SKELETON_EVENT_BOTTLE, at);
}

void ShowBottle(engine::SkeletonNode* bottle, bool open, bool loop) {
    bottle->setAnimation(kTrack, open ? "open2" : "close", loop);
}

// "open1" plays once as the change, then "open2" loops as the open pose.
void QueueBottleOpen(engine::SkeletonNode* bottle, float delay) {
    bottle->addAnimation(kTrack, "open1", false, delay);
    bottle->addAnimation(kTrack, "open2", true);
}

void PlayClearSound(int theme) {
    if (theme == THEMA_STONE) KxSound::sPlay(SOUND_CAVE_OPEN);
    if (theme == THEMA_BOTTLE) KxSound::sPlay(SOUND_LIGHTNING);
}

}  // namespace chain_theme
