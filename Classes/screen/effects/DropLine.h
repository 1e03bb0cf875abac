// The arrow that runs down one drop chain, cell by cell, to show a waiting player which way pieces fall.
#pragma once

#include <vector>

#include "engine/Engine.h"

class Board;
class GameStage;

class DropLine : public engine::Sprite {
public:
    explicit DropLine(GameStage* stage);

    // Does nothing while the arrow is on its way.
    void StartAnimateDropLine();
    void AnimateDropLine();
    // Null past the end of the chain.
    Board* GetDropBoard(int n) const;

    std::vector<Board*> m_DropBoards;  // from the spawner down; filled by the stage

private:
    static constexpr int kIdle = -1;

    GameStage* m_pStage;
    int m_iStep = kIdle;
};
