#pragma once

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

private:
    void onStart() override;
    void onStop(engine::Node& node) override { node.clearAdditionalTransform(); }

    float m_fSpeed = 0;      // Noise units travelled over the whole duration.
    float m_fMagnitude = 0;  // The largest offset.
    float m_fSeed = 0;
};
