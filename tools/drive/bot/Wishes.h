// The bot's taste: what it is worth, in one position, to hit each panel and piece and to own each special piece. The
// unit is one plain piece destroyed far from anything that matters.
#pragma once

#include "tools/drive/bot/Position.h"

namespace drive {

class Wishes {
public:
    explicit Wishes(const Position& position);

    float goal(int kind, int sub = kPlainGoalSub) const;
    float panelHit(const SeenCell& cell) const;
    float shadeLayer(const SeenCell& cell) const;
    // For being rid of the piece, apart from where it lies and what it sets off.
    float destroyed(SeenPiece piece) const;
    // For having a special piece on the board; 0 for any other kind.
    float owned(int kind) const;
    // For merging two kinds, apart from what that hits.
    float merged(int first, int second) const;
    // For stirring the pieces at a cell: more near what is wanted, where new matches are of use.
    float stirred(int cell) const { return stir_[cell]; }
    // The most that one hit on the cell gives.
    float target(const SeenCell& cell) const;

private:
    float special(int effect) const { return goal(GOAL_SPECIAL, effect + 1); }

    const Position& position_;
    std::array<float, kMaxGoals> goalWorth_{};
    std::array<float, PIECE_TYPE_COUNT> owned_{};
    std::array<float, kCellCount> stir_{};
};

}  // namespace drive
