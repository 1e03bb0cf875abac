#pragma once

#include <string>

#include "engine/Engine.h"

// A sprite that breathes: each axis swells up to 6 % above its base scale, a quarter period apart.
class AniSprite : public engine::Sprite {
public:
    AniSprite(const std::string& name, bool fromSheet);

    void SetOriScale(float x, float y) { m_OriScale = {x, y}; }
    void update(float seconds) override;

private:
    engine::Vec2 m_OriScale{1, 1};
    float m_fTime = 0;
};
