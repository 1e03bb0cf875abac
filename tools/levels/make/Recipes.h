// How the generator puts each mechanic on a board, and which mechanics go together.
#pragma once

#include <span>

#include "tools/levels/make/Draft.h"

namespace levels {

enum Claim : unsigned {
    // No two mechanics of a level share one of these.
    kFlow = 1 << 0,    // decides which way pieces go, or depends on their falling straight down
    kFloor = 1 << 1,   // lies under the pieces
    kPath = 1 << 2,    // moves pieces along a line
    kCargo = 1 << 3,   // its pieces have to travel or gather
    kGrowth = 1 << 4,  // chocolate
    kSequel = 1 << 5,  // makes further stages
    kPeril = 1 << 6,   // can end the level early
    kExclusive = (1 << 7) - 1,

    kAlwaysGoal = 1 << 7,  // makes no sense without its goal
    kFurnishes = 1 << 8,   // is enough to keep a board from being bare
};

struct Recipe {
    Mechanic mechanic;
    const char* name;
    int frequency;
    unsigned claims;
    void (*apply)(Draft&);
    int goal = GOAL_NONE;
    int dolphinTarget = DOLPHIN_TARGET_TIMEBOMB;
};

// In the order in which they are applied.
std::span<const Recipe> recipes();
const Recipe& recipeOf(Mechanic mechanic);

// The recipes that shape the flow of pieces (FlowRecipes.cpp).
void turnGravity(Draft& draft);
void addPortals(Draft& draft);
void addDispensers(Draft& draft);
void addBelts(Draft& draft);
void addRoad(Draft& draft);
void addWater(Draft& draft);

// What a level may have besides its mechanics.
void addGifts(Draft& draft);
void addPlainGoals(Draft& draft, Dice levelDice);

}  // namespace levels
