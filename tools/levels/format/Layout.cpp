/*
 * Answers which panels can hold or come to hold a piece, and follows the paths by which pieces
 * reach a cell. The walks go against the fall: upstreamOf takes one step, sourceOf repeats it
 * across holes, and the inlet and resting cell queries build on that. All of them read the stage
 * without changing it and use cell numbers as indexes unchecked, so portals and cells must lie on
 * the grid.
 */
#include "tools/levels/format/Layout.h"

#include <algorithm>
#include <bitset>

#include "Classes/board/Gravity.h"

namespace levels {
namespace {

constexpr int kPieceHolders[] = {PANEL_BASIC,    PANEL_FROST,   PANEL_LOCKED,  PANEL_CAGE,
                                 PANEL_CONVEYOR, PANEL_LOCKBOX, PANEL_CHANGER, PANEL_POPCORN};
constexpr std::pair<int, int> kMostStrength[] = {{PANEL_FROST, 2},     {PANEL_LOCKED, 1},  {PANEL_WAFFLE, 5},
                                                 {PANEL_CHOCOLATE, 3}, {PANEL_CAGE, 3},    {PANEL_LOCKBOX, 6},
                                                 {PANEL_LAMP, 1},      {PANEL_POPCORN, 5}, {PANEL_CURTAIN, 3}};
constexpr int kWholeCakeQuarter = 3;  // two slices on the plate

// One step upstream, which may end in a hole.
int upstreamOf(const Stage& stage, int cell) {
    // A portal exit draws from the entry of its pair, whatever its own gravity says; any other
    // cell looks one step against its gravity.
    for (const Portal& exit : stage.portals) {
        if (exit.cell != cell || exit.type != PORTAL_EXIT) continue;
        for (const Portal& entry : stage.portals) {
            if (entry.type == PORTAL_ENTRY && entry.pair == exit.pair) return entry.cell;
        }
    }
    return step(cell, DirStep(UpstreamOf(stage.cells[cell].gravity).straight));
}

}  // namespace

bool holdsPiece(int panel) {
    return std::ranges::count(kPieceHolders, panel) > 0;
}

bool isCreator(int panel) {
    return panel == PANEL_CREATOR || std::ranges::count(kDispensers, panel, &Dispenser::panel) > 0;
}

bool isFixed(int panel) {
    // A waffle holds no piece but has strength, so it can be broken and is not fixed; a hole has
    // neither and is.
    return !holdsPiece(panel) && mostStrength(panel) == 0;
}

int mostStrength(int panel) {
    if (IsCakePanel(panel)) return kWholeCakeQuarter;
    if (panel == PANEL_FRAME_RANDOM || IsColorFramePanel(panel)) return 1;
    const auto found = std::ranges::find(kMostStrength, panel, &std::pair<int, int>::first);
    return found == std::end(kMostStrength) ? 0 : found->second;
}

bool dispenses(const Stage& stage, int pieceKind) {
    // The table names only the first treasure, so all treasure kinds are looked up as that one.
    const int family = IsTreasurePiece(pieceKind) ? PIECE_TREASURE_1 : pieceKind;
    return std::ranges::any_of(kDispensers, [&](const Dispenser& dispenser) {
        return (dispenser.first == family || dispenser.second == family) && stage.countPanels(dispenser.panel) > 0;
    });
}

int sourceOf(const Stage& stage, int cell) {
    // The bound ends a walk that circles through holes, which then counts as off the board.
    for (int steps = 0; steps < kCellCount; ++steps) {
        cell = upstreamOf(stage, cell);
        if (cell == kOffBoard || stage.cells[cell].panel != PANEL_EMPTY) return cell;
    }
    return kOffBoard;
}

bool hasGravityLoop(const Stage& stage) {
    const auto passes = [&](int cell) {
        return cell != kOffBoard && (stage.cells[cell].panel == PANEL_EMPTY || !isFixed(stage.cells[cell].panel));
    };
    for (int start = 0; start < kCellCount; ++start) {
        if (isFixed(stage.cells[start].panel)) continue;
        int cell = start;
        // Without a loop a path visits at most kCellCount cells. A walk still on passable cells
        // after one step more must have repeated a cell. Holes let it through, while other fixed
        // panels such as creators end it.
        for (int steps = 0; steps <= kCellCount && passes(cell); ++steps) cell = upstreamOf(stage, cell);
        if (passes(cell)) return true;
    }
    return false;
}

bool isInlet(const Stage& stage, int cell) {
    if (isFixed(stage.cells[cell].panel)) return false;
    const int source = sourceOf(stage, cell);
    return source == kOffBoard || isCreator(stage.cells[source].panel);
}

int laneOf(const Stage& stage, int cell) {
    const int gravity = stage.cells[cell].gravity;
    return gravity == GRAVITY_FROM_LEFT || gravity == GRAVITY_FROM_RIGHT ? rowOf(cell) : columnOf(cell);
}

std::vector<int> restingCells(const Stage& stage) {
    std::bitset<kCellCount> feeds;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Marks each cell that another one draws from. What remains unmarked, and is not fixed,
        // has nothing downstream to fall to.
        const int source = isFixed(stage.cells[cell].panel) ? kOffBoard : sourceOf(stage, cell);
        if (source != kOffBoard) feeds.set(source);
    }
    std::vector<int> resting;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!feeds[cell] && !isFixed(stage.cells[cell].panel)) resting.push_back(cell);
    }
    return resting;
}

}  // namespace levels
