#pragma once

#include "engine/Engine.h"

// Moves a node by an offset while it sways across its way, first to the left.
class SineMoveBy : public engine::IntervalAction {
public:
    static SineMoveBy* create(float duration, float waves, float amplitude, engine::Vec2 offset);
};
