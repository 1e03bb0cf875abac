// The water that floods a bottle level row by row, with the bubbles that rise in it.
#pragma once

#include <array>
#include <functional>

#include "Classes/screen/skeletons/SkeletonView.h"

class OceanBubbleSpline;

class OceanWater : public SkeletonView {
public:
    OceanWater();
    void InitSpineWater();

    // Raises the surface to `y` units above the board's bottom edge.
    void WaterUp(float y, bool sound);
    void WaterUpMotion(bool sound);
    void ShowSurfaceBubble(float y);
    void IdleMotion();
    void ShowClearMotion(std::function<void()> done);
    void ClearMotion();
    void AnimationEnd(int track) override;

    // From a up to b.
    static int randi(int a, int b);

private:
    void ShowBubbleBurst(const char* particleFile, float y);

    std::array<OceanBubbleSpline*, 3> m_pBubble{};
    std::function<void()> m_fnClear;
};
