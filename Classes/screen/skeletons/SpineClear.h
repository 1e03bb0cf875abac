// The heroine at full height, as the clear popup and the tutorial show her.
#pragma once

#include "Classes/screen/skeletons/SkeletonView.h"

class SpineClear : public SkeletonView {
public:
    SpineClear();
    void InitSpineClear();

    void IdleMotion();
    void JumpMotion();
    void ResultMotion();
    void TutorialMotion1();
    void TutorialMotion2();

private:
    void PlayThenLoop(const char* opening, const char* loop);
};
