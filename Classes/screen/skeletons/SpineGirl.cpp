/*
 * Keeps the portrait idling in a cycle. IdleMotion loops the idle and queues one flourish, whose
 * completion reaches Complete, which calls IdleMotion again with a new random wait. The
 * constructor starts no motion, so the cycle begins with the first call of IdleMotion or
 * IdleMotion2.
 */
#include "Classes/screen/skeletons/SpineGirl.h"

#include <cstdlib>

#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/skeletons/SpineMgr.h"

namespace {

constexpr int kTrack = 0;
constexpr const char* kIdle = "idle1";
constexpr const char* kFlourish = "idle2";
constexpr float kMixSeconds = 0.2f;
// The flourish comes after 6 to 9 seconds.
constexpr int kLeastIdleSeconds = 6;
constexpr int kIdleSpreadSeconds = 3;

}  // namespace

SpineGirl::SpineGirl(bool mix) {
    InitSpineGirl(mix);
}

void SpineGirl::InitSpineGirl(bool mix) {
    ResetSkeleton(SKELETON_GIRL);
    if (mix) {
        m_pStateData = engine::makeRef<engine::AnimationMixes>();
        m_pStateData->setMix(kIdle, kFlourish, kMixSeconds);
        m_pStateData->setMix(kFlourish, kIdle, kMixSeconds);
        m_pSkeleton->setMixes(m_pStateData);
    }
    CompleteListener();
}

void SpineGirl::IdleMotion() {
    const float fraction = effects::RandomShare();
    // The remainder is 0, 1 or 2, so with a fraction of 0.5 the wait is 6.5, 7.5 or 8.5 seconds.
    const int wholeSeconds = kLeastIdleSeconds + std::rand() % kIdleSpreadSeconds;
    PlayLoop(kTrack, kIdle);
    m_pSkeleton->addAnimation(kTrack, kFlourish, false, static_cast<float>(wholeSeconds) + fraction);
}

void SpineGirl::IdleMotion2() {
    PlayOnce(kTrack, kFlourish);
}

void SpineGirl::CompleteListener() {
    m_pSkeleton->setCompleteListener([this](const engine::TrackEntry& entry) { Complete(entry); });
}

void SpineGirl::Complete(const engine::TrackEntry& entry) {
    // The idle completes on every loop too, hence the test of the name. The restart runs as an
    // action, outside the skeleton's own callback.
    if (entry.animation && entry.name() == kFlourish) runAction(engine::act::call([this] { IdleMotion(); }));
}
