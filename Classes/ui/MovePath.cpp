/*
 * Finds the point for a progress t on a path of straight segments, or the node's starting position
 * when the list is empty.
 */
#include "Classes/ui/MovePath.h"

MovePath* MovePath::create(float duration, std::vector<engine::Vec2> points) {
    auto* action = engine::create<MovePath>();
    action->initWithDuration(duration, std::move(points));
    return action;
}

void MovePath::initWithDuration(float duration, std::vector<engine::Vec2> points) {
    setDuration(duration);
    m_Points = std::move(points);
}

void MovePath::onStart() {
    CarriedMove::onStart();
    m_StartPos = target()->position();
}

engine::Vec2 MovePath::GetPointAt(float t) const {
    if (m_Points.empty()) return m_StartPos;
    const int segments = static_cast<int>(m_Points.size()) - 1;
    if (segments == 0 || t >= 1) return m_Points.back();
    // With three points, t = 0.75 gives progress 1.5: segment 1, halfway from the second point to
    // the third.
    const float progress = t * segments;
    const int segment = std::clamp(static_cast<int>(progress), 0, segments - 1);
    return m_Points[segment].lerp(m_Points[segment + 1], progress - segment);
}
