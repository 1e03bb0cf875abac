// The level files in assets/levels/: N.json, and N_1.json to N_3.json for further stages, in folders of a hundred.
#pragma once

#include <map>

#include "tools/levels/format/Stage.h"
#include "tools/pack/frame/Files.h"

namespace pack {

fs::path stageSource(const fs::path& assets, int level, int stage);

// The stage files of each level, in order. Throws for a file whose name is no level's.
std::map<int, std::vector<fs::path>> listLevelSources(const fs::path& assets);

// Throws for a file that is malformed and for a level that is not sound.
levels::Level readLevel(const std::vector<fs::path>& files);
levels::Level loadLevel(const fs::path& assets, int number);
void saveLevel(const fs::path& assets, int number, const levels::Level& level);

// The package's name and bytes for a stage.
std::string packedName(int level, int stage);
std::string packedBytes(const levels::Stage& stage);

}  // namespace pack
