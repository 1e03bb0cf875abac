// The rules by which a stage lets obstacle and collectable pieces appear, and the counters it keeps for them.
#pragma once

#include <array>
#include <numeric>

#include "Classes/board/BoardTypes.h"

// A stage's spawn masks, in the order of the level file. Each says in which lanes its pieces may appear.
enum eSPAWN_MASK : int {
    SPAWN_MASK_DEFAULT = 0,
    SPAWN_MASK_TREASURE,
    SPAWN_MASK_CHAMELEON,
    SPAWN_MASK_MYSTERY,
    SPAWN_MASK_COOKIE,
    SPAWN_MASK_SPIRAL,
    SPAWN_MASK_TIMEBOMB,
    SPAWN_MASK_BOTTLE,
    SPAWN_MASK_DOLPHIN,
    SPAWN_MASK_KEY,
    SPAWN_MASK_AXE,
    SPAWN_MASK_WOOD,
    SPAWN_MASK_COUNT
};

constexpr int kMysteryWeightSetCount = 9;
constexpr int kMysteryOutcomeCount = 19;

// The spawn rule of one piece kind, as the level file gives it.
struct stEnablePiece {
    virtual ~stEnablePiece() = default;
    virtual void Init() {
        enable = false;
        per = max = min = spawn = 0;
    }

    bool enable = false;  // may appear at the spawners
    int per = 0;          // moves between appearances
    int max = 0;          // most on the board at once; below 1 counts as 1
    int min = 0;          // fewest the board should hold; below 1 counts as 1
    int spawn = 0;        // how many may appear before the board next settles
};

struct stEnablePieceMystery : stEnablePiece {
    void Init() override {
        stEnablePiece::Init();
        prob = 0;
    }

    int prob = 0;  // which weight set decides what a mystery piece becomes
};

struct stEnablePieceTimeBomb : stEnablePiece {
    static constexpr int kDefaultTime = 15;

    void Init() override {
        stEnablePiece::Init();
        time = kDefaultTime;
    }

    int time = kDefaultTime;  // moves with which a new bomb starts
};

// Where one piece kind stands in its cycle of appearances.
struct stSpawnCount {
    // One piece is handed out.
    void Take() {
        --quota;
        spawned = true;
    }

    bool spawned = false;  // a piece was handed out in this cycle
    int moveCount = 0;     // moves counted toward the next appearance
    int quota = 1;         // pieces that may still be handed out before the board settles
    int onBoard = 0;
};

struct stSpawnCountSpiral : stSpawnCount {
    bool blocked = false;  // a spiral was destroyed, and none comes until the board settles
};

// Treasures are counted by type; the inherited onBoard stays unused.
struct stSpawnCountTreasure : stSpawnCount {
    int Total() const { return std::accumulate(onBoardByType.begin(), onBoardByType.end(), 0); }

    std::array<int, kTreasureTypeCount> onBoardByType{};
};
