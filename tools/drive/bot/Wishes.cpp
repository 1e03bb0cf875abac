/*
 * Puts prices on what a move can achieve in one position. The constructor first weighs the open
 * goals, then derives from them the worth of owning each special piece, and lastly how much it
 * helps to stir each cell. The pricing methods build on those goal weights, so the order of the
 * three steps must stay. The position is held by reference and has to outlive the object.
 */
#include "tools/drive/bot/Wishes.h"

#include <algorithm>

namespace drive {
namespace {

constexpr float kObstacleHit = 9;
constexpr float kSpreadingHit = 16;  // chocolate that is left alone grows
constexpr float kBuriedLayer = 14;
constexpr float kLayerOverFind = 45;
constexpr float kWood = 40;
constexpr float kKey = 90;
constexpr float kLastMoveDanger = 900;  // a bomb or monkey that ends the level after this move
constexpr float kStirNearTarget = 4;
constexpr float kShareOfMergeGoal = 0.2f;  // what one of its two pieces is worth beforehand

// One unit of a goal, by how hard it is to come by.
constexpr float unitWorth(int kind) {
    switch (kind) {
        case GOAL_COLOR: return 9;
        case GOAL_SHADE:
        case GOAL_GOLD: return 22;
        case GOAL_SPECIAL:
        case GOAL_DOLPHIN:
        case GOAL_MONKEY:
        case GOAL_BOTTLE: return 70;
        case GOAL_TREASURE: return 150;
        default: return 26;
    }
}

constexpr std::pair<int, int> kPanelGoals[] = {
    {PANEL_FROST, GOAL_FROST}, {PANEL_WAFFLE, GOAL_WAFFLE}, {PANEL_CHOCOLATE, GOAL_CHOCOLATE}, {PANEL_CAGE, GOAL_CAGE}};

struct Special {
    int kind;
    float worth;
    int effect;
    std::array<int, 4> mergeWith;  // the effect with a line, a bomb, a cross and a rainbow
};

// The order of the rows must match the order inside mergeWith, because merged uses a row's index
// to pick the effect. The bomb is row 1, so entry 1 of each row is its merge with a bomb.
constexpr Special kSpecials[] = {
    {PIECE_HORIZONTAL,
     26,
     SPECIAL_LINE,
     {SPECIAL_LINE_LINE, SPECIAL_LINE_BOMB, SPECIAL_LINE_CROSS, SPECIAL_LINE_RAINBOW}},
    {PIECE_BOMB, 38, SPECIAL_BOMB, {SPECIAL_LINE_BOMB, SPECIAL_BOMB_BOMB, SPECIAL_BOMB_CROSS, SPECIAL_BOMB_RAINBOW}},
    {PIECE_CROSS,
     34,
     SPECIAL_CROSS,
     {SPECIAL_LINE_CROSS, SPECIAL_BOMB_CROSS, SPECIAL_CROSS_CROSS, SPECIAL_CROSS_RAINBOW}},
    {PIECE_RAINBOW,
     80,
     SPECIAL_RAINBOW,
     {SPECIAL_LINE_RAINBOW, SPECIAL_BOMB_RAINBOW, SPECIAL_CROSS_RAINBOW, SPECIAL_RAINBOW_RAINBOW}},
};
constexpr float kDolphinWorth = 22;

// Both line kinds share the horizontal row. Kinds without a row, the dolphin among them, give
// null.
const Special* findSpecial(int kind) {
    const Special* found = std::ranges::find(kSpecials, IsLinePiece(kind) ? PIECE_HORIZONTAL : kind, &Special::kind);
    return found == std::end(kSpecials) ? nullptr : found;
}

}  // namespace

Wishes::Wishes(const Position& position) : position_(position) {
    // The goal that lags behind counts for more.
    const GoalList& goals = position.goals;
    for (int slot = 0; slot < goals.m_iCount; ++slot) {
        // A finished goal keeps the weight 0, so everything priced through it drops out.
        if (goals.IsFinished(slot)) continue;
        // An untouched goal counts one and a half times and a half-collected one 1.25 times: a
        // shade layer goes from 33 to 27.5.
        const float open = 1 - static_cast<float>(goals.m_iClaimed[slot]) / static_cast<float>(goals.m_iTarget[slot]);
        goalWorth_[slot] = unitWorth(goals.m_iKind[slot]) * (1 + open / 2);
    }

    for (const Special& piece : kSpecials) {
        owned_[piece.kind] = piece.worth + special(piece.effect) / 2;
        // If only the merge of two bombs is wanted and untouched, its weight is 70 * 1.5 = 105, so
        // a bomb is worth 38 + 0.2 * 105 = 59.
        for (const int effect : piece.mergeWith) owned_[piece.kind] += special(effect) * kShareOfMergeGoal;
    }
    owned_[PIECE_VERTICAL] = owned_[PIECE_HORIZONTAL];
    owned_[PIECE_DOLPHIN] = kDolphinWorth + goal(GOAL_DOLPHIN) / 2;

    stir_.fill(1);
    for (int wanted = 0; wanted < kCellCount; ++wanted) {
        // Plain obstacles, and chocolate that no goal asks for, do not pass this bar and attract
        // nothing.
        if (target(position.cells[wanted]) <= kSpreadingHit) continue;
        for (int cell = 0; cell < kCellCount; ++cell) {
            // The wanted cell itself gets 5, its neighbour 3 and a cell two steps off about 2.3.
            // The largest counts, not the sum, so a cluster of targets does not add up.
            stir_[cell] =
                std::max(stir_[cell], 1 + kStirNearTarget / static_cast<float>(1 + stepsBetween(wanted, cell)));
        }
    }
}

float Wishes::goal(int kind, int sub) const {
    for (int slot = 0; slot < position_.goals.m_iCount; ++slot) {
        if (position_.goals.m_iKind[slot] == kind && position_.goals.m_iSub[slot] == sub) return goalWorth_[slot];
    }
    return 0;
}

float Wishes::panelHit(const SeenCell& cell) const {
    float worth = cell.panel == PANEL_CHOCOLATE || cell.panel == PANEL_LAMP ? kSpreadingHit : kObstacleHit;
    if (IsCakePanel(cell.panel)) worth += kObstacleHit + goal(GOAL_CAKE);
    for (const auto& [panel, kind] : kPanelGoals) worth += cell.panel == panel ? goal(kind) : 0;
    // Shade below counts half, as this hit only clears the way to it. An obstacle worth 9 over a
    // layer worth 33 gives 25.5.
    return worth + (cell.shade > 0 ? shadeLayer(cell) / 2 : 0);
}

float Wishes::shadeLayer(const SeenCell& cell) const {
    if (goal(GOAL_HIDDEN) > 0) return goal(GOAL_SHADE) + (cell.overFind ? kLayerOverFind : kBuriedLayer);
    return goal(GOAL_SHADE);
}

float Wishes::destroyed(SeenPiece piece) const {
    // Falls with the square of the moves left: 909 with one move, 109 with three, 18 with ten.
    const float danger = piece.movesLeft > 0 ? kLastMoveDanger / piece.movesLeft / piece.movesLeft + kObstacleHit : 0;
    const float common = goal(GOAL_COLOR, piece.color) + danger;
    switch (piece.kind) {
        case PIECE_MONKEY: return common + goal(GOAL_MONKEY);
        case PIECE_BOTTLE: return common + goal(GOAL_BOTTLE);
        case PIECE_DOLPHIN: return common + goal(GOAL_DOLPHIN);
        case PIECE_KEY: return common + (position_.hasLockboxes ? kKey : 0);
        // From here to the wood, the colour goal and the countdown are left out of the price.
        case PIECE_COOKIE: return kObstacleHit / 2 + goal(GOAL_COOKIE);
        case PIECE_SPIRAL: return kObstacleHit / 2 + goal(GOAL_SPIRAL);
        case PIECE_AXE: return goal(GOAL_AXE);
        case PIECE_WOOD: return position_.roadAhead ? kWood : 0;
        default: break;
    }
    const Special* fired = findSpecial(piece.kind);
    return common + (fired ? special(fired->effect) : 0);
}

float Wishes::owned(int kind) const {
    return kind == PIECE_NONE ? 0 : owned_[kind];
}

float Wishes::merged(int first, int second) const {
    const Special* a = findSpecial(first);
    const Special* b = findSpecial(second);
    // The row index of the second piece selects the effect, and the table is symmetric, so the
    // order of the two does not matter. A pair with a dolphin gives 0.
    return a && b ? 2 * special(a->mergeWith[b - kSpecials]) : 0;
}

float Wishes::target(const SeenCell& cell) const {
    const bool lit = cell.panel == PANEL_LAMP && cell.strength == kLampLit;
    // A breakable panel is priced alone. A lit lamp has nothing more to give, so its cell is
    // priced by what else it holds.
    if (cell.rules().PanelBrust(cell.strength) && !lit) return panelHit(cell);
    const float shade = cell.shade > 0 ? shadeLayer(cell) : 0;
    const bool gilds = !cell.gold && cell.panel == PANEL_BASIC;
    const bool plain = !cell.piece.exists() || cell.piece.kind == PIECE_NORMAL;
    return shade + (gilds ? goal(GOAL_GOLD) : 0) + (plain ? 0 : destroyed(cell.piece));
}

}  // namespace drive
