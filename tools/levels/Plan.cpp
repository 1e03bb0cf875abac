/*
 * Derives from a level's number alone whether it is made by hand, whether it is hard and how often
 * the bot should win it. Nothing is stored: the answers come from constants and the introduction
 * table, and targetWinRate tries the other rules in order, so a change to the table moves the win
 * rates too.
 */
#include "tools/levels/Plan.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

constexpr int kLevelsPerEpisode = 20;
constexpr int kHardOpeningLevels[] = {19, 25, 30};
constexpr int kHardPlacesInEpisode[] = {7, 13, 0};  // 0: the episode's last level

constexpr double kGentleRate = 0.99;
constexpr double kIntroductionRate = 0.92;
constexpr double kOpeningRate = 0.83;
constexpr double kFirstOrdinaryRate = 0.72, kLastOrdinaryRate = 0.50;
constexpr double kFirstHardRate = 0.25, kLastHardRate = 0.20;
constexpr double kBreatherBonus = 0.07;  // on the level after a hard one
constexpr double kChainRates[kChainLength] = {0.75, 0.70, 0.64, 0.58, 0.53, 0.48};

bool introducesMechanic(int level) {
    return std::ranges::count(kIntroductions, level, &Introduction::level) > 0;
}

}  // namespace

std::vector<int> allLevels() {
    std::vector<int> numbers;
    for (int level = 1; level <= kLastLevel; ++level) numbers.push_back(level);
    for (int level = kFirstChainLevel; level <= kLastChainLevel; ++level) numbers.push_back(level);
    return numbers;
}

int introducedAt(Mechanic mechanic) {
    // The match is dereferenced unchecked, so each mechanic needs a row in kIntroductions.
    return std::ranges::find(kIntroductions, mechanic, &Introduction::mechanic)->level;
}

bool isHandMade(int level) {
    return level <= kLastOpeningLevel || introducesMechanic(level);
}

bool isHard(int level) {
    if (level <= kLastOpeningLevel) return std::ranges::count(kHardOpeningLevels, level) > 0;
    // Level 47 has place 7 in its episode but introduces a mechanic, and 107 follows the
    // introduction at 106, so neither is hard.
    return !isChainLevel(level) && !introducesMechanic(level) && !introducesMechanic(level - 1) &&
           std::ranges::count(kHardPlacesInEpisode, level % kLevelsPerEpisode) > 0;
}

double targetWinRate(int level) {
    // The rates repeat every six levels: 9001 gets 0.75, 9006 gets 0.48 and 9007 gets 0.75 again.
    if (isChainLevel(level)) return kChainRates[(level - kFirstChainLevel) % kChainLength];
    if (level <= kLastGentleLevel) return kGentleRate;
    // The root moves the rates fastest early on: a quarter of the way through the campaign,
    // progress is already 0.5.
    const double progress = std::sqrt(static_cast<double>(level) / kLastLevel);
    if (isHard(level)) return std::lerp(kFirstHardRate, kLastHardRate, progress);
    if (introducesMechanic(level)) return kIntroductionRate;
    if (isHandMade(level)) return kOpeningRate;
    return std::lerp(kFirstOrdinaryRate, kLastOrdinaryRate, progress) + (isHard(level - 1) ? kBreatherBonus : 0);
}

}  // namespace levels
