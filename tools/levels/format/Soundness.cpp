/*
 * Looks for the first reason why a level could not be loaded, refilled or won, and words it for
 * whoever edits the stage files. findFault runs the checks on one stage after another; a check
 * that fails throws a Fault, which findFault catches and returns as text. The order of the checks
 * matters: indexes and cell values are tested before the later checks use them to look up cells
 * and follow gravity. supplyOf counts what the board itself offers towards a goal, and the goal
 * check compares that with the count asked for, then falls back on spawning.
 */
#include "tools/levels/format/Soundness.h"

#include <algorithm>
#include <bitset>
#include <set>

#include "tools/levels/format/Layout.h"

namespace levels {
namespace {

using std::ranges::all_of;
using std::ranges::any_of;

constexpr int kFewestColors = 3;
constexpr int kShortestMatch = 3;
constexpr int kMostFrogs = 2;
constexpr int kMostShade = 3, kMostHiddenShade = 2;

constexpr std::pair<int, int> kPanelGoals[] = {
    {GOAL_CHOCOLATE, PANEL_CHOCOLATE}, {GOAL_WAFFLE, PANEL_WAFFLE}, {GOAL_CAGE, PANEL_CAGE}, {GOAL_FROST, PANEL_FROST}};
constexpr std::pair<int, int> kPieceGoals[] = {{GOAL_MONKEY, PIECE_MONKEY}, {GOAL_COOKIE, PIECE_COOKIE},
                                               {GOAL_SPIRAL, PIECE_SPIRAL}, {GOAL_BOTTLE, PIECE_BOTTLE},
                                               {GOAL_AXE, PIECE_AXE},       {GOAL_FLAG, PIECE_GOAL}};

// Carries the message out of nested helpers. It is no std::exception, so other errors pass through
// findFault's handler.
struct Fault {
    std::string reason;
};

void require(bool kept, const char* reason) {
    if (!kept) throw Fault{reason};
}

void require(bool kept, int cell, const char* reason) {
    if (!kept) throw Fault{"cell " + std::to_string(cell) + ": " + reason};
}

// A treasure goal's sub is itself the piece kind; the other piece goals come from the table.
// PIECE_NONE means that the goal is counted from panels or by other means.
int pieceOf(Goal goal) {
    const auto found = std::ranges::find(kPieceGoals, goal.kind, &std::pair<int, int>::first);
    return goal.kind == GOAL_TREASURE ? goal.sub : found == std::end(kPieceGoals) ? PIECE_NONE : found->second;
}

bool hasGoal(const Stage& stage, int kind) {
    return std::ranges::count(stage.goals, kind, &Goal::kind) > 0;
}

bool entersAt(const Stage& stage, int kind, int cell) {
    const char* name = spawnName(kind);
    if (!isInlet(stage, cell)) return false;
    const int source = sourceOf(stage, cell);
    // A source that is neither off the board nor a plain creator is a dispenser, which takes no
    // notice of spawn rules and lanes.
    if (source != kOffBoard && stage.cells[source].panel != PANEL_CREATOR) return dispenses(stage, kind);
    // Treasures need only their lane; the other kinds must also be enabled in their rule.
    return (IsTreasurePiece(kind) || stage.rule(name).enable) && stage.hasLane(name, laneOf(stage, cell));
}

bool spawns(const Stage& stage, int kind) {
    // Monkeys come from nests and not from the lanes.
    if (kind == PIECE_MONKEY) return !stage.monkeyNests.empty();
    // A kind without a spawn name ends the loop at once, so its null name is not used in a lookup.
    for (int cell = 0; cell < kCellCount && spawnName(kind); ++cell) {
        if (entersAt(stage, kind, cell)) return true;
    }
    return false;
}

bool occurs(const Stage& stage, int kind) {
    return stage.countPieces(kind) > 0 || spawns(stage, kind);
}

void checkSettings(const Stage& stage) {
    const auto positive = [](int number) { return number > 0; };
    require(stage.version >= kFormatVersion, "\"version\" must be above 3");
    require(stage.moves.size() == kModeCount && all_of(stage.moves, positive),
            "\"moves\" needs three positive entries");
    // The size is tested first so that stars[0] exists. adjacent_find looks for a neighbour that
    // does not rise, so 100, 100, 200 is refused; with the first above 0, the rest are positive
    // too.
    require(stage.stars.size() == kStarCount && stage.stars[0] > 0 &&
                std::ranges::adjacent_find(stage.stars, std::greater_equal()) == stage.stars.end(),
            "\"starscore\" needs three positive, ascending entries");
    for (const std::vector<int>& weights : stage.colorWeights) {
        // Colours of weight 0 are not dealt and do not count: 1, 1, 0, 0 has only two colours and
        // fails.
        require(weights.size() <= kColorCount && std::ranges::count_if(weights, positive) >= kFewestColors,
                "\"prob\" needs 3 to 6 colours in each mode");
    }
}

// The checks after this one may use any listed cell as an index.
void checkIndexes(const Stage& stage) {
    require(all_of(stage.gold, isCell) && all_of(stage.treasureExits, isCell) && all_of(stage.monkeyNests, isCell) &&
                all_of(stage.portals, isCell, &Portal::cell) && all_of(stage.belts, isCell, &Segment::cell) &&
                all_of(stage.road, isCell, &Segment::cell) && all_of(stage.hidden, isCell, &Hidden::anchor),
            "a listed cell lies outside the grid");
}

void checkCells(const Stage& stage) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = stage.cells[i];
        // The numbers between these two kinds belong to no piece, although they lie within the
        // range.
        const bool unnamedPiece = cell.piece > PIECE_KEY && cell.piece < PIECE_AXE;
        require(cell.panel >= 0 && cell.panel < PANEL_TYPE_COUNT, i, "no such panel kind");
        require(cell.piece >= 0 && cell.piece < PIECE_TYPE_COUNT && !unnamedPiece, i, "no such piece kind");
        require(cell.gravity >= 0 && cell.gravity < GRAVITY_COUNT, i, "no such gravity");
        const int most = mostStrength(cell.panel);
        // A panel that takes no hits must have strength 0, and any other at least 1: a cage may
        // have 1 to 3.
        require(cell.strength <= most && cell.strength >= std::min(most, 1), i, "the strength does not suit the panel");
        // A stage with hidden objects to find allows one layer of shade less.
        require(cell.shade >= 0 && cell.shade <= (hasGoal(stage, GOAL_HIDDEN) ? kMostHiddenShade : kMostShade), i,
                "more shade than the pictures show");
    }
}

void checkQuarters(const Stage& stage, int firstKind, const PT (&quarters)[4], const char* reason) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int own = stage.cells[cell].panel - firstKind;
        if (own < 0 || own >= std::ssize(quarters)) continue;
        for (int other = 0; other < std::ssize(quarters); ++other) {
            // Goes from this quarter to where the other must lie. For the cake's third quarter, at
            // (1, -1), the first is one column back and one row up. Each quarter present looks for
            // all four, so a lone one is noticed whichever it is.
            const int at = step(cell, {quarters[other].x - quarters[own].x, quarters[other].y - quarters[own].y});
            require(at != kOffBoard && stage.cells[at].panel == firstKind + other, cell, reason);
        }
    }
}

void checkLargeObjects(const Stage& stage) {
    checkQuarters(stage, PANEL_CAKE_TOP_LEFT, kCakeQuarters, "the cake is not whole");
    checkQuarters(stage, PANEL_GATE_IN_A, kGateQuarters, "the gate is not whole");
    checkQuarters(stage, PANEL_GATE_OUT_A, kGateQuarters, "the gate is not whole");
    for (const Hidden& object : stage.hidden) {
        require(object.type >= HIDDEN_1X2 && object.type <= HIDDEN_2X3 && object.turns >= 0 && object.turns < 4,
                object.anchor, "no such hidden object");
        // cells() may name places off the grid, so that is tested before the index is used. Type
        // and turns have been checked by then.
        require(all_of(object.cells(), [&](int cell) { return cell != kOffBoard && stage.cells[cell].shade > 0; }),
                object.anchor, "the hidden object must lie inside the grid, under shade");
    }
}

void checkFlow(const Stage& stage) {
    for (const Portal& portal : stage.portals) {
        const auto count = [&](int type) {
            return std::ranges::count_if(stage.portals,
                                         [&](Portal p) { return p.pair == portal.pair && p.type == type; });
        };
        // upstreamOf takes the first portal that matches, so a second entry for the pair or a
        // second portal on the cell would make the path depend on the order of the list.
        require(count(PORTAL_ENTRY) == 1 && count(PORTAL_EXIT) == 1 &&
                    std::ranges::count(stage.portals, portal.cell, &Portal::cell) == 1,
                portal.cell, "the portal is not paired");
    }
    // Comes before the lanes are examined, because sourceOf reports a circle of holes as off the
    // board, which would pass for the head of a lane.
    require(!hasGravityLoop(stage), "the gravity forms a loop");

    bool refills = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!isInlet(stage, cell)) continue;
        // An inlet whose source is on the board is fed by a creator; one at the head of a lane
        // needs that lane among the plain ones.
        const bool fed = sourceOf(stage, cell) != kOffBoard || stage.hasLane(kPlainLanes, laneOf(stage, cell));
        // Side drops excuse a dry lane, but the board as a whole still needs one inlet that is
        // fed.
        require(fed || stage.sideDrops, cell, "nothing refills this lane: set it in \"_default\"");
        refills |= fed;
    }
    require(refills, "nothing refills the board: set \"_default\"");
}

void checkWater(const Stage& stage) {
    if (stage.waterRows == 0 && !occurs(stage, PIECE_BOTTLE)) return;
    const auto drawn = [](const Cell& cell) { return cell.panel != PANEL_EMPTY && cell.panel != PANEL_CREATOR; };
    // Cells are numbered from the bottom row up, so the first drawn cell lies in the lowest row in
    // use. One exists, since checkFlow has found an inlet and an inlet is neither a hole nor a
    // creator.
    const int lowestRow = rowOf(static_cast<int>(std::ranges::find_if(stage.cells, drawn) - stage.cells.begin()));
    for (int cell = 0; rowOf(cell) < lowestRow; ++cell) {
        require(stage.cells[cell].gravity == GRAVITY_FROM_BELOW, cell,
                "below a board with water the gravity must be 1");
    }
}

void checkSpawnRules(const Stage& stage) {
    for (int kind = 0; kind < PIECE_TYPE_COUNT; ++kind) {
        // Axes and wood need room for a whole match of three; one is enough for the other kinds.
        const int least = kind == PIECE_AXE || kind == PIECE_WOOD ? kShortestMatch : 1;
        // spawns is asked first: apart from monkeys, it is false for a kind without a name, and
        // then no rule is looked up.
        if (spawns(stage, kind) && stage.rule(spawnName(kind)).max < least) {
            throw Fault{"\"" + std::string(spawnName(kind)) + "\" needs a \"max\" of " + std::to_string(least) +
                        " or more"};
        }
    }
    // A mystery anywhere in the stage calls for the time just as a time bomb does, even if no bomb
    // is placed or spawned.
    require(stage.rule(spawnName(PIECE_TIME_BOMB)).time > 0 ||
                (!occurs(stage, PIECE_TIME_BOMB) && !occurs(stage, PIECE_MYSTERY)),
            "time bombs and mysteries need the time bombs' \"time\"");
    require(stage.countPieces(PIECE_FROG) == 0 || stage.frogCount > 0, "frogs need \"frogCount\"");
    require(stage.countPieces(PIECE_FROG) <= kMostFrogs, "more than two frogs");
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (stage.cells[cell].panel != PANEL_LOCKBOX) continue;
        require(spawns(stage, PIECE_KEY) || stage.countPieces(PIECE_KEY) >= stage.cells[cell].strength, cell,
                "too few keys for the lockbox");
    }
}

// A treasure gets anywhere that it can fall or be swapped to.
void checkTreasureExits(const Stage& stage) {
    if (!hasGoal(stage, GOAL_TREASURE)) return;
    std::bitset<kCellCount> reached;
    const auto isReached = [&](int cell) { return cell != kOffBoard && reached[cell]; };
    // Each pass may spread the treasure further, so passes repeat until one adds no cell. exchange
    // reads the flag and clears it for the new pass. Cells are only ever added, so this ends.
    for (bool grown = true; std::exchange(grown, false);) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (reached[cell] || isFixed(stage.cells[cell].panel)) continue;
            // A treasure starts on the cell, enters there, falls in from the source or is swapped
            // in from one of the four sides.
            reached[cell] = IsTreasurePiece(stage.cells[cell].piece) || entersAt(stage, PIECE_TREASURE_1, cell) ||
                            isReached(sourceOf(stage, cell)) ||
                            any_of(kSides, [&](int side) { return isReached(beside(cell, side)); });
            grown |= reached[cell];
        }
    }
    // Cells that feed another are left out, since a treasure there can still fall on. Where it can
    // fall no further it would be stuck without an exit.
    for (const int cell : restingCells(stage)) {
        require(!reached[cell] || std::ranges::count(stage.treasureExits, cell) > 0, cell,
                "a treasure can come to rest here, but there is no exit");
    }
}

bool leadsTo(const Segment& from, const Segment& to) {
    // Both ends must agree: the first segment points at the second, and the second's way in points
    // back.
    return beside(from.cell, from.out) == to.cell && beside(to.cell, to.in) == from.cell;
}

void checkBelts(const Stage& stage) {
    std::bitset<kCellCount> carried;
    for (const Segment& first : stage.belts) {
        if (first.type != BELT_ENTRY && first.type != BELT_START) continue;
        const Segment* last = &first;
        do {
            carried.set(last->cell);
            const auto next = std::ranges::find_if(stage.belts, [&](const Segment& s) { return leadsTo(*last, s); });
            // A next segment that is already carried means that the belt closes on itself or runs
            // into another. Refusing it also keeps the walk from going round for ever.
            require(next != stage.belts.end() && !carried[next->cell], last->cell, "the belt breaks off");
            last = &*next;
        } while (last->type == BELT_MIDDLE);
        carried.set(last->cell);
        // The loop stops at the first segment that is no middle, which may be of the wrong type: a
        // belt that begins with an entry must end with an exit, and one with a start must finish
        // with an end.
        require(last->type == (first.type == BELT_ENTRY ? BELT_EXIT : BELT_END), last->cell,
                "the belt's end does not suit its start");
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Holds in both directions. A conveyor panel without a belt fails, and so does a belt over
        // another panel; middle segments that no start leads to leave their panels uncarried.
        require(carried[cell] == (stage.cells[cell].panel == PANEL_CONVEYOR), cell, "belt panels and belts must agree");
    }
}

void checkRoad(const Stage& stage, bool isFirstStage) {
    // Returning here also keeps front and back from being called on an empty road.
    if (stage.road.empty()) return require(stage.countPieces(PIECE_INDIAN) == 0, "the walker has no road");
    const Cell& start = stage.cells[stage.road.front().cell];
    const Cell& end = stage.cells[stage.road.back().cell];
    const bool fromGate = start.panel == PANEL_GATE_OUT_A || start.panel == PANEL_GATE_OUT_D;
    // An exit gate brings the walker in from an earlier stage, so the first stage cannot begin
    // with one.
    require(fromGate ? !isFirstStage : start.piece == PIECE_INDIAN,
            "the road must start at the walker or, after the first stage, at an exit gate");
    require(end.piece == PIECE_GOAL || end.panel == PANEL_GATE_IN_A || end.panel == PANEL_GATE_IN_D,
            "the road must end at the flag or at an entry gate");
    for (size_t i = 1; i < stage.road.size(); ++i) {
        require(leadsTo(stage.road[i - 1], stage.road[i]), stage.road[i].cell, "the road breaks off");
    }
    require(spawns(stage, PIECE_WOOD), "a road needs wood to spawn");
}

bool canBeMet(const Stage& stage, Goal goal) {
    const auto dealsColor = [&](const std::vector<int>& weights) {
        // The bounds come before the index, as a mode may list fewer colours than there are. Every
        // mode must deal the colour, not just one.
        return goal.sub >= COLOR_RED && goal.sub <= std::ssize(weights) && weights[goal.sub - COLOR_RED] > 0;
    };
    switch (goal.kind) {
        case GOAL_COLOR: return all_of(stage.colorWeights, dealsColor);
        case GOAL_SPECIAL: return goal.sub >= 1 && goal.sub <= SPECIAL_EFFECT_COUNT;
        case GOAL_TREASURE: break;
        default:
            // Kinds without variants must carry the plain sub, or two goals could differ in
            // nothing but a meaningless number.
            if (goal.sub != kPlainGoalSub) return false;
    }
    if (goal.kind == GOAL_TREASURE && !IsTreasurePiece(goal.sub)) return false;
    // A count above the supply is allowed if more can arrive: pieces by spawning, chocolate from a
    // factory.
    return goal.kind == GOAL_DOLPHIN || goal.count <= supplyOf(stage, goal) || spawns(stage, pieceOf(goal)) ||
           (goal.kind == GOAL_CHOCOLATE && stage.countPanels(PANEL_FACTORY) > 0);
}

void checkGoals(const Stage& stage) {
    require(!stage.goals.empty() && stage.goals.size() <= kMaxGoals, "a stage needs 1 to 4 goals");
    std::set<std::pair<int, int>> seen;
    for (const Goal& goal : stage.goals) {
        require(seen.insert({goal.kind, goal.sub}).second, "a goal is repeated");
        if (goal.count > 0 && canBeMet(stage, goal)) continue;
        throw Fault{"the goal of type " + std::to_string(goal.kind) +
                    " is beyond the board's supply and its spawn rules"};
    }
}

}  // namespace

// Counts what the stage holds at the start, without anything that spawns later. Panel goals count
// hits and not cells: two frost panels of strength 2 supply 4.
int supplyOf(const Stage& stage, Goal goal) {
    if (goal.kind == GOAL_HIDDEN) return static_cast<int>(stage.hidden.size());
    if (pieceOf(goal) != PIECE_NONE) return stage.countPieces(pieceOf(goal));
    int supply = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = stage.cells[i];
        if (isFixed(cell.panel)) continue;
        if (goal.kind == GOAL_SHADE) supply += cell.shade;
        // Strength 1 is the bare plate, so a whole quarter of strength 3 gives 2 slices and a
        // whole cake 8.
        if (goal.kind == GOAL_CAKE && IsCakePanel(cell.panel)) supply += cell.strength - 1;
        if (std::ranges::count(kPanelGoals, std::pair{goal.kind, cell.panel}) > 0) supply += cell.strength;
        // Gold spreads from the cells listed, so each open cell not yet gold adds one. With no
        // gold to begin from, the supply is 0.
        if (goal.kind == GOAL_GOLD && !stage.gold.empty() && cell.panel != PANEL_CHANGER) {
            supply += std::ranges::count(stage.gold, i) == 0;
        }
    }
    return supply;
}

// Returns nothing for a sound level. Stages are numbered from 0 in the message, and the number is
// left out if there is only one.
std::optional<std::string> findFault(const Level& level) {
    if (level.empty() || level.size() > kMaxStages) return "a level needs 1 to 4 stages";
    std::set<std::pair<int, int>> goals;
    for (size_t index = 0; index < level.size(); ++index) {
        const Stage& stage = level[index];
        try {
            // The direction must be missing on the last stage and present on the others.
            require((stage.nextDir == NEXT_STAGE_NONE) == (index + 1 == level.size()),
                    "\"nextDir\" must say whether another stage file follows");
            for (const auto check : {checkSettings, checkIndexes, checkCells, checkLargeObjects, checkFlow, checkWater,
                                     checkSpawnRules, checkTreasureExits, checkBelts, checkGoals}) {
                check(stage);
            }
            // Runs apart from the list because it also needs to know which stage is first.
            checkRoad(stage, index == 0);
        } catch (const Fault& fault) {
            return (level.size() > 1 ? "stage " + std::to_string(index) + ": " : "") + fault.reason;
        }
        // A goal shared by stages counts once: two stages of three goals with two in common make 4
        // and pass.
        for (const Goal& goal : stage.goals) goals.insert({goal.kind, goal.sub});
    }
    if (goals.size() > kMaxGoals) return "more than 4 distinct goals";
    return {};
}

}  // namespace levels
