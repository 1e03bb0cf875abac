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
    ScrollingNumberAction(float from, float to, float duration) : Action(duration), m_fFrom(from), m_fTo(to) {}

    // Neither keeps anything of this action: both roll from 0 to 1 in no time.
    ScrollingNumberAction* clone() const { return create(0, 1, 0); }
    ScrollingNumberAction* reverse() const { return clone(); }

    void update(float t) override;

private:
    float m_fFrom;
    float m_fTo;
};
