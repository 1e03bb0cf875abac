/*
 * Runs the full-height girl on one track, so each motion takes the place of the last. The
 * constructor only loads the skeleton; a caller picks the motion.
 */
#include "Classes/screen/skeletons/SpineClear.h"

#include "Classes/screen/skeletons/SpineMgr.h"

namespace {

constexpr int kTrack = 0;

}  // namespace

SpineClear::SpineClear() {
    InitSpineClear();
}

void SpineClear::InitSpineClear() {
    ResetSkeleton(SKELETON_GIRL);
}

void SpineClear::IdleMotion() {
    PlayLoop(kTrack, "idle");
}

void SpineClear::JumpMotion() {
    PlayOnce(kTrack, "jump");
}

void SpineClear::ResultMotion() {
    PlayLoop(kTrack, "result");
}

void SpineClear::TutorialMotion1() {
    PlayThenLoop("tutorial1_1", "tutorial1_2");
}

void SpineClear::TutorialMotion2() {
    PlayThenLoop("tutorial2_1", "tutorial2_2");
}

void SpineClear::PlayThenLoop(const char* opening, const char* loop) {
    PlayOnce(kTrack, opening);
    // Queued on the same track, so the loop takes over once the opening has played through.
    m_pSkeleton->addAnimation(kTrack, loop, true);
}
