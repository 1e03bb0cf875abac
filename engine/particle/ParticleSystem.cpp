/*
 * Emits, moves and draws small textured quads for one scene node. The constructor builds the
 * Emitter only when the platform has a renderer; without one the node still keeps its time and can
 * still remove itself when finished. Each update advances the elapsed time, emits as many
 * particles as are due by then, moves them all and drops the expired ones, and draw reads what is
 * left. Emission rests on elapsed_, stoppedAt_ and the emitter's running count, which restart sets
 * back together.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Not the engine's generator: what is drawn must not change what an undrawn game draws from that.
Random chance;

// A mean and a spread read from a pair of keys: speed 100 with speedVariance 20 picks between 80
// and 120. Without the second key the variance is 0.
struct Varying {
    Varying(const Value& description, const std::string& key, float fallback = 0)
        : mean(description[key].number(fallback)), variance(description[key + "Variance"].number()) {}
    float pick() const { return mean + chance.between(-variance, variance); }

    float mean;
    float variance;
};

struct Particle {
    Vec2 origin;  // the emitter's place in the world when the particle left it
    Vec2 position;
    Vec2 velocity;
    float age = 0, life = 0;
    float startSize = 0, endSize = 0;
    float rotation = 0, spin = 0;
    Color tint;
};

}  // namespace

struct ParticleSystem::Emitter {
    explicit Emitter(const Value& d)
        : life(d, "life", 1),
          x(d, "x"),
          y(d, "y"),
          radius(d, "radius"),
          angle(d, "angle"),
          speed(d, "speed"),
          startSize(d, "startSize", 8),
          endSize(d, "endSize", -1),
          rotation(d, "rotation"),
          spin(d, "spin"),
          gravity(d["gravityX"].number(), d["gravityY"].number()),
          count(d["count"].number(1)),
          drag(d["drag"].number()),
          fadeIn(d["fadeIn"].number()),
          startColor(d["startColor"].color()),
          endColor(d["endColor"].color(startColor)),
          alignToMotion(d["alignToMotion"].number() != 0),
          additive(d["additive"].number() != 0) {
        for (const Value& color : d["colors"].items()) tints.push_back(color.color());
    }

    // How many particles have left by a time.
    int dueBy(float time, float duration) const {
        // Keeping count particles alive takes count / life of them a second: with count 30 and
        // life 2, 15 have left after one second. The floor keeps a zero life from dividing by
        // zero.
        if (duration < 0) return static_cast<int>(std::ceil(time * count / std::max(life.mean, 0.01f)));
        // A duration of 0 takes the first branch at once, so everything leaves together and
        // nothing is divided by 0. With count 10 and duration 2, ceil(2.5) = 3 have left after
        // half a second.
        return static_cast<int>(time >= duration ? count : std::ceil(count * time / duration));
    }

    void emit(Vec2 origin) {
        // One picked direction serves both the radius offset and the velocity, so particles fly
        // straight out from the starting point.
        const Vec2 direction = Vec2::fromAngle(toRadians(angle.pick()));
        Particle& particle = particles.emplace_back();
        particle.origin = origin;
        particle.position = Vec2{x.pick(), y.pick()} + direction * radius.pick();
        particle.velocity = direction * speed.pick();
        // Must stay above zero, as colorOf and draw divide the age by it.
        particle.life = std::max(life.pick(), 0.01f);
        particle.startSize = std::max(startSize.pick(), 0.f);
        // The described mean, not a pick, tells whether there is an end size; without one the
        // particle keeps its own picked start size.
        particle.endSize = endSize.mean < 0 ? particle.startSize : std::max(endSize.pick(), 0.f);
        particle.rotation = rotation.pick();
        particle.spin = spin.pick();
        if (!tints.empty()) particle.tint = tints[static_cast<std::size_t>(chance.between(0, 1024)) % tints.size()];
    }

    void move(float seconds) {
        // Exponential decay gives the same slowdown however the time is cut into frames; a drag of
        // 1 keeps about 37% of the speed after a second.
        const float kept = std::exp(-drag * seconds);
        for (Particle& particle : particles) {
            particle.age += seconds;
            particle.velocity = particle.velocity * kept + gravity * seconds;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
        }
        // Expired particles go before anything is drawn, which keeps age / life below 1 in draw
        // and colorOf.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }

    Color colorOf(const Particle& particle) const {
        const float t = particle.age / particle.life;
        Color color = blend(startColor, endColor, t) * particle.tint;
        // With fadeIn 0 this is never entered, so there is no division by zero. With fadeIn 0.2, a
        // particle at t 0.1 has half its alpha.
        if (t < fadeIn) color.a = static_cast<std::uint8_t>(color.a * t / fadeIn);
        return color;
    }

    Varying life, x, y, radius, angle, speed, startSize, endSize, rotation, spin;
    Vec2 gravity;
    float count, drag, fadeIn;
    // startColor has to be declared first: members are initialised in this order, and endColor
    // falls back on it.
    Color startColor, endColor;
    bool alignToMotion, additive;
    std::vector<Color> tints;
    std::vector<Particle> particles;
    int emitted = 0;
};

ParticleSystem* ParticleSystem::create(const Value& description, const std::string& folder) {
    Texture* texture = description.empty() ? nullptr : textures().load(folder + description["texture"].text());
    return texture ? engine::create<ParticleSystem>(description, texture) : nullptr;
}

// The longest life is read here because there may be no Emitter to ask; its default of 1 has to
// match the Emitter's.
ParticleSystem::ParticleSystem(const Value& description, Texture* texture)
    : texture_(texture),
      duration_(description["duration"].number()),
      longestLife_(description["life"].number(1) + description["lifeVariance"].number()) {
    if (runtime().platform.renderer) emitter_ = std::make_unique<Emitter>(description);
    restart();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::restart() {
    elapsed_ = 0;
    stoppedAt_ = duration_ < 0 ? std::nullopt : std::optional(duration_);
    if (!emitter_) return;
    emitter_->particles.clear();
    emitter_->emitted = 0;
}

void ParticleSystem::stopEmitting() {
    // Keeps the earlier time, so a call after emission has ended changes nothing: with duration 2
    // and a call at 5, it stays 2.
    stoppedAt_ = std::min(elapsed_, stoppedAt_.value_or(elapsed_));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    elapsed_ += seconds;
    if (emitter_) {
        // Capping the time at the stop freezes the due count: count 10 over 2 seconds, stopped
        // after 1, stays at 5.
        const int due = emitter_->dueBy(std::min(elapsed_, stoppedAt_.value_or(elapsed_)), duration_);
        for (const Vec2 origin = worldPosition(); emitter_->emitted < due; ++emitter_->emitted) emitter_->emit(origin);
        emitter_->move(seconds);
    }
    // An endless emitter has no stop time, so it is removed only after stopEmitting, once the
    // longest life has passed.
    if (removeWhenFinished_ && stoppedAt_ && elapsed_ >= *stoppedAt_ + longestLife_) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (!emitter_) return;
    const float aspect = texture_->contentSize().height / texture_->contentSize().width;
    for (const Particle& particle : emitter_->particles) {
        Transform space = toWorld;
        // Only the translation is replaced by the place of emission; the node's present rotation
        // and scale still apply to free particles.
        if (positionType_ == PositionType::Free) {
            space.tx = particle.origin.x;
            space.ty = particle.origin.y;
        }
        const float width = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
        // The motion angle runs counter-clockwise and the described rotation clockwise, hence the
        // subtraction.
        const float turn = (emitter_->alignToMotion ? particle.velocity.angle() : 0) - toRadians(particle.rotation);
        const Transform placed = space * Transform::from(particle.position, turn, {width, width * aspect});
        const Color tint = premultiplied(emitter_->colorOf(particle) * color, emitter_->additive);
        renderer.draw({texture_.get()}, makeQuad(placed, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, tint));
    }
}

}  // namespace engine
