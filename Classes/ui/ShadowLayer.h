#pragma once

#include "engine/Engine.h"

// Darkens the whole screen except a gently pulsing circle of light.
class ShadowLayer : public engine::ColorLayer {
public:
    static ShadowLayer* create();
    ShadowLayer();

    void setLightPosition(engine::Vec2 point);
    void setLightPosition(float x, float y);
    void setLightSize(float radius);        // The radius the pulse swings about; 0 stops the pulse.
    void setShaderLightSize(float radius);  // The radius drawn now; 0 closes the hole.
};
