#pragma once

#include <array>
#include <cstdint>

#include "engine/Engine.h"

// Jitters a node by smooth noise without touching its position: fully for half the time, then less and less.
class Shake : public engine::IntervalAction {
public:
    static Shake* create(float duration, float speed, float magnitude);
    Shake(float duration, float speed, float magnitude) { initWithDuration(duration, speed, magnitude); }
    void initWithDuration(float duration, float speed, float magnitude);
    Shake* clone() const { return create(duration(), m_fSpeed, m_fMagnitude); }

    void update(float t) override;

    // Two-dimensional simplex noise, from about -1 to 1.
    static float noise(float x, float y);

    // The tables of the noise: the usual permutation of gradient noise twice over, so that no index wraps; the edges of
    // a cube seen from above; the factors that skew the plane onto the simplex grid and back.
    static const std::array<std::uint8_t, 512> perm;
    static const engine::Vec2 grad3[12];
    static const float F2;
    static const float G2;

private:
    void onStart() override;
    void onStop(engine::Node& node) override { node.clearAdditionalTransform(); }

    float m_fSpeed = 0;      // Noise units travelled over the whole duration.
    float m_fMagnitude = 0;  // The largest offset.
    float m_fSeed = 0;
};
