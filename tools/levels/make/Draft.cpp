#include "tools/levels/make/Draft.h"

#include <cmath>

#include "tools/levels/format/Soundness.h"
#include "tools/levels/make/Patterns.h"

namespace levels {
namespace {

constexpr int kMotifTries = 300;
constexpr double kLeastOfMotif = 0.8;        // of its cells must suit, or it is no longer recognisable
constexpr double kMotifShareOfStages = 0.6;  // the stages of one level get smaller motifs
constexpr int kLeastRoom = 29;               // cells that can be part of a line at the start

const std::vector<int> kLaneChoices[] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 1, 1, 1, 1, 1, 0, 0}};

}  // namespace

bool Draft::isFree(int cell) const {
    return cell != kOffBoard && !reserved[cell] && stage.cells[cell].panel == PANEL_BASIC &&
           stage.cells[cell].piece == PIECE_NORMAL;
}

std::vector<Spot> Draft::findMotif(CellRange size, const std::function<bool(int)>& suits, bool blocks) {
    if (theme.stageCount > 1 && size.most > kBoardSize) {
        size = {static_cast<int>(size.fewest * kMotifShareOfStages), static_cast<int>(size.most * kMotifShareOfStages)};
    }
    for (int tries = 0; tries < kMotifTries; ++tries) {
        const Pattern pattern = dice.pick(motifs());
        const bool flipped = dice.percent(20);
        const int shift = dice.pick({0, 0, 0, 0, -1, 1});
        std::vector<Spot> spots;
        int drawn = 0;
        for (int from = 0; from < kCellCount; ++from) {
            if (pattern.marks[from] == Pattern::kNothing) continue;
            ++drawn;
            const int cell = cellAt(columnOf(from), shift + (flipped ? kBoardSize - 1 - rowOf(from) : rowOf(from)));
            if (cell != kOffBoard && suits(cell)) spots.push_back({cell, pattern.marks[from] - '0'});
        }
        const auto kept = std::ssize(spots);
        if (kept >= size.fewest && kept <= size.most && kept >= kLeastOfMotif * drawn &&
            (!blocks || leavesRoom(spots))) {
            return spots;
        }
    }
    throw Misfit();
}

std::vector<Spot> Draft::motif(CellRange size, const std::function<bool(int)>& suits) {
    return findMotif(size, suits, false);
}

std::vector<Spot> Draft::freeMotif(CellRange size) {
    return findMotif(size, std::bind_front(&Draft::isFree, this), false);
}

std::vector<Spot> Draft::blockingMotif(CellRange size) {
    return findMotif(size, std::bind_front(&Draft::isFree, this), true);
}

bool Draft::leavesRoom(const std::vector<Spot>& blocked) const {
    const auto isOpen = [&](int cell) {
        if (cell == kOffBoard || std::ranges::count(blocked, cell, &Spot::cell) > 0) return false;
        const auto [panel, piece] = std::pair{stage.cells[cell].panel, stage.cells[cell].piece};
        return (panel == PANEL_BASIC || panel == PANEL_CONVEYOR || panel == PANEL_CHANGER) && piece != PIECE_COOKIE &&
               piece != PIECE_SPIRAL;
    };
    std::bitset<kCellCount> room;
    int inlets = 0, openInlets = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        inlets += isInlet(stage, cell);
        openInlets += isInlet(stage, cell) && isOpen(cell);
        for (const auto& [before, after] : {std::pair{beside(cell, SIDE_LEFT), beside(cell, SIDE_RIGHT)},
                                            std::pair{beside(cell, SIDE_DOWN), beside(cell, SIDE_UP)}}) {
            if (isOpen(before) && isOpen(cell) && isOpen(after)) room.set(before).set(cell).set(after);
        }
    }
    return room.count() >= kLeastRoom && 2 * openInlets > inlets;
}

int Draft::scaled(double usual) const {
    return std::max(1, static_cast<int>(std::lround(usual * theme.effort)));
}

void Draft::setPanel(int cell, int panel, int strength) {
    stage.cells[cell].panel = panel;
    stage.cells[cell].strength = strength;
}

void Draft::setPiece(int cell, int kind) {
    stage.cells[cell].piece = kind;
    stage.cells[cell].color = kind == PIECE_AXE ? COLOR_AXE : kind == PIECE_WOOD ? COLOR_WOOD : COLOR_NONE;
}

void Draft::spawn(int kind, SpawnRule rule) {
    const bool inLanes = !dispenses(stage, kind);
    rule.enable = inLanes && !IsTreasurePiece(kind);  // the treasures' rule has no such switch
    stage.rules[spawnName(kind)] = rule;
    if (inLanes) stage.lanes[spawnName(kind)] = dice.pick(kLaneChoices);
}

bool Draft::wants(int goalKind) const {
    return std::ranges::count(theme.goalKinds, goalKind) > 0;
}

void Draft::offerGoal(int kind, int count, int sub) {
    if (wants(kind)) stage.goals.push_back({kind, sub, count > 0 ? count : supplyOf(stage, {kind, sub})});
}

}  // namespace levels
