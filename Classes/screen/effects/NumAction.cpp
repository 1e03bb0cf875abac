#include "Classes/screen/effects/NumAction.h"

namespace act = engine::act;

namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kRiseSeconds = 1.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr engine::Vec2 kRise{0, 30};

}  // namespace

NumAction::NumAction() : Sprite("play/gold100.png") {
    runAction(act::forever(
        act::sequence(act::scaleTo(0.15f, 0.8f, 1.2f), act::scaleTo(0.3f, 1.2f, 0.8f), act::scaleTo(0.15f, 1.f))));
    const auto fade = act::sequence(act::delay(kRiseSeconds - kFadeSeconds), act::fadeOut(kFadeSeconds));
    runAction(act::sequence(act::delay(kHoldSeconds), act::parallel(act::moveBy(kRiseSeconds, kRise), fade),
                            act::removeSelf()));
}
