#pragma once

#include "Classes/match/GoalList.h"

// The goals of a stage as its level file lists them, read without loading the level.
class LevelGoals : public GoalList {
public:
    // Empty when the file cannot be read.
    static LevelGoals GetLevelMission(int level, int stage);

    // A goal listed already grows by `count`; an unknown type or a fifth goal is dropped.
    void AddMission(int type, int image, int count);
};
