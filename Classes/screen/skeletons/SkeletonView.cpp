/*
 * Wraps one skeleton node, which ResetSkeleton has to create before the other methods can use it.
 */
#include "Classes/screen/skeletons/SkeletonView.h"

#include "Classes/screen/skeletons/SpineMgr.h"

void SkeletonView::SetFlipX(bool flip) {
    m_pSkeleton->setFlippedX(flip);
}

void SkeletonView::AnimationEndListener() {
    // The listener belongs to the node, so it must be set again after ResetSkeleton has replaced
    // that node.
    m_pSkeleton->setCompleteListener([this](const engine::TrackEntry& entry) { AnimationEnd(entry.track); });
}

bool SkeletonView::IsPlaying(int track, std::string_view animation) const {
    return m_pSkeleton->currentName(track) == animation;
}

void SkeletonView::ResetSkeleton(int kind, int z) {
    // On the first call there is no old node to remove.
    if (m_pSkeleton) removeChild(m_pSkeleton);
    m_pSkeleton = add<engine::SkeletonNode>(z, SpineMgr::sGetSkeletonData(kind));
}

void SkeletonView::PlayOnce(int track, const char* animation) {
    m_pSkeleton->setAnimation(track, animation, false);
}

void SkeletonView::PlayLoop(int track, const char* animation) {
    m_pSkeleton->setAnimation(track, animation, true);
}
