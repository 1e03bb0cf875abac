/*
 * Sends two trails from the node's origin in opposite directions, each with an emitter of its own.
 * They share one timing, and the second trail's sequence also removes the whole node.
 */
#include "Classes/screen/effects/LineEffect.h"

#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"

namespace act = engine::act;

namespace {

constexpr float kTrailScale = 1.2f;
constexpr engine::Vec2 kSparkPosition{10, 0};
constexpr float kReach = 700.f;
constexpr float kWindUpSeconds = 0.1f;
constexpr float kFlightSeconds = 1.4f;

engine::ActionPtr Shoot(float distance) {
    return act::sequence(act::delay(kWindUpSeconds), act::moveBy(kFlightSeconds, {0, distance}));
}

}  // namespace

LineEffect::LineEffect(const std::string& image) {
    AddTrail(image, 0)->runAction(Shoot(kReach));
    // The picture is turned round, and the negative reach sends it the other way. Both trails need
    // 0.1 + 1.4 = 1.5 s, so one removal serves both.
    AddTrail(image, 180)->runAction(act::sequence(Shoot(-kReach), act::call([this] { removeFromParent(); })));
}

engine::Sprite* LineEffect::AddTrail(const std::string& image, float degrees) {
    auto* trail = add<engine::Sprite>(0, image);
    trail->setAnchor(engine::anchor::kBottom);
    trail->setRotation(degrees);
    trail->setScale(kTrailScale);
    effects::AddEmitter(trail, 0, kSparkPosition, particles::kTrail);
    return trail;
}
