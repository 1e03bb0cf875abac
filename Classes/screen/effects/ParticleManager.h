// A scene's cache of parsed particle files, so that starting an effect reads nothing.
#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

class ParticleManager {
public:
    // Reads the file on first use. One that cannot be read is cached as an empty description.
    const engine::Value& GetPlistData(const std::string& name);
    void AddPlistData(const std::string& name);

private:
    std::map<std::string, engine::Value> m_mapPlist;
};
