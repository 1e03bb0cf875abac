// The geometry of a stage file: neighbours, what the panel kinds allow, and the chains along which pieces fall.
#pragma once

#include <vector>

#include "tools/levels/format/Stage.h"

namespace levels {

inline constexpr int kOffBoard = -1;

constexpr bool isCell(int index) {
    return index >= 0 && index < kCellCount;
}
constexpr int columnOf(int cell) {
    return cell % kBoardSize;
}
constexpr int rowOf(int cell) {
    return cell / kBoardSize;
}
constexpr int cellAt(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize ? y * kBoardSize + x : kOffBoard;
}
constexpr int step(int cell, PT offset) {
    return cellAt(columnOf(cell) + offset.x, rowOf(cell) + offset.y);
}
constexpr int beside(int cell, int side) {
    return step(cell, DirStep(SideDir(side)));
}

inline constexpr eSIDE kSides[] = {SIDE_LEFT, SIDE_DOWN, SIDE_RIGHT, SIDE_UP};
// Where the quarters of a cake or a gate lie from the first, in the order of their panel kinds.
inline constexpr PT kCakeQuarters[] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}};
inline constexpr PT kGateQuarters[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The piece kinds that each dispenser hands out; the first treasure stands for all four.
struct Dispenser {
    int panel, first, second = PIECE_NONE;
};
inline constexpr Dispenser kDispensers[] = {
    {PANEL_CREATOR_BOMB, PIECE_TIME_BOMB},
    {PANEL_CREATOR_SPIRAL, PIECE_SPIRAL},
    {PANEL_CREATOR_TREASURE, PIECE_TREASURE_1},
    {PANEL_CREATOR_KEY, PIECE_KEY},
    {PANEL_CREATOR_SPIRAL_BOMB, PIECE_TIME_BOMB, PIECE_SPIRAL},
    {PANEL_CREATOR_TREASURE_BOMB, PIECE_TREASURE_1, PIECE_TIME_BOMB},
    {PANEL_CREATOR_TREASURE_SPIRAL, PIECE_TREASURE_1, PIECE_SPIRAL},
    {PANEL_CREATOR_KEY_TREASURE, PIECE_KEY, PIECE_TREASURE_1},
    {PANEL_CREATOR_KEY_BOMB, PIECE_KEY, PIECE_TIME_BOMB},
};

bool holdsPiece(int panel);
bool isCreator(int panel);
// Never to hold a piece, whatever is broken.
bool isFixed(int panel);
// The most that the panel's pictures show; 0 for a kind that takes no hits.
int mostStrength(int panel);
// Whether a dispenser on the stage hands out the piece kind.
bool dispenses(const Stage& stage, int pieceKind);

// The cell that a cell draws its pieces from, through portals and across holes; kOffBoard at the head of a lane.
int sourceOf(const Stage& stage, int cell);
bool hasGravityLoop(const Stage& stage);
// Whether new pieces enter the board at this cell.
bool isInlet(const Stage& stage, int cell);
int laneOf(const Stage& stage, int cell);
// The cells from which a piece falls no further, whatever is broken.
std::vector<int> restingCells(const Stage& stage);

}  // namespace levels
