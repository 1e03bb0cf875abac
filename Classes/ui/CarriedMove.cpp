/*
 * Adds to each path point the total distance that others have moved the node between this action's
 * steps.
 */
#include "Classes/ui/CarriedMove.h"

void CarriedMove::onStart() {
    m_PrevPos = target()->position();
    m_Offset = {};
}

void CarriedMove::update(float t) {
    m_Offset += target()->position() - m_PrevPos;
    updatePosition(GetPointAt(t) + m_Offset);
}

void CarriedMove::updatePosition(engine::Vec2 point) {
    m_PrevPos = point;
    target()->setPosition(point);
}
