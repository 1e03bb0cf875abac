/*
 * Recognises the bomb's shape and carries out its blast, alone or merged with another special
 * piece. A lone bomb and a pair of bombs show their effect first and blast when the fuse runs out;
 * a bomb merged with a line sweeps its lanes straight away. The power methods return the seconds
 * that their effect takes, and the delayed steps work on cells rather than on pieces.
 */
#include "Classes/board/pieces/BombPiece.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr float kFuseSeconds = 0.6f;
// Longer than the fuse, so the blast at 0.6 seconds falls within the time reported to the caller.
constexpr float kBurstSeconds = 0.7f;
constexpr int kBlastRadius = 2;
constexpr int kDoubleBlastRadius = 3;
constexpr float kSmokeScale = 1.2f;
constexpr float kDoubleSmokeScale = 2.4f;

}  // namespace

bool BombPiece::IsCombinable(const PieceDef* other) const {
    return IsLinePiece(other->m_iType) || other->m_iType == PIECE_BOMB;
}

bool BombPiece::IsShape(const Board*, const BoardList& rowRun, const BoardList& columnRun) const {
    // Both runs must be long enough by themselves; a long row does not make up for a short column.
    return rowRun.size() >= kShortestRun && columnRun.size() >= kShortestRun;
}

// The blast waits for the fuse animation; the cell stays unstable so the turn cannot settle first.
float BombPiece::PerformPower(GamePiece* piece) {
    Board* cell = piece->GetBoard();
    cell->UnstableCount(+1);
    cell->GetStage()->ShowBombEffect(&cell->m_pt, piece->m_iColor);
    // Captures the cell and not the piece, so nothing here depends on the piece lasting through
    // the fuse.
    cell->GetStage()->runAfter(kFuseSeconds, [cell] {
        PerformBombPower(cell, kBlastRadius, 0.f);
        cell->GetStage()->ShowSmoke(&cell->m_pt, kSmokeScale);
        cell->GetStage()->CollectSpecial(cell, SPECIAL_BOMB);
        // Pairs with the +1 above and comes last, so the cell stays unstable until the blast,
        // smoke and collecting have been started.
        cell->UnstableCount(-1);
    });
    return kBurstSeconds;
}

void BombPiece::PerformBombPower(Board* centre, int radius, float delay) {
    Blast(centre, radius, delay);
}

float BombPiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    if (other->GetType() == PIECE_BOMB) {
        StartPerformBombBombPower(from, to, piece, other);
        CollectMerge(from, to, SPECIAL_BOMB, SPECIAL_BOMB, SPECIAL_BOMB_BOMB, kFuseSeconds);
        return kBurstSeconds;
    }
    // What remains is a line piece, as IsCombinable() admits nothing but lines and bombs.
    StartPerformLineBombPower(from, to, piece, other);
    CollectMerge(from, to, SPECIAL_BOMB, SPECIAL_LINE, SPECIAL_LINE_BOMB, kMergeSeconds);
    return kMergeSeconds;
}

void BombPiece::StartPerformLineBombPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    ConsumeMerged(from, to, piece, other, kMergeSeconds);
    PerformLineBombPower(to);
}

// A lane is a neighbour of the centre to start from, a direction, and the number of cells to skip.
// The row lanes skip 2 because the columns already cover the centre's column and those beside it:
// {DIR_UP, DIR_RIGHT, 2} begins two cells to the right of the cell above the centre.
void BombPiece::PerformLineBombPower(Board* centre) {
    // Three columns, then what is left of three rows: every cell once, and the centre not at all.
    // clang-format off
    static constexpr Lane kLanes[] = {
        {DIR_LEFT, DIR_UP, 0},   {DIR_NONE, DIR_UP, 1},    {DIR_RIGHT, DIR_UP, 0},
        {DIR_LEFT, DIR_DOWN, 1}, {DIR_NONE, DIR_DOWN, 1},  {DIR_RIGHT, DIR_DOWN, 1},
        {DIR_UP, DIR_RIGHT, 2},  {DIR_NONE, DIR_RIGHT, 2}, {DIR_DOWN, DIR_RIGHT, 2},
        {DIR_UP, DIR_LEFT, 2},   {DIR_NONE, DIR_LEFT, 2},  {DIR_DOWN, DIR_LEFT, 2},
    };
    // clang-format on
    GameStage* stage = centre->GetStage();
    const int color = centre->GetColorIndex();
    for (const Board* cell : {centre->GetDirBoard(DIR_LEFT), centre, centre->GetDirBoard(DIR_RIGHT)}) {
        // At the edge of the board a neighbour is null and its beam is left out.
        if (cell) stage->ShowEffectVertical(&cell->m_pt, color);
    }
    for (const Board* cell : {centre->GetDirBoard(DIR_UP), centre, centre->GetDirBoard(DIR_DOWN)}) {
        if (cell) stage->ShowEffectHorizontal(&cell->m_pt, color);
    }
    SweepLanes(centre, kLanes);
    KxSound::sPlay(SOUND_BOMB);
}

void BombPiece::StartPerformBombBombPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    // Reads the colour before the pieces are handed to ConsumeMerged().
    to->GetStage()->ShowBombBombEffect(&to->m_pt, other->m_iColor);
    ConsumeMerged(from, to, piece, other, kFuseSeconds);
    // The same delay as the merged pieces were given, so the large blast comes as their time runs
    // out.
    to->runAfter(kFuseSeconds, [to] {
        PerformBombPower(to, kDoubleBlastRadius, 0.f);
        to->GetStage()->ShowSmoke(&to->m_pt, kDoubleSmokeScale);
    });
}
