// One move on a small board: what it leaves before anything falls, and what it scores.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "tests/support/PictureGame.h"

struct MoveCase {
    const char* name;
    const char* before;
    PT from;
    PT to;
    const char* after;
    int score;
};

inline void ExpectMoves(std::span<const MoveCase> cases) {
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(move.name);
        PictureGame game({.cells = move.before});
        game.SwapUntilDrop(move.from, move.to);
        EXPECT_EQ(game.Cells(), Picture(move.after));
        EXPECT_EQ(game.Score(), move.score);
    }
}
