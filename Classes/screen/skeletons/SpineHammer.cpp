/*
 * Plays one strike at a time on a skeleton that is kept between strikes: IdleMotion shows it, the
 * end of the animation reaches AnimationEnd, and that starts the fade in Hide.
 */
#include "Classes/screen/skeletons/SpineHammer.h"

#include "Classes/screen/skeletons/SpineMgr.h"

namespace act = engine::act;

namespace {

constexpr int kTrack = 0;
constexpr const char* kStrike = "hammer";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

SpineHammer::SpineHammer() {
    InitSpineHammer();
}

void SpineHammer::InitSpineHammer() {
    ResetSkeleton(SKELETON_HAMMER);
    m_pSkeleton->setVisible(false);
    AnimationEndListener();
}

void SpineHammer::IdleMotion() {
    m_pSkeleton->stopAllActions();  // the fade of the last strike would hide this one
    m_pSkeleton->setOpacity(255);
    m_pSkeleton->setVisible(true);
    PlayOnce(kTrack, kStrike);
}

void SpineHammer::Hide() {
    // This leaves the skeleton transparent as well as hidden, so IdleMotion has to undo both.
    m_pSkeleton->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
}

void SpineHammer::AnimationEnd(int track) {
    if (IsPlaying(track, kStrike)) runAction(act::call([this] { Hide(); }));
}
