// The plan of the campaign: where each mechanic first appears, which levels are made by hand or marked hard, and how
// often the bot should win each.
#pragma once

#include <vector>

#include "Classes/core/DataMgr.h"

namespace levels {

enum class Mechanic {
    Shade,
    Waffle,
    Treasure,
    Frost,
    Cookie,
    Cage,
    Hidden,
    Stages,
    Chocolate,
    Portal,
    Lock,
    Gold,
    Spiral,
    Gravity,
    Cake,
    Belt,
    Bottle,
    Lamp,
    Key,
    TimeBomb,
    Road,
    ColorFrame,
    Monkey,
    Factory,
    Chameleon,
    Dispenser,
    Axe,
    Curtain,
    Frog,
    Mystery,
    Gate,
    Changer,
    Popcorn,
    Ghost,
};

struct Introduction {
    int level;
    Mechanic mechanic;
};

// Levels 1 to 7 teach the swap, the special pieces and merging; 12, 15 and 20 teach the boosters.
inline constexpr Introduction kIntroductions[] = {
    {8, Mechanic::Shade},       {13, Mechanic::Waffle},      {18, Mechanic::Treasure}, {23, Mechanic::Frost},
    {28, Mechanic::Cookie},     {35, Mechanic::Cage},        {41, Mechanic::Hidden},   {47, Mechanic::Stages},
    {54, Mechanic::Chocolate},  {61, Mechanic::Portal},      {68, Mechanic::Lock},     {75, Mechanic::Gold},
    {83, Mechanic::Spiral},     {91, Mechanic::Gravity},     {98, Mechanic::Cake},     {106, Mechanic::Belt},
    {114, Mechanic::Bottle},    {121, Mechanic::Lamp},       {129, Mechanic::Key},     {137, Mechanic::TimeBomb},
    {146, Mechanic::Road},      {154, Mechanic::ColorFrame}, {161, Mechanic::Monkey},  {170, Mechanic::Factory},
    {178, Mechanic::Chameleon}, {186, Mechanic::Dispenser},  {194, Mechanic::Axe},     {201, Mechanic::Curtain},
    {211, Mechanic::Frog},      {221, Mechanic::Mystery},    {231, Mechanic::Gate},    {241, Mechanic::Changer},
    {251, Mechanic::Popcorn},   {261, Mechanic::Ghost},
};

inline constexpr int kLastGentleLevel = 10;
inline constexpr int kLastOpeningLevel = 30;
inline constexpr int kFirstChainLevel = 9001;
inline constexpr int kLastChainLevel = 9288;
inline constexpr int kChainLength = 6;

// The campaign and then the chain levels.
std::vector<int> allLevels();
constexpr bool isChainLevel(int level) {
    return level >= kFirstChainLevel;
}
int introducedAt(Mechanic mechanic);
// The generator leaves these alone.
bool isHandMade(int level);
bool isHard(int level);
// The share of its plays that the bot should win in level mode 0.
double targetWinRate(int level);

}  // namespace levels
