/*
 * Checks the rules for levels by breaking them one at a time. Each case takes a fresh copy of one
 * sound stage, changes it and compares the fault found with the expected reason; some changes keep
 * the stage sound and mark where a rule ends. A second test covers the rules that span several
 * stages. Cells are numbered from the bottom left, nine to a row, so 0 to 8 are the bottom row and
 * 80 is the top right corner.
 */
#include <gmock/gmock.h>

#include "tools/levels/format/Layout.h"
#include "tools/levels/format/Soundness.h"

using namespace levels;

namespace {

// One entry per column, each open to falling pieces.
const std::vector<int> kAllLanes(kBoardSize, 1);

// Plain floor with a belt along the third row, a road along the fifth, and a cake in the top left corner.
Stage soundStage() {
    // Must satisfy every rule by itself, since each case blames its fault on its own change. The
    // first case, which changes nothing, guards this.
    Stage stage{.moves = {20, 22, 25}, .stars = {100, 200, 300}, .goals = {{GOAL_COLOR, COLOR_RED, 30}}};
    stage.colorWeights.fill({25, 25, 25, 25});
    stage.lanes = {{kPlainLanes, kAllLanes}, {"wood", kAllLanes}};
    stage.rules["wood"] = {.enable = true, .max = 3};
    for (int x = 0; x < 3; ++x) {
        // The types are counted up from the entry, so the three enum values must stay consecutive;
        // the road below does the same from ROAD_START.
        stage.belts.push_back({cellAt(x, 2), PANEL_CONVEYOR, BELT_ENTRY + x, SIDE_LEFT, SIDE_RIGHT});
        // A belt is described twice, in the list and by the panels of its cells, and the two have
        // to agree.
        stage.cells[cellAt(x, 2)].panel = PANEL_CONVEYOR;
        stage.road.push_back({cellAt(x, 4), 0, ROAD_START + x, SIDE_LEFT, SIDE_RIGHT});
    }
    stage.cells[cellAt(0, 4)].piece = PIECE_INDIAN;
    stage.cells[cellAt(2, 4)].piece = PIECE_GOAL;
    // The quarters' panel kinds are numbered in the order of kCakeQuarters, so both must change
    // together.
    for (int kind = PANEL_CAKE_TOP_LEFT; const PT quarter : kCakeQuarters)
        stage.cells[step(cellAt(0, 8), quarter)] = {kind++, 3};
    return stage;
}

void addTreasure(Stage& stage) {
    stage.goals = {{GOAL_TREASURE, PIECE_TREASURE_1, 1}};
    stage.cells[80].piece = PIECE_TREASURE_1;
    // The whole bottom row is an exit because a treasure can slide into another column on its way
    // down. Leaving out cell 0 is refused, although the treasure starts above cell 8.
    stage.treasureExits = {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

void raiseBoard(Stage& stage, int gravity) {
    stage.waterRows = 1;
    // The first nine cells are the bottom row, the one under water. Whether the stage is sound
    // then depends on the gravity given: from below passes, from above does not.
    std::fill_n(stage.cells.begin(), kBoardSize, Cell{.panel = PANEL_EMPTY, .gravity = gravity});
}

TEST(Soundness, AStageThatBreaksOneRuleIsRefusedForThatReason) {
    const struct {
        const char* reason;  // empty: still sound
        void (*change)(Stage&);
    } cases[] = {
        {"", [](Stage&) {}},
        {"\"version\"", [](Stage& s) { s.version = 3; }},
        {"\"nextDir\"", [](Stage& s) { s.nextDir = NEXT_STAGE_UP; }},
        {"\"moves\"", [](Stage& s) { s.moves.pop_back(); }},
        {"\"starscore\"", [](Stage& s) { s.stars[2] = s.stars[1]; }},
        {"\"prob\"",
         [](Stage& s) {
             // The weights still add up to 100, like the sound 25, 25, 25, 25, so the total cannot
             // be what is refused.
             s.colorWeights[LEVEL_MODE_EASY] = {50, 0, 50};
         }},
        {"outside the grid", [](Stage& s) { s.gold = {81}; }},

        {"1 to 4 goals", [](Stage& s) { s.goals.clear(); }},
        {"repeated", [](Stage& s) { s.goals.push_back(s.goals[0]); }},
        {"supply", [](Stage& s) { s.goals[0].sub = COLOR_ORANGE; }},
        {"",
         [](Stage& s) {
             // The edge of what the one cake can supply: 8 is accepted here and 9 is refused in
             // the next case.
             s.goals[0] = {GOAL_CAKE, 1, 8};
         }},
        {"supply",
         [](Stage& s) {
             s.goals[0] = {GOAL_CAKE, 1, 9};
         }},
        {"supply",
         [](Stage& s) {
             s.goals[0] = {GOAL_GOLD, 1, 5};
         }},
        {"supply",
         [](Stage& s) {
             // Enabling the rule is not enough: no lanes are given for cookies, so none can fall.
             s.goals[0] = {GOAL_COOKIE, 1, 5}, s.rules["cookie"] = {.enable = true, .max = 2};
         }},
        {"",
         [](Stage& s) {
             // A creator panel counts as a supply, even though no spiral lies on the board and no
             // lane drops any.
             s.goals[0] = {GOAL_SPIRAL, 1, 5}, s.cells[80].panel = PANEL_CREATOR_SPIRAL, s.rules["spiral"].max = 1;
         }},

        {"\"_default\"", [](Stage& s) { s.lanes.erase(kPlainLanes); }},
        {"cell 76: nothing refills", [](Stage& s) { s.sideDrops = false, s.lanes[kPlainLanes][4] = 0; }},
        {"\"max\" of 3", [](Stage& s) { s.rules["wood"].max = 2; }},
        {"\"time\"", [](Stage& s) { s.cells[0].piece = PIECE_MYSTERY; }},
        {"\"frogCount\"", [](Stage& s) { s.cells[0].piece = PIECE_FROG; }},
        {"two frogs",
         [](Stage& s) { s.frogCount = 9, s.cells[0].piece = s.cells[1].piece = s.cells[2].piece = PIECE_FROG; }},
        {"keys",
         [](Stage& s) {
             // The box needs two keys and the board holds one.
             s.cells[0] = {PANEL_LOCKBOX, 2}, s.cells[1].piece = PIECE_KEY;
         }},
        {"", addTreasure},
        {"cell 0: a treasure", [](Stage& s) { addTreasure(s), std::erase(s.treasureExits, 0); }},
        {"cell 53: a treasure", [](Stage& s) { addTreasure(s), s.cells[44].panel = PANEL_BLOCKED; }},

        {"loop", [](Stage& s) { s.cells[17].gravity = GRAVITY_FROM_BELOW; }},
        {"loop",
         [](Stage& s) {
             // Pieces fall down the right column from 80 to 8, and the portal would send them back
             // to 80 for ever.
             s.portals = {{8, PORTAL_ENTRY, 1}, {80, PORTAL_EXIT, 1}};
         }},
        {"not paired",
         [](Stage& s) {
             // The pair numbers 1 and 2 differ, so neither end has a partner.
             s.portals = {{7, PORTAL_ENTRY, 1}, {80, PORTAL_EXIT, 2}};
         }},
        {"", [](Stage& s) { raiseBoard(s, GRAVITY_FROM_BELOW); }},
        {"with water", [](Stage& s) { raiseBoard(s, GRAVITY_FROM_ABOVE); }},

        {"piece kind", [](Stage& s) { s.cells[0].piece = 23; }},
        {"strength",
         [](Stage& s) {
             // The strengths allowed depend on the panel: 1 is wrong for a blocked cell, 3 for
             // frost and 0 for a lamp.
             s.cells[0] = {PANEL_BLOCKED, 1};
         }},
        {"strength",
         [](Stage& s) {
             s.cells[0] = {PANEL_FROST, 3};
         }},
        {"strength",
         [](Stage& s) {
             s.cells[0] = {PANEL_LAMP, 0};
         }},
        {"cake is not whole", [](Stage& s) { s.cells[cellAt(1, 7)] = {}; }},
        {"gate is not whole", [](Stage& s) { s.cells[8].panel = PANEL_GATE_IN_A; }},
        {"",
         [](Stage& s) {
             // The object covers cells 0 and 1, and both are shaded. The next two cases each spoil
             // one condition: a last number of 0, then cell 1 left without shade.
             s.hidden = {{0, HIDDEN_1X2, 3}}, s.cells[0].shade = s.cells[1].shade = 1;
         }},
        {"hidden object",
         [](Stage& s) {
             s.hidden = {{0, HIDDEN_1X2, 0}}, s.cells[0].shade = s.cells[1].shade = 1;
         }},
        {"hidden object",
         [](Stage& s) {
             s.hidden = {{0, HIDDEN_1X2, 3}}, s.cells[0].shade = 1;
         }},

        {"belt breaks off", [](Stage& s) { s.belts[1].out = SIDE_UP; }},
        {"belt's end", [](Stage& s) { s.belts[2].type = BELT_END; }},
        {"belt panels", [](Stage& s) { s.cells[0].panel = PANEL_CONVEYOR; }},
        {"road must start", [](Stage& s) { s.cells[cellAt(0, 4)] = {}; }},
        {"road must end", [](Stage& s) { s.road.pop_back(); }},
        {"road breaks off", [](Stage& s) { s.road.erase(s.road.begin() + 1); }},
        {"needs wood", [](Stage& s) { s.lanes.erase("wood"); }},
    };
    // The row number is traced because several cases share a reason, which would not tell them
    // apart.
    for (int row = 0; const auto& [reason, change] : cases) {
        SCOPED_TRACE(row++);
        Stage stage = soundStage();
        change(stage);
        const std::string fault = findFault({stage}).value_or("");
        EXPECT_THAT(fault, testing::HasSubstr(reason));
        // Needed beside the substring check, as an empty reason is contained in any text: only
        // this line fails when a stage meant to be sound is refused.
        EXPECT_EQ(fault.empty(), !*reason) << fault;
    }
}

TEST(Soundness, StagesAreJudgedTogether) {
    Stage first = soundStage(), second = soundStage();
    // Leads on to the second stage. On a single stage a direction is a fault, as the "nextDir"
    // case above shows.
    first.nextDir = NEXT_STAGE_LEFT;
    for (int kind = PANEL_GATE_OUT_A; const PT quarter : kGateQuarters)
        second.cells[step(cellAt(4, 5), quarter)].panel = kind++;
    // This road starts at the gate instead of at a piece on the board and runs one cell down to
    // the goal.
    second.road = {{cellAt(4, 5), 0, ROAD_START, SIDE_UP, SIDE_DOWN}, {cellAt(4, 4), 0, ROAD_END, SIDE_UP, SIDE_DOWN}};
    second.cells[cellAt(4, 4)].piece = PIECE_GOAL;
    EXPECT_EQ(findFault({first, second}), std::nullopt);
    EXPECT_THAT(findFault({second}), testing::Optional(testing::HasSubstr("after the first stage")));
    // Five stages, one more than a level may have.
    EXPECT_THAT(findFault({first, first, first, first, second}),
                testing::Optional(testing::HasSubstr("1 to 4 stages")));

    // Four goals are allowed in one stage, but with the red of the first stage the level has five
    // different ones. Limits are therefore checked over all stages together.
    second.goals = {{GOAL_COLOR, 2, 9}, {GOAL_COLOR, 3, 9}, {GOAL_COLOR, 4, 9}, {GOAL_FLAG, 1, 1}};
    EXPECT_EQ(findFault({first, second}), "more than 4 distinct goals");
}

}  // namespace
