/*
 * Plays levels that a test has drawn. The constructor writes the pictures as enciphered level
 * files into an overlay folder, starts the driver on it and runs frames until the first turn can
 * begin. Moves then go through the driver, and waiting means stepping single frames while polling
 * the global GameManager. Cells draws the current stage in the notation of its picture.
 */
#include "tests/support/PictureGame.h"

#include <gtest/gtest.h>

#include "Classes/board/GameLevel.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/formats/Cipher.h"
#include "Classes/match/StageMission.h"

namespace {

constexpr int kMaxFrames = 120 * 60;

// Answers TURN_NONE while no GameManager exists, so it can be polled outside a level too.
int TurnState() {
    return GameManager::s_pGM ? GameManager::s_pGM->m_iStateId : TURN_NONE;
}

// Waiting for a move is not the only end: a shuffle, a failure and a win stop the wait as well.
bool IsTurnOver() {
    const int state = TurnState();
    return state == TURN_IDLE || state == TURN_SHUFFLE || state == TURN_FAIL || state == TURN_CLEAR;
}

int IndexOf(PT cell) {
    return cell.y * kBoardSize + cell.x;
}

}  // namespace

PictureGame::PictureGame(const LevelPicture& level, drive::Options options)
    : PictureGame(std::move(options), Stages{{level}}) {}

PictureGame PictureGame::WithStages(std::vector<LevelPicture> stages, drive::Options options) {
    return PictureGame(std::move(options), Stages{std::move(stages)});
}

// Prepare runs while driver_ is being initialised and uses stages_ and folder_, so both must be
// constructed before it.
PictureGame::PictureGame(drive::Options options, Stages stages)
    : stages_(std::move(stages.pictures)), driver_(Prepare(std::move(options))) {
    EXPECT_TRUE(driver_.settle());
    driver_.level(kLevel);
    RunUntil([this] { return driver_.scene() == SCENE_GAME; });
    // The map is accepted too, so a level that is left straight away does not use up the frame
    // limit.
    RunUntil([this] { return IsTurnOver() || driver_.scene() == SCENE_MAP; });
}

drive::Options PictureGame::Prepare(drive::Options options) {
    for (int index = 0; index < std::ssize(stages_); ++index) {
        json98::Json file = stages_[index].ToJson();
        // Each stage but the last needs a direction to the next, unless the picture's extra has
        // given one: of three stages, 0 and 1 get it.
        if (index + 1 < std::ssize(stages_) && file["nextDir"].is_null()) file["nextDir"] = int{NEXT_STAGE_RIGHT};
        folder_.write("overlay/" + GameLevel::sGetFileName(kLevel, index), kJsonCipher.Encipher(file.dump()));
    }
    options.overlay = folder_ / "overlay";
    if (options.data.empty()) options.data = folder_.path();
    return options;
}

void PictureGame::StartSwap(PT from, PT to) {
    EXPECT_EQ(TurnState(), TURN_IDLE) << "the game does not wait for a move:" << Cells();
    EXPECT_TRUE(driver_.swap(IndexOf(from), IndexOf(to)));
}

void PictureGame::SwapUntilDrop(PT from, PT to) {
    StartSwap(from, to);
    RunUntilState(TURN_DROP);
}

void PictureGame::Swap(PT from, PT to) {
    StartSwap(from, to);
    FinishTurn();
}

void PictureGame::FinishTurn() {
    RunUntil(IsTurnOver);
}

void PictureGame::RunUntilState(eTURN_STATE state) {
    RunUntil([state] { return TurnState() == state; });
}

// Asks before each frame, so a condition that already holds runs none. At the limit it records a
// failure and returns, and the test goes on from there.
void PictureGame::RunUntil(const std::function<bool()>& reached) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (reached()) return;
        driver_.frames(1);
    }
    ADD_FAILURE() << "stuck in turn state " << TurnState() << (GameManager::s_pGM ? Cells() : "");
}

std::string PictureGame::Cells() const {
    return stages_.at(Manager().m_iCurStageIndex).Read(Stage());
}

int PictureGame::Claimed(int goalSlot) const {
    return Stage().m_pStageMission->m_iClaimed.at(goalSlot);
}

int PictureGame::CountPieces(std::initializer_list<int> kinds) const {
    int count = 0;
    for (const int kind : kinds)
        count += static_cast<int>(std::ranges::count(Stage().Cells(), kind, &Board::GetPDType));
    return count;
}
