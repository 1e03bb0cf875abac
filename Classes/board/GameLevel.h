// Reads one stage file into a stage: its settings, spawn rules, goals and 81 cells. Whatever the file holds, the stage
// comes out playable or the game returns to the map. The object is needed only while its constructor runs.
#pragma once

class GameStage;

class GameLevel {
public:
    GameLevel(GameStage* stage, int level, int stageIndex);
};
