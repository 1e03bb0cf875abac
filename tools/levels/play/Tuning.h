// Setting a level's moves and star scores from the bot's plays, and rating the result on other seeds.
#pragma once

#include <optional>

#include "tools/levels/play/Table.h"

namespace levels {

// Plays with ample moves. As the bot ignores the moves left, they tell how it would fare with any smaller number.
class Trial {
public:
    Trial(Table& table, int number, const Level& level, int ampleMoves);

    void playUpTo(int plays);
    // The moves with which the share of plays won comes nearest to `winRate`; nothing when none comes near.
    std::optional<int> movesFor(double winRate) const;
    double winRateWith(int moves) const;
    // The share of plays lost to something other than the moves.
    double mishapRate() const;
    double shufflesPerPlay() const;
    // Whether a play ended because no shuffle gave a move.
    bool hasDeadEnd() const;

    // The level with these moves, and with the star scores that the plays won with them suggest.
    Level tuned(int moves) const;

private:
    Table& table_;
    int number_;
    Level level_;
    int ampleMoves_;
    std::vector<PlayResult> plays_;  // by seed
};

struct Rating {
    int plays = 0, wins = 0, threeStars = 0;
};

// Plays the level that the table holds as it stands, on seeds that no trial uses.
Rating rate(Table& table, int number, int plays, int mode);

}  // namespace levels
