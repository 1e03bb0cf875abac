/*
 * Keeps the stage's count of each treasure kind on the board in step with its pieces, and drives
 * the treasure spawn counters. Creating a piece raises the count; ForgetPiece lowers it, and
 * OnPieceDestroy goes through it before scoring. The two static hooks pass the stage's totals and
 * limits to the counting helpers, but only on a treasure mission.
 */
#include "Classes/board/pieces/TreasurePiece.h"

#include "Classes/board/GamePiece.h"
#include "Classes/board/pieces/CountedPiece.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"

void TreasurePiece::OnPieceCreate(GamePiece* piece) {
    ++piece->m_pStage->m_SpawnTreasure.onBoardByType[m_iType - PIECE_TREASURE_1];
}

// The slot comes from this definition's own type, so no piece is needed. Call it once for each
// piece counted at creation, or the count drifts.
void TreasurePiece::ForgetPiece(GameStage* stage) {
    --stage->m_SpawnTreasure.onBoardByType[m_iType - PIECE_TREASURE_1];
}

// An exit removes a treasure without adding the score that this answers, so it is added here.
int TreasurePiece::OnPieceDestroy(GamePiece* piece, bool) {
    ForgetPiece(piece->m_pStage);
    piece->m_pStage->IncreaseScoreStage(m_iDestroyScore, piece->m_pPt, COLOR_NONE);
    return m_iDestroyScore;
}

bool TreasurePiece::CanSpawnType(GameStage* stage, int type) {
    return stage->CanSpawnTreasureType(type);
}

void TreasurePiece::sOnPlayerMove(GameStage* stage) {
    if (!stage->m_pStageMission->IsTreasureMission()) return;
    CountSpawnMove(stage->m_SpawnTreasure, stage->GetTreasurePieceTotalCount(), stage->m_iTreasureMax);
}

void TreasurePiece::sOnBoardStable(GameStage* stage) {
    if (!stage->m_pStageMission->IsTreasureMission()) return;
    RenewSpawnCycle(stage->m_SpawnTreasure, stage->m_iTreasureSpawn, stage->m_iTreasurePer);
}
