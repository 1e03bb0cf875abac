// What each generated level is about. The outlines are drawn up in one pass over the campaign, so that mechanics and
// goals take turns, and a new mechanic is practised in the levels after its lesson.
#pragma once

#include <vector>

#include "Classes/match/MatchTypes.h"
#include "tools/levels/Plan.h"

namespace levels {

struct Outline {
    bool has(Mechanic mechanic) const;

    int number = 0;
    int experience = 0;  // the campaign level that its player has reached
    int leadGoal = GOAL_NONE;
    int barredGoal = GOAL_NONE;  // the level before has it as its lead
    std::vector<Mechanic> mechanics;
};

const Outline& outlineOf(int level);

}  // namespace levels
