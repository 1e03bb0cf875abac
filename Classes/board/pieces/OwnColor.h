// Axes and wood each have a colour that no other kind may carry, so that they match only their own kind.
#pragma once

#include <optional>

#include "Classes/board/BoardTypes.h"

// None for every other kind.
constexpr std::optional<int> OwnColor(int kind) {
    if (kind == PIECE_AXE) return COLOR_AXE;
    if (kind == PIECE_WOOD) return COLOR_WOOD;
    return std::nullopt;
}

constexpr bool IsForeignColor(int kind, int color) {
    return (color == COLOR_AXE || color == COLOR_WOOD) && OwnColor(kind) != color;
}
