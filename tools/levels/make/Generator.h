// Makes a level to its outline: rolls boards, and adjusts each until the bot wins it as often as planned with a
// sensible number of moves.
#pragma once

#include <map>
#include <optional>

#include "tools/levels/play/Table.h"

namespace levels {

struct Roll {
    unsigned seed = 0;
    double effort = 1;
    int colors = 5;
    bool simpler = false;  // without the outline's last mechanic, when no board has room for all
};

// A sound level whose moves and star scores are yet to be tuned; nothing when the roll does not work out.
std::optional<Level> compose(int number, const Roll& roll);

// Whether two levels would feel the same one after the other: they open on one shape, or have the same goals.
bool areAlike(const Level& a, const Level& b);

// A tuned level that is not like its neighbours among the others, and has a board of its own. Throws when no roll gives
// one.
Level generate(Table& table, int number, const std::map<int, Level>& others, int plays);

}  // namespace levels
