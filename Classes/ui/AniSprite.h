#pragma once

#include <string>

#include "engine/Engine.h"

// A sprite that breathes: each axis swells up to 6 % above its base scale, a quarter period apart.
class AniSprite : public engine::Sprite {
public:
    AniSprite(const std::string& name, bool fromSheet);

    void SetOriScale(float x, float y);
};
