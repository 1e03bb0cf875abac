#pragma once

#include "engine/Engine.h"

// Moves a node on a circle or spiral about a point of its parent; positive degrees turn clockwise.
class MoveCircle : public engine::IntervalAction {
public:
    static MoveCircle* create(float duration, float startRadius, float endRadius, float startDeg, float sweepDeg,
                              engine::Vec2 centre);
};
