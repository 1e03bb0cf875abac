/*
 * Clears a row, a column or both, with the logic written once for the two line kinds. The base
 * class calls SweepAlong and SweepAcross, and each subclass maps these to a row or a column.
 */
#include "Classes/board/pieces/LinePieces.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

float LinePiece::PerformPower(GamePiece* piece) {
    SweepAlong(piece->GetBoard());
    piece->m_pStage->CollectSpecial(piece->GetBoard(), SPECIAL_LINE);
    return 0.f;
}

float LinePiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    StartPerformCombinationPower(from, to, piece, other);
    CollectMerge(from, to, SPECIAL_LINE, SPECIAL_LINE, SPECIAL_LINE_LINE);
    return kMergeSeconds;
}

void LinePiece::StartPerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    // Both sweeps start from the destination and come before ConsumeMerged, since they take their
    // colour from the cell. Only the first one sounds, so a merge plays the line sound once.
    SweepAlong(to);
    SweepAcross(to);
    ConsumeMerged(from, to, piece, other, kMergeSeconds);
}

void LinePiece::PerformHorizontalPower(Board* cell) {
    SweepRow(cell);
    KxSound::sPlay(SOUND_LINE);
}

void LinePiece::PerformVerticalPower(Board* cell) {
    SweepColumn(cell);
    KxSound::sPlay(SOUND_LINE);
}

void LinePiece::SweepRow(Board* cell) {
    cell->GetStage()->ShowEffectHorizontal(&cell->m_pt, cell->GetColorIndex());
    SweepFrom(cell, {DIR_LEFT, DIR_RIGHT}, kLineStart);
}

void LinePiece::SweepColumn(Board* cell) {
    cell->GetStage()->ShowEffectVertical(&cell->m_pt, cell->GetColorIndex());
    SweepFrom(cell, {DIR_UP, DIR_DOWN}, kLineStart);
}
