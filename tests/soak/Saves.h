// Saves from which a soak starts.
#pragma once

#include "tools/drive/Driver.h"

namespace soak {

struct Wealth {
    int coins = 0;
    int bankCoins = 0;
    int boosters = 0;  // of each kind
    int seasonStars = 0;
};

// Leaves in the data folder the save of a player who has cleared that many levels. No other game may be running.
void writeSave(const drive::Options& options, int clearedLevels, Wealth wealth = {});

}  // namespace soak
