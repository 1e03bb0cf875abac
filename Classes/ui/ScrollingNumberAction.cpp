/*
 * Each update blends linearly between the two end values and passes the result to the target,
 * provided it is a ScrollingNumberDelegate.
 */
#include "Classes/ui/ScrollingNumberAction.h"

#include <cmath>

ScrollingNumberAction* ScrollingNumberAction::create(float from, float to, float duration) {
    return engine::create<ScrollingNumberAction>(from, to, duration);
}

void ScrollingNumberAction::update(float t) {
    if (auto* display = dynamic_cast<ScrollingNumberDelegate*>(target())) {
        display->updateScrollingNumber(std::lerp(m_fFrom, m_fTo, t));
    }
}
