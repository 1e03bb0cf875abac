#pragma once

#include "Classes/ui/CarriedMove.h"

// Moves a node on a circle or spiral about a point of its parent; positive degrees turn clockwise.
class MoveCircle : public CarriedMove {
public:
    static MoveCircle* create(float duration, float startRadius, float endRadius, float startDeg, float sweepDeg,
                              engine::Vec2 centre);
    void initWithDuration(float duration, float startRadius, float endRadius, float startDeg, float sweepDeg,
                          engine::Vec2 centre);

private:
    engine::Vec2 GetPointAt(float t) const override;

    float m_fStartRadius = 0;
    float m_fEndRadius = 0;
    float m_fStartAngle = 0;  // Radians, counter-clockwise.
    float m_fSweepAngle = 0;
    engine::Vec2 m_Center;
};
