/*
 * Shows the water as one skeleton and three bubble groups. A rise moves the skeleton, while the
 * groups stay put and are told the new top. The surface track goes from a rise back to idle when
 * AnimationEnd reports it; the clearing runs on a track of its own, so it does not cut the surface
 * animation short, and ends in the caller's callback.
 */
#include "Classes/screen/water/OceanWater.h"

#include <cstdlib>
#include <limits>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/KxSound.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/skeletons/SpineMgr.h"
#include "Classes/screen/water/BubbleSpline.h"

namespace act = engine::act;

namespace {

constexpr int kSurfaceTrack = 0;
constexpr int kClearTrack = 1;
constexpr const char* kRiseAnimation = "water_up";
constexpr const char* kClearAnimation = "clear1";
constexpr float kRiseSeconds = 0.2f;
constexpr int kRiseTag = 1;
constexpr float kBoardMiddleX = 157;

}  // namespace

OceanWater::OceanWater() {
    InitSpineWater();
}

void OceanWater::InitSpineWater() {
    ResetSkeleton(SKELETON_WATER);
    setContentSize({kBoardExtent, kBoardExtent});
    IdleMotion();
    for (int kind = 0; kind < std::ssize(m_pBubble); ++kind) {
        // A second call replaces the groups instead of doubling them.
        if (m_pBubble[kind]) removeChild(m_pBubble[kind]);
        m_pBubble[kind] = add<OceanBubbleSpline>(0, kind);
        m_pBubble[kind]->m_fWaterTop = 0;
    }
    AnimationEndListener();
}

// A rise that comes while the last is under way takes over from it: two moves at once would add up and overshoot.
void OceanWater::WaterUp(float y, bool sound) {
    // Stopping the sequence also drops its pending surface burst, so no burst appears later at a
    // height the water has not stopped at.
    m_pSkeleton->stopAllActionsByTag(kRiseTag);
    m_pSkeleton->runAction(
        act::sequence(act::moveTo(kRiseSeconds, {0, y}), act::call([this, y] { ShowSurfaceBubble(y); })), kRiseTag);
    WaterUpMotion(sound);
    for (OceanBubbleSpline* group : m_pBubble) group->m_fWaterTop = y;
}

void OceanWater::WaterUpMotion(bool sound) {
    if (sound) KxSound::sPlay(SOUND_OCEAN_RISE);
    PlayOnce(kSurfaceTrack, kRiseAnimation);
}

void OceanWater::ShowSurfaceBubble(float y) {
    ShowBubbleBurst(particles::kBubbleUp, y);
}

void OceanWater::IdleMotion() {
    PlayLoop(kSurfaceTrack, "idle");
}

void OceanWater::ShowClearMotion(std::function<void()> done) {
    // Stored before the animation starts, so that its end finds the callback; an empty one is
    // skipped there.
    m_fnClear = std::move(done);
    ClearMotion();
    ShowBubbleBurst(particles::kBubbleClear, 0);
}

void OceanWater::ClearMotion() {
    KxSound::sPlay(SOUND_OCEAN_RISE2);
    PlayOnce(kClearTrack, kClearAnimation);
}

void OceanWater::AnimationEnd(int track) {
    if (IsPlaying(track, kRiseAnimation)) {
        IdleMotion();
    } else if (IsPlaying(track, kClearAnimation) && m_fnClear) {
        m_fnClear();
    }
}

int OceanWater::randi(int a, int b) {
    // Equal bounds return at once, as b - a is a divisor here.
    return a == b ? a : a + std::rand() / (std::numeric_limits<int>::max() / (b - a));
}

void OceanWater::ShowBubbleBurst(const char* particleFile, float y) {
    effects::ShowBurst(this, {kBoardMiddleX, y}, {.file = particleFile, .seconds = 0.5f, .scale = 0.5f, .z = 3});
}
