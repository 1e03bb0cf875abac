/*
 * Runs two independent actions on the picture: an endless wobble, and a timed rise with a fade
 * whose last step removes the sprite and so ends the wobble too.
 */
#include "Classes/screen/effects/NumAction.h"

namespace act = engine::act;

namespace {

constexpr float kWobbleSeconds = 0.15f;  // from the rest to either extreme
constexpr float kSquashed = 0.8f;
constexpr float kStretched = 1.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kRiseSeconds = 1.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr engine::Vec2 kRise{0, 30};

}  // namespace

NumAction::NumAction() : Sprite("play/gold100.png") {
    runAction(act::forever(act::sequence(act::scaleTo(kWobbleSeconds, kSquashed, kStretched),
                                         act::scaleTo(2 * kWobbleSeconds, kStretched, kSquashed),
                                         act::scaleTo(kWobbleSeconds, 1.f))));
    // The fade waits 1.2 - 0.3 = 0.9 s, so that it ends together with the rise.
    const auto fade = act::sequence(act::delay(kRiseSeconds - kFadeSeconds), act::fadeOut(kFadeSeconds));
    runAction(act::sequence(act::delay(kHoldSeconds), act::parallel(act::moveBy(kRiseSeconds, kRise), fade),
                            act::removeSelf()));
}
