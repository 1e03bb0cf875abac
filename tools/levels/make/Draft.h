// A stage in the making, with the tools that the recipes use on it.
#pragma once

#include <bitset>
#include <functional>

#include "tools/levels/format/Layout.h"
#include "tools/levels/make/Dice.h"
#include "tools/levels/make/Outline.h"

namespace levels {

// Thrown when something does not fit the board; the generator then rolls another.
struct Misfit {};

// What all stages of a level share.
struct Theme {
    std::vector<int> palette;  // the colours dealt
    std::vector<int> goalKinds;
    int treasure = PIECE_TREASURE_1;
    int stageCount = 1;
    double effort = 1;  // scales goal counts and strengths; it changes no layout, so that it can be tuned alone
};

struct Spot {
    int cell;
    int tier;  // 1 to 3
};

struct CellRange {
    int fewest, most;
};

class Draft {
public:
    Draft(const Outline& outline, const Theme& theme, int index, unsigned seed)
        : outline(outline), theme(theme), index(index), dice(seed) {}

    // Plain floor with a plain piece, which nothing else has a claim on.
    bool isFree(int cell) const;
    // A motif whose cells mostly suit, without the rest.
    std::vector<Spot> motif(CellRange size, const std::function<bool(int)>& suits);
    std::vector<Spot> freeMotif(CellRange size);
    // One that leaves room to play and most inlets open, for what stands in the pieces' way.
    std::vector<Spot> blockingMotif(CellRange size);
    bool leavesRoom(const std::vector<Spot>& blocked) const;

    // A count at the level's effort; at least 1.
    int scaled(double usual) const;
    int strength(int tier, int most) const { return std::min(scaled(0.3 + 0.55 * tier), most); }
    void setPanel(int cell, int panel, int strength = 0);
    void setPiece(int cell, int kind);
    // Lets the kind appear, in some lanes or from the stage's dispensers.
    void spawn(int kind, SpawnRule rule);

    bool wants(int goalKind) const;
    // Adds the goal if the level wants its kind; without a count, all that the board holds.
    void offerGoal(int kind, int count = 0, int sub = kPlainGoalSub);

    const Outline& outline;
    const Theme& theme;
    const int index;
    Dice dice;
    Stage stage;
    std::bitset<kCellCount> reserved;

private:
    std::vector<Spot> findMotif(CellRange size, const std::function<bool(int)>& suits, bool blocks);
};

}  // namespace levels
