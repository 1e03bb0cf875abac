// An emitter of small pictures, described by a property list. Particles are only moved while something is drawn.
//
// Keys, all optional but the first. Each number marked + also has a "...Variance" (such as "speedVariance"), by which
// a particle may differ either way.
//   texture                  picture file beside the description
//   duration                 seconds of emission; -1 is endless, 0 emits all at once
//   count                    particles in all, or alive at a time when endless
//   life +                   seconds
//   x +, y +                 where a particle starts
//   radius +                 and how far from there, in its direction
//   angle +, speed +         degrees counter-clockwise from the right; units a second
//   gravityX, gravityY       units a second squared
//   drag                     how fast the speed decays, per second
//   startSize +, endSize +   width in units; without an end size the start size is kept
//   rotation +, spin +       clockwise degrees at the start, and a second
//   alignToMotion            true: the picture's right points along its way
//   startColor, endColor     "rrggbbaa"
//   colors                   array of "rrggbbaa": each particle is tinted with one of them as well
//   fadeIn                   share of the life over which a particle appears
//   additive                 true: adds light
#pragma once

#include <memory>

#include "engine/base/Value.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     // particles stay where they were emitted in the world; the default
        Grouped,  // they move with the emitter
    };

    // Null when the description is empty or its picture is missing. `folder` ends with a slash.
    static ParticleSystem* create(const Value& description, const std::string& folder);
    ParticleSystem(const Value& description, Texture* texture);
    ~ParticleSystem() override;

    void setPositionType(PositionType type) { positionType_ = type; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    void restart();
    // Emits no more; the particles live out their time.
    void stopEmitting();

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    struct Emitter;

    std::unique_ptr<Emitter> emitter_;  // none while nothing is drawn
    RefPtr<Texture> texture_;
    PositionType positionType_ = PositionType::Free;
    float duration_;
    float longestLife_;
    float elapsed_ = 0;
    std::optional<float> stoppedAt_;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
