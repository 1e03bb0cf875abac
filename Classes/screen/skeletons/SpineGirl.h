// The heroine's portrait in the header of the game screen. She idles for ever, with a flourish every few seconds.
#pragma once

#include "Classes/screen/skeletons/SkeletonView.h"

class SpineGirl : public SkeletonView {
public:
    // With `mix`, the two idle motions blend into each other.
    explicit SpineGirl(bool mix);
    void InitSpineGirl(bool mix);

    void IdleMotion();
    void IdleMotion2();
    void SetFlipX() { SkeletonView::SetFlipX(true); }

    void CompleteListener();
    void Complete(const engine::TrackEntry& entry);

private:
    engine::RefPtr<engine::AnimationMixes> m_pStateData;  // only when mixing
};
