#pragma once

#include "engine/Engine.h"

// Darkens the whole screen except a gently pulsing circle of light. Without its shader it is a plain dark layer.
class ShadowLayer : public engine::ColorLayer {
public:
    static ShadowLayer* create() { return engine::create<ShadowLayer>(); }
    ShadowLayer();

    void setLightPosition(engine::Vec2 point) { _lightPosition = point; }
    void setLightPosition(float x, float y) { _lightPosition = {x, y}; }
    // The radius that the pulse swings about; 0 stops the pulse.
    void setLightSize(float radius) { _lightSize = radius; }
    // The radius drawn now; 0 closes the hole.
    void setShaderLightSize(float radius);

    void update(float seconds) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Color color) override;

private:
    bool initWithColor();
    void LoadShadowLayerShader();

    engine::RefPtr<engine::ShaderProgram> _lightShaderProgram;
    engine::Vec2 _lightPosition;
    float _shaderLightSize = 0;  // Pixels.
    float _lightSize = 0;
    int _rendererListener;
    engine::Vec2 _shaderPosition;  // Pixels.
    float _pulseTime = 0;
};
