#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/ui/Singleton.h"
#include "engine/Engine.h"

// One animation of a list.
struct stAnimate {
    std::string name;
    float delay = 0;  // Seconds a frame.
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> frames;
};

// Loads the XML animation lists into the engine's caches, hands out their animations by name, and unloads exactly what
// a list loaded. Reached through Singleton<AnimatePacker>::Get().
class AnimatePacker {
public:
    void loadAnimations(const std::string& xmlPath);
    void freeAnimations(const std::string& xmlPath);

    // Both are null when no loaded list has the name; the sequence first flips the sprite as the list says.
    engine::ActionPtr getAnimate(const std::string& name) const;
    engine::ActionPtr getSequence(const std::string& name) const;

    // A null action ends the list. Null, and logged, for fewer than two actions.
    static engine::ActionPtr createSequence(std::vector<engine::ActionPtr> actions);
    template <class... More>
    static engine::ActionPtr createSequence(engine::ActionPtr first, engine::ActionPtr second, More... more) {
        return createSequence({first, second, more...});
    }

private:
    std::map<std::string, stAnimate> nameToAnimateMap;
    std::map<std::string, std::vector<std::string>> pathToPlistsMap;
    std::map<std::string, std::set<std::string>> pathToNameMap;
};
