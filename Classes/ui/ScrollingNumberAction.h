#pragma once

#include "engine/Engine.h"

// A node that shows a number which a ScrollingNumberAction can roll.
class ScrollingNumberDelegate {
public:
    virtual void updateScrollingNumber(float value) = 0;

protected:
    ~ScrollingNumberDelegate() = default;
};

// Rolls a number from one value to another, handing each step to the ScrollingNumberDelegate it runs on.
class ScrollingNumberAction : public engine::IntervalAction {
public:
    static ScrollingNumberAction* create(float from, float to, float duration);
};
