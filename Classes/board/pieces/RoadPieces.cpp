/*
 * Gives the road pieces their destruction effects, goal reports and spawn counts. Axes and wood
 * have a separate count in the stage: a player's move is counted in it, a settled board renews its
 * cycle, and OnBoard lends its on-board number to the shared base class.
 */
#include "Classes/board/pieces/RoadPieces.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr int kMaxQuota = 2;

// Caps the level's rule at 2 per cycle: a spawn of 5 becomes 2, while 1 stays 1. The cycle's
// length is passed on unchanged.
void RenewLimitedCycle(stSpawnCount& count, const stEnablePiece& rule) {
    RenewSpawnCycle(count, std::min(rule.spawn, kMaxQuota), rule.per);
}

}  // namespace

// ---- AxePiece

float AxePiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowColorFlash(piece);
}

// Answers a reference, so that the base class can change the stage's number in place.
int& AxePiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnAxe.onBoard;
}

void AxePiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnAxe, stage->m_EnableAxe);
}

void AxePiece::sOnBoardStable(GameStage* stage) {
    RenewLimitedCycle(stage->m_SpawnAxe, stage->m_EnableAxe);
}

// ---- WoodPiece

float WoodPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowColorFlash(piece);
}

int WoodPiece::OnPieceDestroy(GamePiece* piece, bool noScore) {
    // The stage is told about the cell before the base class does its own accounting.
    piece->m_pStage->CollectIndianMove(piece->GetBoard());
    return CountedPiece::OnPieceDestroy(piece, noScore);
}

int& WoodPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnWood.onBoard;
}

void WoodPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnWood, stage->m_EnableWood);
}

void WoodPiece::sOnBoardStable(GameStage* stage) {
    RenewLimitedCycle(stage->m_SpawnWood, stage->m_EnableWood);
}

// ---- GoalPiece

int GoalPiece::OnPieceDestroy(GamePiece* piece, bool) {
    // Scores its 10 points even when noScore is set.
    piece->m_pStage->CollectType(piece->GetBoard(), GOAL_FLAG, kPlainGoalSub);
    KxSound::sPlay(SOUND_BLOCK_DESTROY);
    return m_iDestroyScore;
}
