// One move on a small board: what it leaves before anything falls, and what it scores.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <span>
#include <thread>

#include "Classes/core/KxSound.h"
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

// The sound effects that the game plays.
struct HeardEffects : engine::Audio {
    void playEffect(const std::string& file) override { heard.insert(file); }
    bool Heard(const std::string& name) const { return heard.contains("sound_ogg/" + name + ".ogg"); }
    std::set<std::string> heard;
};

// The game plays its effects once a worker has loaded them, and not in the first moments after it starts.
inline void WaitForSounds(PictureGame& game) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!KxSound::s_pKxSound->IsPreLoaded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    game.Driver().seconds(0.2f);
}
