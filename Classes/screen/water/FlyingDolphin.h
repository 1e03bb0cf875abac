// The dolphin on its way to a target. The stage moves it; it faces where it flies and leaves bubbles behind.
#pragma once

#include "Classes/board/BoardTypes.h"
#include "Classes/screen/skeletons/SkeletonView.h"

class FlyingDolphin : public SkeletonView {
public:
    FlyingDolphin(int color, eDOLPHIN_LINE_TYPE line, bool bomb, bool sand);

    void SetSkin(int color);
    // Starts the trail, which lasts as long as the dolphin.
    void ShowDolphinBubble();
    void GenDolphinBubble(engine::Vec2 point, float scale);
    void FlyingDolphinSound(int id);
    void update(float dt) override;

    // The clockwise angle, in degrees, from the x axis to the line from a to b.
    static float CalculateAngleBetweenPoints(engine::Vec2 a, engine::Vec2 b);

private:
    eDOLPHIN_LINE_TYPE m_iLineType;
    bool m_bBomb;
    bool m_bSand;
    engine::Vec2 m_ptPrev;
    int m_iBubbleCount = 0;
};
