#pragma once

#include "engine/Engine.h"

// The base of the actions that lead a node along a path in its parent. When something else moves the node meanwhile,
// the whole path is carried along.
class CarriedMove : public engine::IntervalAction {
public:
    void update(float t) final;
    void updatePosition(engine::Vec2 point);

protected:
    void onStart() override;
    virtual engine::Vec2 GetPointAt(float t) const = 0;

private:
    engine::Vec2 m_PrevPos;  // Where this action last put the node.
    engine::Vec2 m_Offset;   // The sum of the moves made by others.
};
