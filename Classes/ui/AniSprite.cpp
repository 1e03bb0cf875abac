/*
 * Rewrites the sprite's scale each frame from a sine and a cosine, so a lasting size has to go
 * through SetOriScale.
 */
#include "Classes/ui/AniSprite.h"

namespace {

constexpr float kSwell = 0.03f;
constexpr float kRadiansPerSecond = 4;
constexpr float kClockPeriod = 10 * engine::kPi;  // A whole number of breaths.

}  // namespace

AniSprite::AniSprite(const std::string& name, bool fromSheet)
    : Sprite(name, fromSheet ? engine::ImageSource::Sheet : engine::ImageSource::File) {
    scheduleUpdate();
}

void AniSprite::update(float seconds) {
    m_fTime += seconds;
    const float phase = kRadiansPerSecond * m_fTime;
    setScale(m_OriScale.x * (1 + kSwell * (std::sin(phase) + 1)), m_OriScale.y * (1 + kSwell * (std::cos(phase) + 1)));
    // At 4 radians a second the period holds 20 full turns, so the restart barely shows.
    if (m_fTime > kClockPeriod) m_fTime = 0;
}
