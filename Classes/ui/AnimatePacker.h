#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/ui/Singleton.h"
#include "engine/Engine.h"

// Loads the XML animation lists into the engine's caches, hands out their animations by name, and unloads exactly what
// a list loaded. Reached through Singleton<AnimatePacker>::Get().
class AnimatePacker {
public:
    void loadAnimations(const std::string& xmlPath);
    void freeAnimations(const std::string& xmlPath);

    // Null when no loaded list has the name.
    engine::IntervalAction* getAnimate(const std::string& name);
};
