// The small steps that the game screen's effects have in common.
#pragma once

#include <string>

#include "engine/Engine.h"

struct stBezierData;

namespace effects {

// One draw of the game's generator, in [0, 1).
float RandomShare();

constexpr float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000.f;
}
constexpr float FromPercent(int percent) {
    return static_cast<float>(percent) / 100.f;
}

// The move that a row of a flight table describes.
engine::ActionPtr Flight(const stBezierData& row);
void RemoveAfter(engine::Node* node, float seconds);

// Plays an animation of the loaded animation lists on the sprite, for ever.
void LoopAnimation(engine::Sprite* sprite, const std::string& animation, int tag = engine::kNoTag);
// A sprite that starts with the sheet's frame and loops the animation.
engine::Sprite* AddAnimated(engine::Node* parent, int z, const std::string& frame, const std::string& animation);

struct Burst {
    const char* file;
    float seconds;  // until it is removed
    float scale = 1.f;
    int z = 0;
};

// Both show nothing when the running scene cannot make the particles.
void ShowBurst(engine::Node* parent, engine::Vec2 position, const Burst& burst);
// An endless emitter whose particles stay behind wherever it goes. May be null.
engine::ParticleSystem* AddEmitter(engine::Node* parent, int z, engine::Vec2 position, const char* file);

}  // namespace effects
