#pragma once

#include "engine/Engine.h"

// Jitters a node by smooth noise without touching its position: fully for half the time, then less and less.
class Shake : public engine::IntervalAction {
public:
    static Shake* create(float duration, float speed, float magnitude);
};
