// The directions that follow from a cell's gravity.
#pragma once

#include "Classes/board/BoardTypes.h"

// Where pieces come from: straight on, and sliding in from either side.
struct Upstream {
    eGM_DIR straight = DIR_NONE;
    eGM_DIR left = DIR_NONE;
    eGM_DIR right = DIR_NONE;
};

// No direction at all for a value that is no gravity.
constexpr Upstream UpstreamOf(int gravity) {
    constexpr Upstream kUpstream[GRAVITY_COUNT] = {
        {DIR_UP, DIR_UP_LEFT, DIR_UP_RIGHT},
        {DIR_DOWN, DIR_DOWN_RIGHT, DIR_DOWN_LEFT},
        {DIR_LEFT, DIR_DOWN_LEFT, DIR_UP_LEFT},
        {DIR_RIGHT, DIR_UP_RIGHT, DIR_DOWN_RIGHT},
    };
    return gravity >= 0 && gravity < GRAVITY_COUNT ? kUpstream[gravity] : Upstream{};
}
