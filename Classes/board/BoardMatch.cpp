// Searches for lines and squares of one colour through a cell.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"

namespace {

// A square is looked for only where the row and the column through a cell make nothing better.
constexpr int kMaxSquareArm = 2;
constexpr int kMaxSquareArms = 3;

// Both corners belong to the box, so a single cell has low equal to high.
struct Box {
    PT low;
    PT high;
};

// The start cell is part of the box, so an empty list gives a box of just that cell.
Box BoundingBox(PT start, const BoardList& cells) {
    Box box{start, start};
    for (const Board* cell : cells) {
        box.low = {std::min(box.low.x, cell->m_pt.x), std::min(box.low.y, cell->m_pt.y)};
        box.high = {std::max(box.high.x, cell->m_pt.x), std::max(box.high.y, cell->m_pt.y)};
    }
    return box;
}

// Fills `square` with the first 2 by 2 square of the colour inside the box, its bottom-left corner last.
bool FindSquare(const GameStage& stage, Box box, int color, BoardList& square) {
    // Both loops stop one short of the high edge, because the corner needs a column to its right
    // and a row above it inside the box. A box one cell wide or high therefore holds no square.
    // The box must lie on the board, as the corner is used without a null test.
    for (int y = box.low.y; y < box.high.y; ++y) {
        for (int x = box.low.x; x < box.high.x; ++x) {
            Board* corner = stage.GetBoard(x, y);
            // A failed try may have left one or two cells behind, so each corner starts with an
            // empty list.
            square.clear();
            if (corner->IsMatchingColor(color) && corner->CheckDolphin_UpRightDown(square, color)) {
                square.push_back(corner);
                return true;
            }
        }
    }
    return false;
}

// Looks at the places beside the corners of the box, not diagonally. For a box from (3, 3) to (4,
// 4) these are (3, 2), (4, 2), (2, 3), (2, 4), (5, 3), (5, 4), (3, 5) and (4, 5). Places off the
// board come back null and are skipped.
void AppendTouching(const GameStage& stage, Box box, int color, BoardList& cells) {
    const auto [left, bottom] = box.low;
    const auto [right, top] = box.high;
    for (const PT at : {PT{left, bottom - 1}, PT{right, bottom - 1}, PT{left - 1, bottom}, PT{left - 1, top},
                        PT{right + 1, bottom}, PT{right + 1, top}, PT{left, top + 1}, PT{right, top + 1}}) {
        Board* cell = stage.GetBoard(at.x, at.y);
        if (cell && cell->IsMatchingColor(color)) cells.push_back(cell);
    }
}

}  // namespace

bool Board::IsMatchingColor(int color) const {
    return GetColorIndex() == color && IsStable() && IsNowPieceMatch();
}

Board* Board::FindMatches_Dir(int color, eGM_DIR dir) const {
    Board* cell = GetDirBoard(dir);
    return cell && cell->IsMatchingColor(color) ? cell : nullptr;
}

// Adds the unbroken run of matching cells in one direction, nearest first, and stops at the first
// that fails. The cell it starts from is not added.
void Board::FindMatches_Dir_Recursive(int color, BoardList& cells, eGM_DIR dir) const {
    if (Board* next = FindMatches_Dir(color, dir)) {
        cells.push_back(next);
        next->FindMatches_Dir_Recursive(color, cells, dir);
    }
}

bool Board::FindMatchesLine(BoardList& cells, int color, eGM_DIR first, eGM_DIR second, eGM_DIR excluded,
                            int minimum) const {
    // The minimum counts neighbours without this cell, so 2 asks for a line of three. Cells
    // already in the list count too, so callers pass it empty. A run that is too short clears the
    // list.
    if (excluded != first) FindMatches_Dir_Recursive(color, cells, first);
    if (excluded != second) FindMatches_Dir_Recursive(color, cells, second);
    if (std::ssize(cells) >= minimum) return true;
    cells.clear();
    return false;
}

bool Board::FindMatchesHorizontal(BoardList& cells, int color, eGM_DIR excluded, int minimum) const {
    return FindMatchesLine(cells, color, DIR_LEFT, DIR_RIGHT, excluded, minimum);
}

bool Board::FindMatchesVertical(BoardList& cells, int color, eGM_DIR excluded, int minimum) const {
    return FindMatchesLine(cells, color, DIR_UP, DIR_DOWN, excluded, minimum);
}

// The row is tried first and the column only if the row falls short, so the list holds cells of
// one line. The failed row search has emptied the list before the column uses it.
bool Board::FindMatchesAround(BoardList& cells, int minimum) const {
    cells.clear();
    return IsPieceMatch() && (FindMatchesHorizontal(cells, GetColorIndex(), DIR_NONE, minimum) ||
                              FindMatchesVertical(cells, GetColorIndex(), DIR_NONE, minimum));
}

// On success, match holds the arms, the square and its touching cells, without duplicates and
// without this cell. On failure both lists are empty.
bool Board::FindMatchesDolphin(BoardList& match, BoardList& square) const {
    const auto giveUp = [&] {
        match.clear();
        square.clear();
        return false;
    };
    match.clear();
    square.clear();
    if (!IsPieceMatch()) return false;

    const int color = GetColorIndex();
    // At least one neighbour is needed in the row and in the column, and more than two in either
    // makes it give up. Until FindSquare refills it, square serves to hold the column's cells.
    if (!FindMatchesHorizontal(match, color, DIR_NONE, 1) || match.size() > kMaxSquareArm) return giveUp();
    if (!FindMatchesVertical(square, color, DIR_NONE, 1) || square.size() > kMaxSquareArm) return giveUp();
    match.insert(match.end(), square.begin(), square.end());
    // Two cells in the row and one in the column make 3 and pass; two and two make 4 and fail.
    if (match.size() > kMaxSquareArms || !FindSquare(*m_pStage, BoundingBox(m_pt, match), color, square)) {
        return giveUp();
    }

    AppendTouching(*m_pStage, BoundingBox(m_pt, square), color, square);
    for (Board* cell : square) {
        if (cell != this && !m_pStage->IsContainsList(match, cell)) match.push_back(cell);
    }
    return true;
}

// Tests whether this cell is the bottom-left corner of a square of the colour. Despite the name it
// looks up, up right and right. Cells are added as they are found, so a failure leaves a partial
// list for the caller to clear.
bool Board::CheckDolphin_UpRightDown(BoardList& cells, int color) const {
    for (const eGM_DIR dir : {DIR_UP, DIR_UP_RIGHT, DIR_RIGHT}) {
        Board* cell = FindMatches_Dir(color, dir);
        if (!cell) return false;
        cells.push_back(cell);
    }
    return true;
}

// The square is sought on the side away from `from`. For DIR_UP that means the cell below together
// with left and down left, or else with right and down right. Diagonals and DIR_NONE answer false.
bool Board::GetDolphinBoard(BoardList& cells, int color, eGM_DIR from) const {
    switch (from) {
        case DIR_UP:
            return CheckDolphinBoard(cells, color, DIR_LEFT, DIR_DOWN_LEFT, DIR_RIGHT, DIR_DOWN_RIGHT, DIR_DOWN);
        case DIR_DOWN: return CheckDolphinBoard(cells, color, DIR_LEFT, DIR_UP_LEFT, DIR_RIGHT, DIR_UP_RIGHT, DIR_UP);
        case DIR_LEFT:
            return CheckDolphinBoard(cells, color, DIR_UP, DIR_UP_RIGHT, DIR_DOWN, DIR_DOWN_RIGHT, DIR_RIGHT);
        case DIR_RIGHT: return CheckDolphinBoard(cells, color, DIR_UP, DIR_UP_LEFT, DIR_DOWN, DIR_DOWN_LEFT, DIR_LEFT);
        default: return false;
    }
}

// The caller has already found the neighbour in `opposite` to match.
bool Board::CheckDolphinBoard(BoardList& cells, int color, eGM_DIR a1, eGM_DIR b1, eGM_DIR a2, eGM_DIR b2,
                              eGM_DIR opposite) const {
    // The first complete side wins and the second is then not tried. Nothing is added on failure,
    // and this cell is never among the three added.
    for (const auto& [a, b] : {std::pair{a1, b1}, std::pair{a2, b2}}) {
        Board* side = GetDolphinColor(a, color);
        Board* corner = GetDolphinColor(b, color);
        if (side && corner) {
            cells.insert(cells.end(), {side, corner, GetDirBoard(opposite)});
            return true;
        }
    }
    return false;
}
