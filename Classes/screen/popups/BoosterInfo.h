#pragma once

// How the popups present and price the six boosters.

#include <array>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/Boosters.h"
#include "Classes/core/TextIds.h"

struct BoosterInfo {
    eSHORT_TEXT title;
    eLONG_TEXT description;
    int price;  // Coins for kBoostersPerPurchase.
    // A level-start booster is shown as the piece it places.
    ePIECE_TYPE piece = PIECE_NONE;
    ePIECE_COLOR colour = COLOR_NONE;
};

// By eBOOSTER.
inline constexpr std::array<BoosterInfo, BOOSTER_COUNT> kBoosterInfo = {{
    {TEXT_HAMMER, LONG_TEXT_HAMMER, 1200},
    {TEXT_CROSS_BOMB, LONG_TEXT_CROSS_BOMB, 2000},
    {TEXT_LIGHTNING, LONG_TEXT_LIGHTNING, 3000},
    {TEXT_LINE, LONG_TEXT_LINE, 500, PIECE_VERTICAL, COLOR_BLUE},
    {TEXT_BOMB, LONG_TEXT_BOMB, 700, PIECE_BOMB, COLOR_BLUE},
    {TEXT_RAINBOW, LONG_TEXT_RAINBOW, 900, PIECE_RAINBOW, COLOR_NONE},
}};
