// The random choice of one cell, as dolphins and the bonus time make it.
#pragma once

#include <cstdlib>

#include "Classes/board/BoardTypes.h"

// Null, without a draw of the generator, when there is nothing to choose from.
inline Board* PickCell(const BoardList& candidates) {
    return candidates.empty() ? nullptr : candidates[std::rand() % candidates.size()];
}
