// The bot's copy of what a player sees of a stage: the cells, the way pieces fall and what the goals still ask for.
// It holds nothing of the colour deck, of chance, or of objects that are wholly buried.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/board/BoardTypes.h"
#include "Classes/board/panels/PanelDef.h"
#include "Classes/board/pieces/PieceDef.h"
#include "Classes/match/GoalList.h"

class GameStage;

namespace drive {

inline constexpr int kNoCell = -1;

// The cell that lies this far from another; kNoCell beyond the grid.
constexpr int cellAt(int from, PT offset) {
    const int x = from % kBoardSize + offset.x, y = from / kBoardSize + offset.y;
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize ? y * kBoardSize + x : kNoCell;
}

int stepsBetween(int a, int b);

struct SeenPiece {
    bool exists() const { return kind != PIECE_NONE; }
    const PieceDef& rules() const;

    std::int8_t kind = PIECE_NONE;
    std::int8_t color = COLOR_NONE;
    std::int8_t movesLeft = 0;  // until a time bomb explodes or a monkey escapes; 0 for any other piece
};

struct SeenCell {
    void setPanel(int kind);
    const PanelDef& rules() const;
    // The colour with which the cell takes part in matches, if any.
    int matchColor() const { return letsMatch ? piece.color : int{COLOR_NONE}; }
    bool canSwap() const { return letsSwap && piece.exists() && piece.rules().m_bSwitch; }

    SeenPiece piece;
    std::int8_t panel = PANEL_EMPTY;
    std::int8_t strength = 0;
    std::int8_t shade = 0;
    std::int8_t upstream = kNoCell;  // the cell that its pieces come from
    bool gold = false;
    bool treasureExit = false;
    bool overFind = false;  // a hidden object that already shows reaches under this cell
    bool letsMatch = false, letsSwap = false, letsFall = false;  // the panel's answers, asked once
};

struct Position {
    static Position of(const GameStage& stage);

    // Units of a goal that are still to be collected.
    int missing(int kind, int sub = kPlainGoalSub) const;

    std::array<SeenCell, kCellCount> cells;
    GoalList goals;
    bool roadAhead = false;
    bool hasLockboxes = false;
};

}  // namespace drive
