// The recipes that shape the flow of pieces: gravity, portals, dispensers, belts, roads and water.
#include <sstream>

#include "tools/levels/make/Recipes.h"

namespace levels {
namespace {

// Halving rounds down: on a board of nine columns the middle is 4 and the last is 8.
constexpr int kMiddle = kBoardSize / 2, kLast = kBoardSize - 1;

// Where the pieces of each column come from: Above, Below, Left, Right, or a spring in the column itself.
constexpr std::string_view kGravityPlans[] = {"BBBBBBBBB", "BBBBBBBBB", "LLLLLLLLL", "RRRRRRRRR", "BBBAAABBB",
                                              "AAABBBAAA", "LLLLARRRR", "LLLBBBRRR", "RRRR*LLLL"};
// A letter's place in this string is the number stored as the cell's gravity, so the order must
// stay in step with the gravity values. The star is left out on purpose: the failed lookup is what
// marks a spring.
constexpr std::string_view kGravityLetters = "ABLR";

// Pairs of columns: what leaves the first at its foot enters the second at its head.
constexpr std::string_view kPortalPlans[] = {"06 17 28",    "60 71 82", "08 17 26 35", "03 12 76 85",
                                             "21 30 58 67", "31 57",    "13 75",       "20 31 57 68"};

// Each digit is a column that gets a dispenser at its head; one entry is drawn for the whole
// stage.
constexpr std::string_view kDispenserColumns[] = {"4", "26", "35", "246", "17", "147"};

// Lines are given by their corners, each as x and y. A belt that ends beside its start is a ring.
constexpr std::string_view kBeltPlans[] = {
    "04 84",        "02 82, 86 06", "03 83, 85 05",   "01 81, 83 03",        "20 28, 68 60",
    "10 18, 70 78", "30 38, 58 50", "22 26 66 62 32", "11 17 77 71 21",      "33 35 55 53 43",
    "27 22 62 67",  "06 46 42 82",  "12 15 75 72 22", "03 83, 84 04, 05 85", "12 16 36 32 22, 72 76 56 52 62"};
// Corners that follow each other must share a row or a column, or trace() would step past its
// target and never stop.
constexpr std::string_view kRoads[] = {"16 76 74 14 12 72",
                                       "17 77 74 14 11 71",
                                       "17 11 71 77",
                                       "26 22 42 46 66 62",
                                       "11 17 47 41 71 77",
                                       "27 67 61 21 25 45 43",
                                       "07 37 35 55 53 73 71 41",
                                       "12 16 76 72 32 34 54",
                                       "25 22 62 66 36",
                                       "15 35 37 57 55 75 73 53 51 31",
                                       "27 57 55 25 23 63 61",
                                       "04 24 26 46 42 62 64 84",
                                       "13 16 36 32 52 56 76 73",
                                       "36 66 64 24 22 52"};
// Counted in cells, after the ends have been trimmed.
constexpr int kShortestBelt = 5;
// Draws of a plan, for belts and roads alike, before the stage is given up as a misfit.
constexpr int kPlanTries = 30;

// Turns corners into the full run of cells, both ends included. 33 35 55 53 43 becomes cells 30,
// 39, 48, 49, 50, 41, 32, 31.
std::vector<int> trace(std::string_view corners) {
    std::vector<int> cells;
    std::istringstream words{std::string(corners)};
    for (std::string corner; words >> corner;) {
        const int target = cellAt(corner[0] - '0', corner[1] - '0');
        if (cells.empty()) cells.push_back(target);
        // Cells are numbered row by row from the foot, so a step along a row changes the number by
        // 1 and a step along a column by kBoardSize. On the first corner the target is already the
        // last cell, and the loop below does nothing.
        const int stride = (rowOf(target) == rowOf(cells.back()) ? 1 : kBoardSize) * (target > cells.back() ? 1 : -1);
        while (cells.back() != target) cells.push_back(cells.back() + stride);
    }
    return cells;
}

// -1 for cells that are no neighbours.
int sideToward(int from, int to) {
    // The search runs over the sides, so the answer is the side of `from` on which `to` lies, not
    // the other way round.
    const auto side = std::ranges::find(kSides, to, [from](int side) { return beside(from, side); });
    return side == std::end(kSides) ? -1 : *side;
}

// The ends run straight on.
std::vector<Segment> segmentsOf(const std::vector<int>& cells, int panel, int middleType) {
    // Holds only while the sides are numbered in turn around the cell, so that two further on is
    // the one across.
    const auto opposite = [](int side) { return (side + 2) % static_cast<int>(std::size(kSides)); };
    std::vector<Segment> line;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The first cell has nothing before it, so its way in is taken from across its way out.
        // That reads cells[1]: the line needs two cells or more.
        const int in = i > 0 ? sideToward(cells[i], cells[i - 1]) : opposite(sideToward(cells[0], cells[1]));
        const int out = i + 1 < cells.size() ? sideToward(cells[i], cells[i + 1]) : opposite(in);
        // Every segment gets the middle type here; the callers overwrite the two ends afterwards.
        line.push_back({cells[i], panel, middleType, in, out});
    }
    return line;
}

// The first free cell of a column, seen from its foot (`way` 1) or its head (-1).
int columnEnd(const Draft& draft, int x, int way) {
    // Row 0 is the foot. The walk starts at one end and leaves the loop when y passes the other.
    for (int y = way > 0 ? 0 : kLast; y >= 0 && y <= kLast; y += way) {
        if (draft.isFree(cellAt(x, y))) return cellAt(x, y);
    }
    // A column without a free cell spoils the whole stage, which fitStage() then starts again with
    // another seed.
    throw Misfit();
}

// Empty when the belt does not fit. Its ends may be cut off at the board's edge.
std::vector<Segment> fitBelt(const Draft& draft, std::vector<int> cells) {
    const auto isFree = std::bind_front(&Draft::isFree, &draft);
    // Judged before any trimming: 33 35 55 53 43 ends beside its start and is a ring. A ring is
    // not shortened, so a single cell that is not free rules it out.
    const bool isRing = sideToward(cells.back(), cells.front()) >= 0;
    while (!isRing && !cells.empty() && !isFree(cells.back())) cells.pop_back();
    // The tail has been trimmed by now, and the head loses its cells up to the first free one. On
    // a board whose columns 0 and 8 are not free, 04 84 shrinks to the seven cells from 14 to 74.
    if (!isRing) cells.erase(cells.begin(), std::ranges::find_if(cells, isFree));
    // A gap further in cannot be trimmed away, so it refuses the belt, as does a length under
    // kShortestBelt. This also keeps short lines from segmentsOf().
    if (cells.size() < kShortestBelt || !std::ranges::all_of(cells, isFree)) return {};
    std::vector<Segment> belt = segmentsOf(cells, PANEL_CONVEYOR, BELT_MIDDLE);
    belt.front().type = isRing ? BELT_START : BELT_ENTRY;
    belt.back().type = isRing ? BELT_END : BELT_EXIT;
    // segmentsOf() let the ends run straight on; in a ring they have to lead into each other
    // instead.
    if (isRing) {
        belt.front().in = sideToward(cells.front(), cells.back());
        belt.back().out = sideToward(cells.back(), cells.front());
    }
    return belt;
}

std::vector<int> chooseRoad(Draft& draft) {
    // Unlike a belt, a road is not trimmed: one cell that is not free rejects the draw. Turning it
    // round half the time lets each plan serve in both directions.
    for (int tries = 0; tries < kPlanTries; ++tries) {
        std::vector<int> road = trace(draft.dice.pick(kRoads));
        if (draft.dice.percent(50)) std::ranges::reverse(road);
        if (std::ranges::all_of(road, std::bind_front(&Draft::isFree, &draft))) return road;
    }
    throw Misfit();
}

// The road ends in one of the gate's two lower quarters.
void placeGate(Draft& draft, const std::vector<int>& road, int doorstep, int firstKind) {
    // The doorstep is tried first as the gate's corner, then its left neighbour is, which makes
    // the doorstep the right-hand quarter.
    for (const int corner : {doorstep, beside(doorstep, SIDE_LEFT)}) {
        // The doorstep may lie on the road, the other quarters may not. The road is not reserved
        // until later in addRoad(), so its cells are looked up in the list itself.
        const auto isClear = [&](PT quarter) {
            const int cell = step(corner, quarter);
            return cell == doorstep || (draft.isFree(cell) && std::ranges::count(road, cell) == 0);
        };
        if (corner == kOffBoard || !std::ranges::all_of(kGateQuarters, isClear)) continue;
        // The four panel kinds must be numbered in the order of kGateQuarters, counting up from
        // firstKind.
        for (int kind = firstKind; const PT quarter : kGateQuarters) draft.setPanel(step(corner, quarter), kind++);
        return;
    }
    throw Misfit();
}

}  // namespace

// One letter rules a whole column. BBBAAABBB gives columns 3 to 5 gravity 0 and the others 1,
// while RRRR*LLLL fills column 4 with creators.
void turnGravity(Draft& draft) {
    const std::string_view plan = draft.dice.pick(kGravityPlans);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const size_t gravity = kGravityLetters.find(plan[columnOf(cell)]);
        if (gravity == std::string_view::npos) {
            draft.setPanel(cell, PANEL_CREATOR);
        } else {
            draft.stage.cells[cell].gravity = static_cast<int>(gravity);
        }
    }
}

void addPortals(Draft& draft) {
    std::istringstream plan{std::string(draft.dice.pick(kPortalPlans))};
    bool crossesMiddle = false;
    int pair = 0;
    for (std::string columns; plan >> columns;) {
        const int from = columns[0] - '0', to = columns[1] - '0';
        // Both ends of a pair carry the same number, counted from 1. No plan names a column twice,
        // so the cells can be looked up before any is reserved.
        draft.stage.portals.push_back({columnEnd(draft, from, 1), PORTAL_ENTRY, ++pair});
        draft.stage.portals.push_back({columnEnd(draft, to, -1), PORTAL_EXIT, pair});
        // The last pair speaks for the whole plan, since within each plan either all pairs cross
        // or none does: 06 17 28 cross, 03 12 76 85 keep to their halves. A new plan must not mix
        // the two.
        crossesMiddle = (from < kMiddle) != (to < kMiddle);
    }
    for (const Portal& portal : draft.stage.portals) draft.reserved.set(portal.cell);
    if (!crossesMiddle || draft.dice.percent(40)) return;
    // Emptying the middle column cuts the board in two, with the portals leading from half to
    // half. No plan uses column 4, so no portal is wiped out.
    for (int y = 0; y < kBoardSize; ++y) draft.setPanel(cellAt(kMiddle, y), PANEL_EMPTY);
}

void addDispensers(Draft& draft) {
    constexpr int kPreferred = 6;
    // A dispenser's weight is the product for its two pieces. One that holds a key and a treasure
    // weighs 36 when the outline has both mechanics, and 0 when either is absent, so it cannot be
    // drawn.
    const auto weightOf = [&](int kind) {
        if (kind == PIECE_KEY) return draft.outline.has(Mechanic::Key) ? kPreferred : 0;
        if (kind == PIECE_TREASURE_1) return draft.outline.has(Mechanic::Treasure) ? kPreferred : 0;
        return kind == PIECE_TIME_BOMB && draft.outline.has(Mechanic::Monkey) ? 0 : 1;
    };
    std::vector<int> weights;
    for (const Dispenser& dispenser : kDispensers)
        weights.push_back(weightOf(dispenser.first) * weightOf(dispenser.second));
    const int panel = kDispensers[draft.dice.weighted(weights)].panel;
    for (const char column : draft.dice.pick(kDispenserColumns)) {
        const int head = columnEnd(draft, column - '0', -1);
        // The dispensed pieces come out below the head, so that cell has to be free too.
        if (!draft.isFree(beside(head, SIDE_DOWN))) throw Misfit();
        draft.setPanel(head, panel);
    }
    // The stage is asked what it dispenses, so these rules must follow the loop that sets the
    // panels.
    if (dispenses(draft.stage, PIECE_SPIRAL)) draft.spawn(PIECE_SPIRAL, {.max = 6, .per = 1, .spawn = 2});
    if (dispenses(draft.stage, PIECE_TIME_BOMB))
        draft.spawn(PIECE_TIME_BOMB, {.max = 2, .per = 3, .spawn = 1, .time = 14});
}

void addBelts(Draft& draft) {
    // Belts are gathered first and laid only when the whole plan fits, so a rejected plan leaves
    // no trace on the draft.
    for (int tries = 0; tries < kPlanTries; ++tries) {
        std::istringstream plan{std::string(draft.dice.pick(kBeltPlans))};
        std::vector<Segment> belts;
        bool fits = true;
        // The space after a comma does no harm, as trace() reads word by word.
        for (std::string corners; fits && std::getline(plan, corners, ',');) {
            const std::vector<Segment> belt = fitBelt(draft, trace(corners));
            belts.insert(belts.end(), belt.begin(), belt.end());
            fits = !belt.empty();
        }
        if (!fits) continue;
        for (const Segment& segment : belts) draft.setPanel(segment.cell, PANEL_CONVEYOR);
        draft.stage.belts = belts;
        return;
    }
    throw Misfit();
}

// With gates the walker crosses every stage, and the flag stands on the last.
void addRoad(Draft& draft) {
    constexpr size_t kRoadBetweenGates = 11;
    const bool gates = draft.outline.has(Mechanic::Gate);
    std::vector<int> road = chooseRoad(draft);
    // Only the tail is cut, so the road keeps its start. This must come before the gates and
    // segments, which work from the road's last cell.
    if (gates) road.resize(std::min(road.size(), kRoadBetweenGates));
    // With two stages, the first runs from the walker to a gate, and the second from a gate to the
    // flag. A road without gates has both walker and flag on its one stage.
    if (gates && draft.index > 0) {
        placeGate(draft, road, road.front(), PANEL_GATE_OUT_A);
    } else {
        draft.setPiece(road.front(), PIECE_INDIAN);
    }
    if (gates && draft.index + 1 < draft.theme.stageCount) {
        placeGate(draft, road, road.back(), PANEL_GATE_IN_A);
    } else {
        draft.setPiece(road.back(), PIECE_GOAL);
        draft.offerGoal(GOAL_FLAG);
    }
    draft.stage.road = segmentsOf(road, 0, ROAD_MIDDLE);
    draft.stage.road.front().type = ROAD_START;
    draft.stage.road.back().type = ROAD_END;
    // Reserved before the wood is scattered and before the later recipes look for free cells.
    for (const int cell : road) draft.reserved.set(cell);

    // Wood keeps its colour, so a line of it would match before the first move.
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Cells of one chequerboard colour share no side, so no two pieces of wood laid here are
        // neighbours.
        const bool scattered = (columnOf(cell) + rowOf(cell)) % 2 == 0;
        if (scattered && draft.isFree(cell) && draft.dice.percent(25)) draft.setPiece(cell, PIECE_WOOD);
    }
    draft.spawn(PIECE_WOOD, {.max = 12, .spawn = 2});
}

void addWater(Draft& draft) {
    // Cells run row by row from the foot, so the first one that is not empty gives the lowest row
    // in use. If that is cell 20, the row is 2, and cells 0 to 17 below it get their gravity
    // turned.
    const auto firstDrawn =
        std::ranges::find_if(draft.stage.cells, [](Cell cell) { return cell.panel != PANEL_EMPTY; });
    const int lowestRow = rowOf(static_cast<int>(firstDrawn - draft.stage.cells.begin()));
    for (int cell = 0; rowOf(cell) < lowestRow; ++cell) draft.stage.cells[cell].gravity = GRAVITY_FROM_BELOW;
    draft.stage.waterRows = draft.dice.between(1, 3);
    for (const Spot spot : draft.freeMotif({2, 4})) draft.setPiece(spot.cell, PIECE_BOTTLE);
    draft.spawn(PIECE_BOTTLE, {.max = 3, .min = 2, .per = 1, .spawn = 1});
    // However low the effort, at least two bottles are asked for.
    draft.offerGoal(GOAL_BOTTLE, std::max(draft.scaled(8), 2));
}

}  // namespace levels
