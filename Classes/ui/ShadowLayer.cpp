/*
 * Keeps a light radius pulsing over time and hands it, with the light's position and the layer's
 * colour, to a shader that draws the sheet. Update works out the radius, and draw sends the
 * uniforms afresh each time, so a reloaded program needs no other setup. Positions and sizes are
 * set in layout units and scaled to pixels on the way.
 */
#include "Classes/ui/ShadowLayer.h"

#include "Classes/core/GameConst.h"
#include "Classes/meta/services/FireBaseMgr.h"

namespace {

constexpr int kOpacity = 220;
constexpr float kFirstLightSize = 25;
constexpr float kPulseUnits = 2;
constexpr float kPulseRadiansPerSecond = 2;

}  // namespace

ShadowLayer::ShadowLayer()
    : _rendererListener(listenToEvent(engine::kEventRendererRecreated, [this] { LoadShadowLayerShader(); })) {
    initWithColor();
}

// A colour layer of the engine cannot fail to be set up.
bool ShadowLayer::initWithColor() {
    setColor(engine::kBlack);
    setOpacity(kOpacity);
    setContentSize(GameConst::s_WinSize);
    _lightSize = kFirstLightSize;
    LoadShadowLayerShader();
    scheduleUpdate();
    return true;
}

// Runs at construction and again whenever the renderer is recreated. The pulse restarts from its
// middle radius. If loading fails, draw skips the uniforms.
void ShadowLayer::LoadShadowLayerShader() {
    _pulseTime = 0;
    _lightShaderProgram = engine::ShaderProgram::load("shaders/shadow.vert", "shaders/shadow.frag");
    setProgram(_lightShaderProgram);
    if (_lightShaderProgram) {
        setShaderLightSize(_lightSize);
    } else if (FireBaseMgr::s_pFireBaseMgr) {
        FireBaseMgr::s_pFireBaseMgr->FirebaseLogEvent_Exception("LoadShadowLayerShader _lightShaderProgram = NULL");
    }
}

void ShadowLayer::setShaderLightSize(float radius) {
    _shaderLightSize = radius * GameConst::s_fScaleFactorX;
}

void ShadowLayer::update(float seconds) {
    if (!isVisible() || _lightSize == 0) return;
    // With a light size of 25 the radius swings between 23 and 27 units, once in about 3.1
    // seconds.
    setShaderLightSize(_lightSize + kPulseUnits * std::sin(kPulseRadiansPerSecond * _pulseTime));
    _pulseTime += seconds;
}

void ShadowLayer::draw(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Color color) {
    if (_lightShaderProgram) {
        _shaderPosition = {_lightPosition.x * GameConst::s_fScaleFactorX,
                           _lightPosition.y * GameConst::s_fScaleFactorY};
        _lightShaderProgram->setUniform("position", _shaderPosition);
        _lightShaderProgram->setUniform("lightSize", _shaderLightSize);
        _lightShaderProgram->setUniform("color", color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    }
    ColorLayer::draw(renderer, toWorld, color);
}
