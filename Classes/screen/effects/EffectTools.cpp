/*
 * Small helpers that the effects share: timed flights, endless frame animations and particles.
 * Both particle functions go through AddParticles, which asks the current scene for the system and
 * hangs it on the given parent. They differ in who ends it: ShowBurst sets a time for removal,
 * while AddEmitter leaves that to the caller.
 */
#include "Classes/screen/effects/EffectTools.h"

#include <cstdlib>

#include "Classes/core/KxScene.h"
#include "Classes/core/TableRows.h"
#include "Classes/ui/AnimatePacker.h"

namespace act = engine::act;

namespace effects {
namespace {

engine::ParticleSystem* AddParticles(engine::Node* parent, int z, engine::Vec2 position, const char* file) {
    // Without a current scene there is no system, and callers of AddEmitter have to expect null.
    engine::ParticleSystem* system = KxScene::s_pNowScene ? KxScene::s_pNowScene->StartParticle(file) : nullptr;
    if (!system) return nullptr;
    system->setPosition(position);
    parent->addChild(system, z);
    return system;
}

}  // namespace

// Gives a share from 0 up to but not including 1; a draw of 1073741824, which is 2 to the 30th,
// gives 0.5.
float RandomShare() {
    // The highest draws would round up to 1 in a float.
    return std::min(std::ldexp(static_cast<float>(std::rand()), -31), std::nextafter(1.f, 0.f));
}

engine::ActionPtr Flight(const stBezierData& row) {
    // Control points and end are offsets from where the node is when the flight starts, so one row
    // serves any place.
    return act::bezierBy(Seconds(row.flightMs), {row.control1X, row.control1Y}, {row.control2X, row.control2Y},
                         {row.endX, row.endY});
}

void RemoveAfter(engine::Node* node, float seconds) {
    node->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

void LoopAnimation(engine::Sprite* sprite, const std::string& animation, int tag) {
    // This never ends by itself; the tag lets a caller stop it before starting another.
    sprite->runAction(act::forever(Singleton<AnimatePacker>::Get().getAnimate(animation)), tag);
}

engine::Sprite* AddAnimated(engine::Node* parent, int z, const std::string& frame, const std::string& animation) {
    auto* sprite = parent->add<engine::Sprite>(z, frame, engine::ImageSource::Sheet);
    LoopAnimation(sprite, animation);
    return sprite;
}

void ShowBurst(engine::Node* parent, engine::Vec2 position, const Burst& burst) {
    engine::ParticleSystem* system = AddParticles(parent, burst.z, position, burst.file);
    if (!system) return;
    system->setScale(burst.scale);
    RemoveAfter(system, burst.seconds);
}

engine::ParticleSystem* AddEmitter(engine::Node* parent, int z, engine::Vec2 position, const char* file) {
    engine::ParticleSystem* system = AddParticles(parent, z, position, file);
    // Sparks already out stay where they are when the emitter moves on, so a moving emitter leaves
    // a trail.
    if (system) system->setPositionType(engine::ParticleSystem::PositionType::Free);
    return system;
}

}  // namespace effects
