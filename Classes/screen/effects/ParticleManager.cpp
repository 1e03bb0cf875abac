/*
 * Parses a particle file on its first request and answers later ones from a map; AddPlistData
 * reads afresh each time.
 */
#include "Classes/screen/effects/ParticleManager.h"

const engine::Value& ParticleManager::GetPlistData(const std::string& name) {
    if (!m_mapPlist.contains(name)) AddPlistData(name);
    return m_mapPlist.at(name);
}

void ParticleManager::AddPlistData(const std::string& name) {
    m_mapPlist[name] = engine::Value::loadPropertyList(name);
}
