/*
 * Computes the point on an arc or spiral for a progress t, moving the radius and the angle evenly
 * from start to end.
 */
#include "Classes/ui/MoveCircle.h"

MoveCircle* MoveCircle::create(float duration, float startRadius, float endRadius, float startDeg, float sweepDeg,
                               engine::Vec2 centre) {
    auto* action = engine::create<MoveCircle>();
    action->initWithDuration(duration, startRadius, endRadius, startDeg, sweepDeg, centre);
    return action;
}

void MoveCircle::initWithDuration(float duration, float startRadius, float endRadius, float startDeg, float sweepDeg,
                                  engine::Vec2 centre) {
    setDuration(duration);
    m_fStartRadius = startRadius;
    m_fEndRadius = endRadius;
    // The sign turns clockwise degrees into counter-clockwise radians: a start of 0 and a sweep of
    // 90 run from the right of the centre to below it.
    m_fStartAngle = -engine::toRadians(startDeg);
    m_fSweepAngle = -engine::toRadians(sweepDeg);
    m_Center = centre;
}

engine::Vec2 MoveCircle::GetPointAt(float t) const {
    const float radius = std::lerp(m_fStartRadius, m_fEndRadius, t);
    return m_Center + engine::Vec2::fromAngle(m_fStartAngle + m_fSweepAngle * t) * radius;
}
