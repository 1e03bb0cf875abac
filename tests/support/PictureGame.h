// The real game, started on a level drawn as a picture and played by real swipes.
//
//   PictureGame game({.cells = "r r . \n . . r"});
//   game.SwapUntilDrop({2, 0}, {2, 1});
//   EXPECT_EQ(game.Cells(), Picture("_ _ _ \n . . ."));
//
// A step that does not get where it should within two minutes of game time fails the test.
#pragma once

#include <functional>
#include <vector>

#include "Classes/board/Board.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "tests/support/LevelPicture.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

class PictureGame {
public:
    static constexpr int kLevel = 1379;  // has no tutorial

    // Both return as FinishTurn does, or on the map when the level is refused. Further stages lie to the right.
    explicit PictureGame(const LevelPicture& level, drive::Options options = {});
    static PictureGame WithStages(std::vector<LevelPicture> stages, drive::Options options = {});

    // The swipe alone.
    void StartSwap(PT from, PT to);
    // The swipe, and all that it destroys; stops before anything falls.
    void SwapUntilDrop(PT from, PT to);
    // The swipe and the whole turn.
    void Swap(PT from, PT to);
    // Steps until the turn is idle, or is about to shuffle, fail or clear the level. Driver::settle goes on from there.
    void FinishTurn();
    void RunUntilState(eTURN_STATE state);
    void RunUntil(const std::function<bool()>& reached);

    std::string Cells() const;  // the current stage, to compare with Picture(...)
    int Score() const { return Manager().m_iScore; }
    int Claimed(int goalSlot) const;
    int CountPieces(std::initializer_list<int> kinds) const;
    Board& At(PT cell) const { return *Stage().GetBoard(cell.x, cell.y); }
    GameStage& Stage() const { return *Manager().m_pStage[Manager().m_iCurStageIndex]; }
    GameManager& Manager() const { return *GameManager::s_pGM; }
    drive::Driver& Driver() { return driver_; }

private:
    struct Stages {
        std::vector<LevelPicture> pictures;
    };
    PictureGame(drive::Options options, Stages stages);
    drive::Options Prepare(drive::Options options);

    std::vector<LevelPicture> stages_;
    TempDir folder_;
    drive::Driver driver_;
};
