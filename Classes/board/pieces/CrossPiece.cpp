/*
 * Recognises the match shape that makes a cross and sweeps the board along the lanes its power
 * covers. A lone cross goes through PerformPower; a swap goes through PerformCombinationPower,
 * which picks a StartPerform helper by the partner's type. That helper first consumes the two
 * merged pieces and then sweeps from the destination cell. The static power functions need no
 * piece, just a cell and in most cases a colour, so they can be chained into larger powers.
 */
#include "Classes/board/pieces/CrossPiece.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

// True when no cell lies below middle or none lies above it. With middle 4, cells at 2 and 3 give
// true, while 3 and 5 give false. A cell equal to middle counts for neither side, and an empty
// list gives true.
bool LiesOnOneSide(const BoardList& cells, int PT::*axis, int middle) {
    return std::ranges::none_of(cells, [=](const Board* cell) { return cell->m_pt.*axis < middle; }) ||
           std::ranges::none_of(cells, [=](const Board* cell) { return cell->m_pt.*axis > middle; });
}

}  // namespace

// A dolphin is not listed, because DolphinPiece::IsCombinable accepts the cross from its own side.
bool CrossPiece::IsCombinable(const PieceDef* other) const {
    return IsLinePiece(other->m_iType) || other->m_iType == PIECE_BOMB || other->m_iType == PIECE_CROSS;
}

bool CrossPiece::IsLMatchX(int x, const BoardList& cells) {
    return LiesOnOneSide(cells, &PT::x, x);
}

bool CrossPiece::IsLMatchY(int y, const BoardList& cells) {
    return LiesOnOneSide(cells, &PT::y, y);
}

// An L, with the centre in its corner, is left for the bomb.
bool CrossPiece::IsShape(const Board* centre, const BoardList& rowRun, const BoardList& columnRun) const {
    // Both runs must be long enough and at least one must reach past the centre on both sides.
    // With the centre at x 4, y 4, a row run at x 3 and 5 passes whichever way the column goes,
    // while x 5, 6 with y 5, 6 is an L and is refused.
    return rowRun.size() >= kShortestRun && columnRun.size() >= kShortestRun &&
           !(IsLMatchX(centre->m_pt.x, rowRun) && IsLMatchY(centre->m_pt.y, columnRun));
}

float CrossPiece::PerformPower(GamePiece* piece) {
    KxSound::sPlay(SOUND_LINE);
    PerformCrossPower(piece->GetBoard(), piece->m_iColor);
    piece->m_pStage->CollectSpecial(piece->GetBoard(), SPECIAL_CROSS);
    return 0.f;
}

void CrossPiece::PerformCrossPower(Board* cell, int color) {
    cell->GetStage()->ShowEffectCross(&cell->m_pt, color);
    SweepFrom(cell, {DIR_UP_RIGHT, DIR_DOWN_LEFT, DIR_UP_LEFT, DIR_DOWN_RIGHT}, kCrossStart);
}

void CrossPiece::PerformHorizontalPower(Board* cell, int color) {
    cell->GetStage()->ShowEffectHorizontal(&cell->m_pt, color);
    SweepFrom(cell, {DIR_LEFT, DIR_RIGHT}, kCrossStart);
}

void CrossPiece::PerformVerticalPower(Board* cell, int color) {
    cell->GetStage()->ShowEffectVertical(&cell->m_pt, color);
    SweepFrom(cell, {DIR_UP, DIR_DOWN}, kCrossStart);
}

// The two diagonals, the row and the column make up the eight directions. None of the three calls
// plays a sound, so the line sound is played here, once.
void CrossPiece::PerformLineCrossPower(Board* cell, int color) {
    PerformCrossPower(cell, color);
    PerformHorizontalPower(cell, color);
    PerformVerticalPower(cell, color);
    KxSound::sPlay(SOUND_LINE);
}

// The four direct neighbours each border two diagonals. The side lanes of up-left and down-right
// start at 0 and those of the other two at 1, so that such a neighbour is not swept twice.
void CrossPiece::PerformBombCrossPower(Board* cell) {
    // Three lanes along each diagonal: every cell once, and the centre not at all.
    // clang-format off
    static constexpr Lane kLanes[] = {
        {DIR_LEFT, DIR_UP_LEFT, 0},    {DIR_NONE, DIR_UP_LEFT, 1},    {DIR_UP, DIR_UP_LEFT, 0},
        {DIR_DOWN, DIR_DOWN_RIGHT, 0}, {DIR_NONE, DIR_DOWN_RIGHT, 1}, {DIR_RIGHT, DIR_DOWN_RIGHT, 0},
        {DIR_UP, DIR_UP_RIGHT, 1},     {DIR_NONE, DIR_UP_RIGHT, 1},   {DIR_RIGHT, DIR_UP_RIGHT, 1},
        {DIR_LEFT, DIR_DOWN_LEFT, 1},  {DIR_NONE, DIR_DOWN_LEFT, 1},  {DIR_DOWN, DIR_DOWN_LEFT, 1},
    };
    // clang-format on
    cell->GetStage()->ShowEffectBombCross(&cell->m_pt, cell->GetColorIndex());
    SweepLanes(cell, kLanes);
    KxSound::sPlay(SOUND_BOMB);
}

float CrossPiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    const int otherKind = other->GetType();
    if (otherKind == PIECE_BOMB) {
        StartPerformBombCrossPower(from, to, piece, other);
        CollectMerge(from, to, SPECIAL_CROSS, SPECIAL_BOMB, SPECIAL_BOMB_CROSS, kMergeSeconds);
        return kMergeSeconds;
    }
    // What remains here is a line of either direction or another cross. Both get the same sweep
    // and differ only in the kinds reported to CollectMerge.
    StartPerformLineCrossPower(from, to, piece, other);
    if (otherKind == PIECE_CROSS) {
        CollectMerge(from, to, SPECIAL_CROSS, SPECIAL_CROSS, SPECIAL_CROSS_CROSS);
    } else {
        CollectMerge(from, to, SPECIAL_CROSS, SPECIAL_LINE, SPECIAL_LINE_CROSS);
    }
    return kMergeSeconds;
}

void CrossPiece::StartPerformLineCrossPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    // Copied before the merge is consumed, so that the sweep need not read the partner afterwards.
    const int color = other->m_iColor;
    ConsumeMerged(from, to, piece, other, kMergeSeconds);
    PerformLineCrossPower(to, color);
}

void CrossPiece::StartPerformBombCrossPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    ConsumeMerged(from, to, piece, other, kMergeSeconds);
    PerformBombCrossPower(to);
}
