/*
 * Computes the path as if it ran along the x axis, with a sine as its height, then turns it to the
 * direction of the offset and adds the start position.
 */
#include "Classes/ui/SineMoveBy.h"

SineMoveBy* SineMoveBy::create(float duration, float waves, float amplitude, engine::Vec2 offset) {
    return engine::create<SineMoveBy>(duration, waves, amplitude, offset);
}

SineMoveBy::SineMoveBy(float duration, float waves, float amplitude, engine::Vec2 offset) {
    initWithDuration(duration, waves, amplitude, offset);
}

void SineMoveBy::initWithDuration(float duration, float waves, float amplitude, engine::Vec2 offset) {
    setDuration(duration);
    m_fWaves = waves;
    m_fAmplitude = amplitude;
    m_Delta = offset;
    m_fAngle = offset.angle();
    m_fLength = offset.length();
    m_fFrequency = 2 * engine::kPi * waves;
}

engine::Vec2 SineMoveBy::rotate(engine::Vec2 point, float angle, engine::Vec2 centre) {
    return engine::Transform::from(centre, angle).apply(point - centre);
}

void SineMoveBy::onStart() {
    CarriedMove::onStart();
    m_StartPos = target()->position();
}

// With one wave, amplitude 10 and offset (100, 0), a quarter of the way gives (25, 10) from the
// start. The sway is back at zero at the end only if twice the number of waves is whole.
engine::Vec2 SineMoveBy::GetPointAt(float t) const {
    return m_StartPos + rotate({m_fLength * t, m_fAmplitude * std::sin(m_fFrequency * t)}, m_fAngle, {});
}
