// The rules that a level must keep to be playable and winnable. The game survives a file that breaks them; the packer
// does not let one ship.
#pragma once

#include <optional>
#include <string>

#include "tools/levels/format/Stage.h"

namespace levels {

// The first rule that the level breaks, in words.
std::optional<std::string> findFault(const Level& level);

// The units of a goal that the stage holds from the start.
int supplyOf(const Stage& stage, Goal goal);

}  // namespace levels
