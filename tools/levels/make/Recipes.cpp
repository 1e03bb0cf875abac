/*
 * Lays the obstacles, pieces and floor of a stage, and holds the table that ties each mechanic to
 * its claims, its goal and the function that applies it. The outline planner draws from the table
 * by frequency and claims; the generator then runs the chosen functions in table order on one
 * shared Draft. They find cells through its motifs, set panels and pieces, add spawn rules and
 * offer goals. Where there is no room they throw Misfit, and the stage starts over. Gifts and
 * plain goals belong to no mechanic and come after the table.
 */
#include "tools/levels/make/Recipes.h"

#include "tools/levels/format/Soundness.h"

namespace levels {
namespace {

constexpr int kMiddle = kBoardSize / 2;
// Tries for a pair of cakes, and for each hidden object wanted.
constexpr int kPlacingTries = 40;
// Both are compared with the outline's experience, not with the level's number.
constexpr int kMergeGoalsFrom = 60, kGiftsFrom = 40;

// An obstacle that a goal counts takes more of the board than one that is only in the way.
CellRange obstacleSize(const Draft& draft, int goal) {
    return draft.wants(goal) ? CellRange{10, 30} : CellRange{6, 20};
}

void layPanels(Draft& draft, int panel, CellRange size, int strongest) {
    // The motif's tiers become strengths, so the drawing decides where the obstacle is hardest.
    for (const Spot spot : draft.blockingMotif(size))
        draft.setPanel(spot.cell, panel, draft.strength(spot.tier, strongest));
}

void layPieces(Draft& draft, int kind, CellRange size) {
    for (const Spot spot : draft.freeMotif(size)) draft.setPiece(spot.cell, kind);
}

// Pieces that keep their colour must not start in a line or a square, so no two touch.
void scatterPieces(Draft& draft, int kind, CellRange size) {
    // One chequerboard colour is drawn for the whole motif, and cells of the other are left out of
    // it.
    const int parity = draft.dice.between(0, 1);
    const auto suits = [&](int cell) { return draft.isFree(cell) && (columnOf(cell) + rowOf(cell)) % 2 == parity; };
    for (const Spot spot : draft.motif(size, suits)) draft.setPiece(spot.cell, kind);
}

// Round counts read better on the goal bar.
int rounded(int count) {
    // From 20 on, the nearest multiple of five: 33 becomes 35 and 47 becomes 45, while 19 stays.
    return count < 20 ? count : (count + 2) / 5 * 5;
}

// ---- Obstacles

template <int panel, int goal>
void addObstacle(Draft& draft) {
    // One body serves all plain obstacles; the table fills in panel and goal. Those that no goal
    // counts pass GOAL_NONE and get the smaller size.
    layPanels(draft, panel, obstacleSize(draft, goal), mostStrength(panel));
    draft.offerGoal(goal);
}

void addCakes(Draft& draft) {
    for (int tries = 0; tries < kPlacingTries; ++tries) {
        // The second cake mirrors the first. A cake is two columns wide, so its root goes to 7 -
        // x: with x = 2 they cover columns 2 and 3, and 5 and 6, and the middle stays open.
        const int x = draft.dice.between(0, kMiddle - 2), y = draft.dice.between(1, kBoardSize - 3);
        std::vector<int> roots = {cellAt(x, y), cellAt(kBoardSize - 2 - x, y)};
        // The lower pair sits three rows down, which leaves a row between the two-row cakes. y > 3
        // keeps its roots off row 0.
        if (y > 3 && draft.theme.stageCount == 1 && draft.dice.percent(60)) {
            const int lowerX = draft.dice.between(0, kMiddle - 2);
            roots.insert(roots.end(), {cellAt(lowerX, y - 3), cellAt(kBoardSize - 2 - lowerX, y - 3)});
        }
        std::vector<Spot> quarters;
        for (const int root : roots) {
            for (const PT quarter : kCakeQuarters) quarters.push_back({step(root, quarter), 0});
        }
        const auto isFree = std::bind_front(&Draft::isFree, &draft);
        // All quarters are checked before the first is set, so a failed try leaves the draft as it
        // was.
        if (!std::ranges::all_of(quarters, isFree, &Spot::cell) || !draft.leavesRoom(quarters)) continue;
        for (size_t i = 0; i < quarters.size(); ++i) {
            // The quarters were added root by root, four at a time, so the remainder tells which
            // quarter this is. The panel kinds must be numbered in the order of kCakeQuarters.
            const int kind = PANEL_CAKE_TOP_LEFT + static_cast<int>(i % std::size(kCakeQuarters));
            draft.setPanel(quarters[i].cell, kind, mostStrength(kind));
        }
        return draft.offerGoal(GOAL_CAKE);
    }
    throw Misfit();
}

void addFactories(Draft& draft) {
    const std::vector<Spot> factories = draft.blockingMotif({2, 4});
    // All factories go down before any chocolate, or one factory's chocolate could take the cell
    // meant for another.
    for (const Spot factory : factories) draft.setPanel(factory.cell, PANEL_FACTORY);
    for (const Spot factory : factories) {
        for (const int side : kSides) {
            const int next = beside(factory.cell, side);
            if (draft.isFree(next))
                draft.setPanel(next, PANEL_CHOCOLATE, draft.strength(1, mostStrength(PANEL_CHOCOLATE)));
        }
    }
    // The motif allowed for the factories only; the chocolate around them takes more cells, so the
    // room is checked again.
    if (!draft.leavesRoom({})) throw Misfit();
    // Asks for more chocolate than the stage starts with, so the player has to let some of it
    // grow.
    draft.offerGoal(GOAL_CHOCOLATE, supplyOf(draft.stage, {GOAL_CHOCOLATE}) + draft.scaled(3));
}

void addLamps(Draft& draft) {
    layPanels(draft, PANEL_LAMP, {4, 12}, kLampUnlit);
}

void addLockboxes(Draft& draft) {
    layPanels(draft, PANEL_LOCKBOX, {6, 22}, mostStrength(PANEL_LOCKBOX));
    // Some keys lie on the board from the start, and the spawn rule keeps more coming.
    layPieces(draft, PIECE_KEY, {2, 3});
    draft.spawn(PIECE_KEY, {.max = 3, .min = 1, .per = 2, .spawn = 1});
}

// Either the game deals the frames' colours, or each tier of the motif has its own.
void addFrames(Draft& draft) {
    const bool dealt = draft.dice.percent(35);
    for (const Spot spot : draft.blockingMotif({6, 18})) {
        // The coloured frames must be numbered after the random one in the order of the colours.
        // The tier picks a colour from the level's own palette.
        draft.setPanel(spot.cell, PANEL_FRAME_RANDOM + (dealt ? 0 : draft.theme.palette[spot.tier]), 1);
    }
}

void addChangers(Draft& draft) {
    for (const Spot spot : draft.freeMotif({4, 10})) draft.setPanel(spot.cell, PANEL_CHANGER);
}

// ---- Pieces

template <int kind, int goal>
void addRubble(Draft& draft) {
    const std::vector<Spot> spots = draft.blockingMotif(obstacleSize(draft, goal));
    for (const Spot spot : spots) draft.setPiece(spot.cell, kind);
    const int count = static_cast<int>(spots.size());
    // When the goal counts these pieces, more may be on the board and more come at a time.
    draft.spawn(kind, {.max = draft.wants(goal) ? 12 : 6, .min = 2, .per = 1, .spawn = draft.wants(goal) ? 3 : 1});
    // The pieces laid out do not suffice, so some must be spawned: 21 on the board and 12 more
    // make 33, rounded to 35.
    draft.offerGoal(goal, rounded(count + draft.scaled(12)));
}

void addAxes(Draft& draft) {
    scatterPieces(draft, PIECE_AXE, {4, 10});
    draft.spawn(PIECE_AXE, {.max = 12, .spawn = 2});
    // The count is a multiple of three; a scaled 7 asks for 21.
    draft.offerGoal(GOAL_AXE, 3 * draft.scaled(7));
}

void addTimeBombs(Draft& draft) {
    scatterPieces(draft, PIECE_TIME_BOMB, {2, 4});
    draft.spawn(PIECE_TIME_BOMB,
                {.max = 3, .per = draft.dice.between(3, 5), .spawn = 1, .time = draft.dice.between(12, 16)});
}

void addChameleons(Draft& draft) {
    layPieces(draft, PIECE_CHAMELEON, {6, 14});
    draft.spawn(PIECE_CHAMELEON, {.max = 8, .min = 3, .per = 1, .spawn = 2});
}

void addMysteries(Draft& draft) {
    constexpr int kLastWeightSet = 8;
    layPieces(draft, PIECE_MYSTERY, {4, 12});
    draft.spawn(PIECE_MYSTERY, {.max = 5, .per = 2, .spawn = 1, .prob = draft.dice.between(0, kLastWeightSet)});
    // Raises the bombs' time to 15 if it is lower or not set. Time bombs and dispensers stand
    // earlier in the table, so their shorter times are already there to be raised.
    int& fuse = draft.stage.rules[spawnName(PIECE_TIME_BOMB)].time;
    fuse = std::max(fuse, 15);
}

void addFrogs(Draft& draft) {
    const int centre = cellAt(kMiddle, kMiddle);
    // Half the time a single frog sits in the centre, if that is free; otherwise there are two.
    if (draft.isFree(centre) && draft.dice.percent(50)) {
        draft.setPiece(centre, PIECE_FROG);
    } else {
        layPieces(draft, PIECE_FROG, {2, 2});
    }
    draft.stage.frogCount = draft.dice.between(8, 12);
}

void addGhosts(Draft& draft) {
    layPieces(draft, PIECE_GHOST, {2, 4});
}

void addMonkeys(Draft& draft) {
    constexpr int kHighestNestRow = 2;
    // Nests lie in the three lowest rows.
    const auto isLow = [&](int cell) { return draft.isFree(cell) && rowOf(cell) <= kHighestNestRow; };
    std::vector<int>& nests = draft.stage.monkeyNests;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int top = cellAt(columnOf(cell), kBoardSize - 2);
        // Columns 2 to 6 qualify, and only where the cell in the second row from the top is not
        // fixed.
        if (isLow(cell) && std::abs(columnOf(cell) - kMiddle) < kMiddle - 1 && !isFixed(draft.stage.cells[top].panel)) {
            nests.push_back(cell);
        }
    }
    if (nests.size() < 3) throw Misfit();
    // Nests were gathered row by row, so the first is the leftmost of the lowest.
    draft.setPiece(nests.front(), PIECE_MONKEY);
    draft.stage.rules[spawnName(PIECE_MONKEY)] = {.max = 2, .per = draft.dice.between(1, 2)};
    draft.offerGoal(GOAL_MONKEY, std::max(draft.scaled(8), 2));
}

void addTreasures(Draft& draft) {
    std::vector<int> inlets;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (draft.isFree(cell) && isInlet(draft.stage, cell)) inlets.push_back(cell);
    }
    if (inlets.empty()) throw Misfit();
    // The treasure starts at the inlet whose lane is nearest the middle; on a tie the first one
    // found wins.
    const auto fromMiddle = [&](int cell) { return std::abs(laneOf(draft.stage, cell) - kMiddle); };
    draft.setPiece(std::ranges::min(inlets, {}, fromMiddle), draft.theme.treasure);
    draft.stage.treasureExits = restingCells(draft.stage);
    draft.spawn(PIECE_TREASURE_1, {.max = 3, .per = 2, .spawn = 1});

    const int count = draft.scaled(3.5);
    // When treasure is the level's only kind of goal, half the count, rounded down, goes to a
    // second treasure: of 3, one. Taking it from the total keeps the work the same.
    const int others = draft.theme.goalKinds.size() == 1 ? count / 2 : 0;
    const int otherKind = PIECE_TREASURE_1 + (draft.theme.treasure + 1) % kTreasureTypeCount;
    draft.offerGoal(GOAL_TREASURE, count - others, draft.theme.treasure);
    if (others > 0) draft.offerGoal(GOAL_TREASURE, others, otherKind);
}

// ---- The floor

bool showsFloor(const Draft& draft, int cell) {
    const int panel = draft.stage.cells[cell].panel;
    // Shade is laid only where the player can see it. Fixed panels, belts and changers hide it,
    // and pieces from PIECE_INDIAN on are left out too.
    return !isFixed(panel) && panel != PANEL_CONVEYOR && panel != PANEL_CHANGER &&
           draft.stage.cells[cell].piece < PIECE_INDIAN;
}

void layShade(Draft& draft, CellRange size, int thickest) {
    // The reference wrapper lets the test look at this draft and not at a copy.
    for (const Spot spot : draft.motif(size, std::bind_front(showsFloor, std::cref(draft)))) {
        draft.stage.cells[spot.cell].shade = draft.strength(spot.tier, thickest);
    }
}

// Shade under the obstacles makes breaking them part of the task.
void addShade(Draft& draft) {
    constexpr int kThickest = 3;
    layShade(draft, {15, kCellCount}, kThickest);
    for (int cell = 0; cell < kCellCount; ++cell) {
        Cell& covered = draft.stage.cells[cell];
        // Reaches obstacles outside the motif as well, and those on cells that showsFloor()
        // refused. Thicker shade is kept. The obstacles must be laid by now, so shade stands near
        // the end of the table.
        if (covered.strength > 0) covered.shade = std::max(covered.shade, 1);
    }
    draft.offerGoal(GOAL_SHADE);
}

void addHiddenObjects(Draft& draft) {
    constexpr int kThickest = 2, kFewestObjects = 2;
    layShade(draft, {27, kCellCount}, kThickest);
    std::bitset<kCellCount> taken;
    // An object needs shade over all its cells and may not overlap another.
    const auto isRoom = [&](int cell) {
        return cell != kOffBoard && !taken[cell] && draft.stage.cells[cell].shade > 0;
    };
    const int wanted = draft.theme.stageCount > 1 ? kFewestObjects : draft.dice.between(3, 6);
    // With three objects wanted there are 120 throws in all. Falling short is accepted as long as
    // two found a place.
    for (int tries = 0; tries < kPlacingTries * wanted && std::ssize(draft.stage.hidden) < wanted; ++tries) {
        const Hidden object{draft.dice.between(0, kCellCount - 1), draft.dice.between(HIDDEN_1X2, HIDDEN_2X3),
                            draft.dice.between(0, 3)};
        if (!std::ranges::all_of(object.cells(), isRoom)) continue;
        for (const int cell : object.cells()) taken.set(cell);
        draft.stage.hidden.push_back(object);
    }
    if (draft.stage.hidden.size() < kFewestObjects) throw Misfit();
    draft.offerGoal(GOAL_HIDDEN);
}

void addGold(Draft& draft) {
    for (const Spot spot : draft.freeMotif({3, 9})) draft.stage.gold.push_back(spot.cell);
    const int all = supplyOf(draft.stage, {GOAL_GOLD});
    // The goal never asks for more than the stage holds, which scaling or rounding up could
    // otherwise do: with 9 there and 11 asked, it is 9.
    draft.offerGoal(GOAL_GOLD, std::min(all, rounded(draft.scaled(all))));
}

// clang-format off
constexpr unsigned kTask = kAlwaysGoal | kFurnishes;
// The walk takes nearly every exclusive claim, which keeps other flow, path and cargo recipes out
// of its level.
constexpr unsigned kWalk = kFlow | kPath | kCargo | kSequel | kTask;
// The order is the order of work: first what steers the flow, then obstacles and pieces, and the
// floor last, since it looks at what covers it. The number after the name is the weight in the
// draw, and the claims decide what may share a level.
constexpr Recipe kRecipes[] = {
    {Mechanic::Stages,     "stages",       12, kSequel, [](Draft&) {}},
    {Mechanic::Gravity,    "gravity",      12, kFlow, turnGravity},
    {Mechanic::Portal,     "portals",      10, kFlow, addPortals},
    {Mechanic::Dispenser,  "dispensers",   12, kFlow, addDispensers},
    {Mechanic::Road,       "road",          6, kWalk, addRoad, GOAL_FLAG, DOLPHIN_TARGET_WOOD},
    {Mechanic::Gate,       "gates",         2, kWalk, addRoad, GOAL_FLAG, DOLPHIN_TARGET_WOOD},
    {Mechanic::Belt,       "belts",        10, kPath, addBelts},
    {Mechanic::Cake,       "cakes",         5, kFurnishes, addCakes, GOAL_CAKE, DOLPHIN_TARGET_CAKE},
    {Mechanic::Factory,    "factories",     3, kGrowth | kFurnishes, addFactories, GOAL_CHOCOLATE, DOLPHIN_TARGET_CHOCOLATE},
    {Mechanic::Waffle,     "waffles",       9, kFurnishes, addObstacle<PANEL_WAFFLE, GOAL_WAFFLE>, GOAL_WAFFLE, DOLPHIN_TARGET_WAFFLE},
    {Mechanic::Frost,      "frost",         7, kFurnishes, addObstacle<PANEL_FROST, GOAL_FROST>, GOAL_FROST, DOLPHIN_TARGET_FROST},
    {Mechanic::Cage,       "cages",         6, kFurnishes, addObstacle<PANEL_CAGE, GOAL_CAGE>, GOAL_CAGE, DOLPHIN_TARGET_CAGE},
    {Mechanic::Chocolate,  "chocolate",     5, kGrowth | kFurnishes, addObstacle<PANEL_CHOCOLATE, GOAL_CHOCOLATE>, GOAL_CHOCOLATE, DOLPHIN_TARGET_CHOCOLATE},
    {Mechanic::Key,        "lockboxes",     7, kFurnishes, addLockboxes},
    {Mechanic::Lamp,       "lamps",         7, kFurnishes, addLamps},
    {Mechanic::ColorFrame, "colour frames", 7, kFurnishes, addFrames},
    {Mechanic::Curtain,    "curtains",      6, kFurnishes, addObstacle<PANEL_CURTAIN, GOAL_NONE>},
    {Mechanic::Popcorn,    "popcorn",       5, kFurnishes, addObstacle<PANEL_POPCORN, GOAL_NONE>},
    {Mechanic::Lock,       "locks",         6, kFurnishes, addObstacle<PANEL_LOCKED, GOAL_NONE>},
    {Mechanic::Changer,    "changers",      4, 0, addChangers},
    {Mechanic::Cookie,     "cookies",       6, kFurnishes, addRubble<PIECE_COOKIE, GOAL_COOKIE>, GOAL_COOKIE, DOLPHIN_TARGET_COOKIE},
    {Mechanic::Spiral,     "spirals",       5, kFurnishes, addRubble<PIECE_SPIRAL, GOAL_SPIRAL>, GOAL_SPIRAL, DOLPHIN_TARGET_SPIRAL},
    {Mechanic::Treasure,   "treasures",     9, kCargo | kAlwaysGoal, addTreasures, GOAL_TREASURE, DOLPHIN_TARGET_TREASURE},
    {Mechanic::Bottle,     "water",         5, kFlow | kCargo | kAlwaysGoal, addWater, GOAL_BOTTLE, DOLPHIN_TARGET_BOTTLE},
    {Mechanic::Monkey,     "monkeys",       4, kFlow | kPath | kCargo | kPeril | kAlwaysGoal, addMonkeys, GOAL_MONKEY, DOLPHIN_TARGET_MONKEY},
    {Mechanic::Axe,        "axes",          4, kCargo | kAlwaysGoal, addAxes, GOAL_AXE, DOLPHIN_TARGET_AXE},
    {Mechanic::TimeBomb,   "time bombs",    6, kPeril, addTimeBombs},
    {Mechanic::Chameleon,  "chameleons",    4, 0, addChameleons},
    {Mechanic::Mystery,    "mysteries",     4, 0, addMysteries},
    {Mechanic::Frog,       "frogs",         5, 0, addFrogs},
    {Mechanic::Ghost,      "ghosts",        3, 0, addGhosts},
    {Mechanic::Shade,      "shade",        16, kFloor | kTask, addShade, GOAL_SHADE, DOLPHIN_TARGET_SHADE},
    {Mechanic::Hidden,     "hidden objects", 7, kFloor | kTask, addHiddenObjects, GOAL_HIDDEN, DOLPHIN_TARGET_SHADE},
    {Mechanic::Gold,       "gold",          7, kFloor | kTask, addGold, GOAL_GOLD, DOLPHIN_TARGET_GOLD},
};
// clang-format on

// The special-piece goals with their usual counts. The first few need no merge.
constexpr std::pair<int, double> kSpecialGoals[] = {
    {SPECIAL_LINE, 8},        {SPECIAL_LINE, 8},       {SPECIAL_BOMB, 3},
    {SPECIAL_CROSS, 2},       {SPECIAL_RAINBOW, 2},    {SPECIAL_LINE_LINE, 1.5},
    {SPECIAL_LINE_BOMB, 1.2}, {SPECIAL_LINE_CROSS, 1}, {SPECIAL_LINE_RAINBOW, 1}};
// Must match the number of entries before SPECIAL_LINE_LINE. The line stands twice among them,
// which doubles its chance.
constexpr int kSingleSpecialGoals = 5;

}  // namespace

// The planner uses positions in this list as draw results, so it has to be the same at every call.
std::span<const Recipe> recipes() {
    return kRecipes;
}

const Recipe& recipeOf(Mechanic mechanic) {
    // The result of the search is used unchecked: every mechanic needs a row in the table.
    return *std::ranges::find(kRecipes, mechanic, &Recipe::mechanic);
}

// Special pieces at the start, best of all where they have to be freed first.
void addGifts(Draft& draft) {
    if (draft.outline.experience < kGiftsFrom || !draft.dice.percent(25)) return;
    const int kind = draft.dice.pick({PIECE_HORIZONTAL, PIECE_VERTICAL, PIECE_BOMB, PIECE_CROSS, PIECE_DOLPHIN,
                                      PIECE_RAINBOW, PIECE_RAINBOW_BOMB, PIECE_RAINBOW_CROSS});
    const auto isCovered = [&](int cell) {
        const int panel = draft.stage.cells[cell].panel;
        return panel == PANEL_FROST || panel == PANEL_LOCKBOX || panel == PANEL_POPCORN;
    };
    std::vector<int> covered;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Only the left half and the middle column are gathered; the right half is reached by
        // mirroring.
        if (isCovered(cell) && columnOf(cell) <= kMiddle) covered.push_back(cell);
    }
    if (covered.empty()) return layPieces(draft, kind, {2, 2});
    // Column 2 is mirrored to 6, while the middle column is its own mirror and so gives one gift
    // instead of two.
    const int cell = draft.dice.pick(covered), mirror = cellAt(kBoardSize - 1 - columnOf(cell), rowOf(cell));
    draft.setPiece(cell, kind);
    if (isCovered(mirror)) draft.setPiece(mirror, kind);
}

// The dice come by value, in the same state for each stage, so all stages of a level agree on
// colours and special piece.
void addPlainGoals(Draft& draft, Dice levelDice) {
    const int room = kMaxGoals - static_cast<int>(draft.theme.goalKinds.size());
    // Colour already holds one place among the goal kinds, hence the room plus one. Three at most
    // also stays within the smallest palette, which has four.
    const int colors = draft.outline.leadGoal == GOAL_COLOR ? levelDice.between(1, std::min(room + 1, 3)) : 1;
    for (int i = 0; i < colors; ++i) draft.offerGoal(GOAL_COLOR, rounded(draft.scaled(50)), draft.theme.palette[i]);

    // Before experience 60 only the entries that need no merge are in the draw.
    const int choices = draft.outline.experience < kMergeGoalsFrom ? kSingleSpecialGoals : std::ssize(kSpecialGoals);
    const auto [effect, usual] = kSpecialGoals[levelDice.between(0, choices - 1)];
    draft.offerGoal(GOAL_SPECIAL, draft.scaled(usual), effect + 1);

    draft.offerGoal(GOAL_DOLPHIN, rounded(draft.scaled(14)));
    // Drawn from the level's dice, so dolphins are spawned in all stages or in none.
    if (draft.wants(GOAL_DOLPHIN) && levelDice.percent(50))
        draft.spawn(PIECE_DOLPHIN, {.max = 2, .per = 3, .spawn = 1});
}

}  // namespace levels
