// The hammer booster: hidden until it strikes, fading out after each strike.
#pragma once

#include "Classes/screen/skeletons/SkeletonView.h"

class SpineHammer : public SkeletonView {
public:
    SpineHammer();
    void InitSpineHammer();

    // Shows the hammer and strikes.
    void IdleMotion();
    void Hide();
    void AnimationEnd(int track) override;
};
