#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

// The black iris of a scene change: it closes over the old scene and opens over the new one, then removes itself.
class VignetteSprite : public engine::Sprite {
public:
    // Never null: without its picture or shader the change keeps its timing and callbacks.
    static VignetteSprite* create(float width, float height);
    VignetteSprite(float width, float height);

    // Closes and runs `done`; without `done`, opens after `delay` and tells the running scene that the change is over.
    void SetStageShadow(std::function<void()> done, float delay);

    void setRadius(float radius);
    float GetRadius() const { return _radius; }
    void setResolution(float scale);

private:
    bool initWithFile(const std::string& file, float width, float height);
    void LoadVignetteShader();
    engine::ActionPtr TweenRadius(float seconds, float from, float to);
    // Every tween of this sprite is of its radius, whatever it is called.
    void updateTweenAction(float value, const std::string& /*key*/) { setRadius(value); }
    static void EndStageShadow();

    engine::RefPtr<engine::ShaderProgram> _program;
    int _rendererListener;
    engine::Vec2 _resolution;  // Pixels.
    float _radius = 0;
    bool _shaderLoaded = false;
};
