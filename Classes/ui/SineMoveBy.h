#pragma once

#include "Classes/ui/CarriedMove.h"

// Moves a node by an offset while it sways across its way, first to the left.
class SineMoveBy : public CarriedMove {
public:
    static SineMoveBy* create(float duration, float waves, float amplitude, engine::Vec2 offset);
    SineMoveBy(float duration, float waves, float amplitude, engine::Vec2 offset);
    void initWithDuration(float duration, float waves, float amplitude, engine::Vec2 offset);

    SineMoveBy* clone() const { return create(duration(), m_fWaves, m_fAmplitude, m_Delta); }
    SineMoveBy* reverse() const { return create(duration(), m_fWaves, m_fAmplitude, -m_Delta); }

    // Counter-clockwise, in radians.
    static engine::Vec2 rotate(engine::Vec2 point, float angle, engine::Vec2 centre);

private:
    void onStart() override;
    engine::Vec2 GetPointAt(float t) const override;

    float m_fWaves = 0;
    float m_fAmplitude = 0;
    float m_fAngle = 0;
    engine::Vec2 m_Delta;
    engine::Vec2 m_StartPos;
    float m_fFrequency = 0;
    float m_fLength = 0;
};
