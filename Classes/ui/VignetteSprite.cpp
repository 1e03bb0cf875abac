/*
 * Draws a black vignette through a shader whose animated value is the radius, tweened between
 * open, nearly shut and shut. SetStageShadow() starts one of two action sequences, closing when it
 * gets a callback and opening when it does not, and both end by removing the sprite. Each tween
 * step goes through setRadius(), which stores the value and passes it to the shader if one was
 * loaded. When the renderer is recreated, a listener loads the shader again.
 */
#include "Classes/ui/VignetteSprite.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/meta/services/FireBaseMgr.h"

namespace act = engine::act;

namespace {

// Values of the shader's "radius".
constexpr float kOpen = 0.7f;
constexpr float kNearlyShut = -2;
constexpr float kShut = -10;

constexpr float kWideSeconds = 0.4f;    // Between open and nearly shut.
constexpr float kNarrowSeconds = 0.2f;  // Between nearly shut and shut.
constexpr float kBlackSeconds = 0.1f;

}  // namespace

VignetteSprite* VignetteSprite::create(float width, float height) {
    return engine::create<VignetteSprite>(width, height);
}

VignetteSprite::VignetteSprite(float width, float height) {
    initWithFile("bg/bg_vignette.png", width, height);
    // The newly loaded program has none of the earlier uniforms, so both are sent again; the
    // stored radius lets a running tween carry on where it was.
    _rendererListener = listenToEvent(engine::kEventRendererRecreated, [this] {
        LoadVignetteShader();
        setResolution(1);
        setRadius(_radius);
    });
}

bool VignetteSprite::initWithFile(const std::string& file, float width, float height) {
    setImage(file);
    if (!hasImage()) return false;
    texture()->setRepeat(true);
    setTextureRect({0, 0, width, height});
    setColor(engine::kBlack);
    setPosition(GameConst::s_WinCenter);
    LoadVignetteShader();
    return true;
}

void VignetteSprite::LoadVignetteShader() {
    _program = engine::ShaderProgram::load("shaders/vignette.vsh", "shaders/vignette.fsh");
    _shaderLoaded = static_cast<bool>(_program);
    setProgram(_program);
    if (!_shaderLoaded && FireBaseMgr::s_pFireBaseMgr) {
        FireBaseMgr::s_pFireBaseMgr->FirebaseLogEvent_Exception("LoadVignetteShader glprogram = null");
    }
}

void VignetteSprite::SetStageShadow(std::function<void()> done, float delay) {
    setResolution(1);
    // Set before the first action step, so no stale radius shows; when opening, this also keeps
    // the iris shut through the delay.
    setRadius(done ? kOpen : kShut);
    if (done) {
        // The callback runs 0.4 + 0.2 + 0.1 = 0.7 s after the start, with the iris shut, and the
        // sprite is removed only after it.
        runAction(act::sequence(TweenRadius(kWideSeconds, kOpen, kNearlyShut),
                                TweenRadius(kNarrowSeconds, kNearlyShut, kShut), act::delay(kBlackSeconds),
                                act::call(std::move(done)), act::removeSelf()));
    } else {
        runAction(act::sequence(act::delay(delay), TweenRadius(kNarrowSeconds, kShut, kNearlyShut),
                                TweenRadius(kWideSeconds, kNearlyShut, kOpen), act::call(EndStageShadow),
                                act::removeSelf()));
    }
}

engine::ActionPtr VignetteSprite::TweenRadius(float seconds, float from, float to) {
    return act::tween(seconds, from, to, [this](float value) { updateTweenAction(value, "radius"); });
}

void VignetteSprite::setRadius(float radius) {
    _radius = radius;
    // The radius is stored even without a shader, so GetRadius() still follows the tween.
    if (_shaderLoaded) _program->setUniform("radius", _radius);
}

void VignetteSprite::setResolution(float scale) {
    _resolution = {GameConst::s_WinSize.width * scale * GameConst::s_fScaleFactorX,
                   GameConst::s_WinSize.height * scale * GameConst::s_fScaleFactorY};
    if (_shaderLoaded) _program->setUniform("resolution", _resolution);
}

void VignetteSprite::EndStageShadow() {
    KxScene::s_pNowScene->EndChangeShadowScene();
}
