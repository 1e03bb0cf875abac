#pragma once

#include <functional>

#include "engine/Engine.h"

// The black iris of a scene change: it closes over the old scene and opens over the new one, then removes itself.
class VignetteSprite : public engine::Sprite {
public:
    // Never null: without its picture or shader the change keeps its timing and callbacks.
    static VignetteSprite* create(float width, float height);

    // Closes and runs `done`; without `done`, opens after `delay` and tells the running scene that the change is over.
    void SetStageShadow(std::function<void()> done, float delay);
};
