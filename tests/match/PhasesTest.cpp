// The obstacle phases that follow a move. In most pictures the move is the red match in the top row.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/board/panels/ObstaclePanels.h"
#include "Classes/screen/water/OceanWater.h"
#include "tests/support/PictureGame.h"

namespace {

// The row is counted from the bottom, so callers pass the number of picture rows less one to reach
// the top row.
void MatchReds(PictureGame& game, int row) {
    game.Swap({3, row}, {2, row});
}

// Segments as {cell, type}, all running from left to right.
std::string Rightward(const char* list, std::initializer_list<std::pair<int, int>> segments) {
    // The result is meant for the extra field of a picture. The same form serves belts, under
    // panelinfos, and roads, under roadinfos, and both carry the conveyor panel type.
    json98::Json::array infos;
    for (const auto& [cell, type] : segments) {
        infos.push_back(json98::Json::object{{"i", cell},
                                             {"ptype", int{PANEL_CONVEYOR}},
                                             {"type", type},
                                             {"in_d", int{SIDE_LEFT}},
                                             {"out_d", int{SIDE_RIGHT}}});
    }
    json98::Json extra;
    extra["board"][list] = infos;
    return extra.dump();
}

TEST(Phases, ChangeTheBoardOnceAMove) {
    // Each picture is a single row that lies under the red match, so what happens there is caused
    // by the match above or by the phases after it.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"a colour frame breaks only to its own colour", "frameR1 frameY1 . R", "_ frameY1 . R"},
        {"chocolate that was hit does not grow", "choc2 . . R", "choc1 . . R"},
        {"chocolate grows, but not over gold or a special piece", ". . . R . .:gold choc2 . block",
         ". . . R . .:gold choc2 choc2 block"},
        {"a factory grows chocolate", ". . . R # factory .", ". . . R # factory choc1"},
        {"the last lamp lit breaks them all", "lamp1 lamp1 . R", "_ _ . R"},
    };
    for (const auto& [name, before, after] : cases) {
        SCOPED_TRACE(name);
        PictureGame game({.cells = std::string("r r . r \n") + before});
        MatchReds(game, 1);
        // Nothing refills the board, so the matched cells stay empty and the top row keeps only
        // the piece that was swapped to its end.
        EXPECT_EQ(game.Cells(), Picture(std::string("_ _ _ . \n") + after));
    }
}

// The candidates are taken in the order of their cells' indexes, so that a seed gives the same growth every time.
TEST(Phases, ChocolateGrowsIntoTheCandidateThatTheDrawPicksInCellOrder) {
    // A cell's index is 9 times its row plus its column, which makes these four neighbours 1, 9,
    // 11 and 19, in rising order.
    constexpr PT kByIndex[] = {{1, 0}, {0, 1}, {2, 1}, {1, 2}};
    for (int pick = 0; pick < std::ssize(kByIndex); ++pick) {
        // The numbers rand gives for a seed differ between C libraries, so a seed whose first draw
        // gives the wanted pick is searched for and not written down.
        unsigned seed = 1;
        for (;; ++seed) {
            std::srand(seed);
            if (std::rand() % std::ssize(kByIndex) == pick) break;
        }
        PictureGame game({.cells = ". . . R \n . choc1 . . \n . . . ."});
        // Chocolate that was hit does not grow in that turn, and this counter is static, so a
        // value left from another game could suppress the growth.
        ChocolatePanel::s_iDestroyedCount = 0;
        // Seeding comes after the game is set up and right before the phase, so that the growth
        // gets the first draw. Any draw in between would shift the pick.
        std::srand(seed);
        game.Manager().ChangeState(TURN_SKULL);
        EXPECT_EQ(game.At(kByIndex[pick]).GetPndType(), PANEL_CHOCOLATE) << "draw " << pick;
    }
}

// Indexes 9 and 11 are the cells {0, 1} and {2, 1}. The match clears the shade in columns 0 to 2
// but not in column 3, so the first object is found and the second stays listed.
TEST(Phases, AHiddenObjectIsFoundWhenAllItsShadeHasGone) {
    PictureGame game({.cells = R"(r:shade1 r:shade1 .:shade1 r:shade1
                                  .        .        .        R)",
                      .goals = {{GOAL_HIDDEN, 2}},
                      .extra = R"({"board": {"hiddenInfo": [{"i": 9, "type": 1, "rot": 3},
                                                            {"i": 11, "type": 1, "rot": 3}]}})"});
    MatchReds(game, 1);
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().m_listHidden, BoardList{&game.At({2, 1})});
}

TEST(Phases, AnEatenCakeHitsEveryCellOnce) {
    PictureGame game({.cells = R"(r      r      . r
                                  cakeA2 cakeB1 . waffle3
                                  cakeD1 cakeC1 . .:cage2)"});
    MatchReds(game, 2);
    // The waffle goes from 3 to 2 and the cage from 2 to 1, one step each. A second hit from the
    // same cake would show here as a further step.
    EXPECT_EQ(game.Cells(), Picture("_ _ _ _ \n _ _ _ waffle2 \n _ _ _ .:cage1"));
}

TEST(Phases, BeltsCarryTheirPiecesRoundUnlessTheyAreMalformed) {
    // Start goes with end and entry with exit. Those belts shift each piece one cell to the right
    // and bring the last one round to the front; the mixed pairs must leave the row as it was.
    const struct {
        int first, last;
        const char* after;
    } cases[] = {
        {BELT_START, BELT_END, "yT:belt c:belt S:belt"},
        {BELT_ENTRY, BELT_EXIT, "yT:belt c:belt S:belt"},
        {BELT_START, BELT_EXIT, "c:belt S:belt yT:belt"},
        {BELT_ENTRY, BELT_MIDDLE, "c:belt S:belt yT:belt"},
    };
    for (const auto& [first, last, after] : cases) {
        SCOPED_TRACE(testing::Message() << first << " to " << last);
        PictureGame game({.cells = "r r . r \n . . . R \n c:belt S:belt yT:belt",
                          .extra = Rightward("panelinfos", {{0, first}, {1, BELT_MIDDLE}, {2, last}})});
        for (int x : {0, 1, 2}) game.At({x, 0}).GetPiece()->SetTimeBombTime(9);
        MatchReds(game, 2);
        EXPECT_EQ(game.Cells(), Picture(std::string("_ _ _ . \n . . . R \n") + after));
        // The bomb that goes round must keep its one sprite. Losing it or making a second one
        // would show in this count.
        ASSERT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
        // The bomb ends at column 0 if the belt ran and at column 2 if not, so the sum finds its
        // time in either case: 9 less one move is 8.
        EXPECT_EQ(game.At({0, 0}).GetPiece()->GetTimeBombTime() + game.At({2, 0}).GetPiece()->GetTimeBombTime(), 8);
    }
}

TEST(Phases, AChameleonTakesItsNextColour) {
    PictureGame game({.cells = "r r . r \n . . R yC"});
    // Read before the move, because the change of colour also replaces the next one. Afterwards
    // the old yellow is next in line.
    const int next = game.At({3, 0}).GetPiece()->GetNextColor();
    MatchReds(game, 1);
    EXPECT_EQ(game.At({3, 0}).GetColorIndex(), next);
    EXPECT_EQ(game.At({3, 0}).GetPiece()->GetNextColor(), COLOR_YELLOW);
}

TEST(Phases, MonkeysClimbAcrossHolesButNotPastFrogs) {
    PictureGame game({.cells = R"(r r . r c  S
                                  . . . R #  yF
                                  . . . . yM yM)",
                      .extra = R"({"sideTop": false})"});
    MatchReds(game, 2);
    // The monkey in column 4 skips the hole and trades places with the cookie at the top. The one
    // in column 5 has a frog right above it and stays.
    EXPECT_EQ(game.At({4, 2}).GetPDType(), PIECE_MONKEY);
    EXPECT_EQ(game.At({4, 0}).GetPDType(), PIECE_COOKIE);
    EXPECT_EQ(game.At({5, 0}).GetPDType(), PIECE_MONKEY);
}

TEST(Phases, ANewMonkeyCollectsThePieceItReplacesAndSparesSpecials) {
    // There are two nests and room for one monkey. The rainbow must be spared, so the cookie is
    // the one replaced; it counts towards the goal and leaves the spawn counter.
    PictureGame game(
        {.cells = "r r . r . . \n . . . . R:nest c:nest", .extra = R"({"enable": {"monkey": {"max": 1, "per": 1}}})"});
    MatchReds(game, 1);
    EXPECT_EQ(game.At({5, 0}).GetPDType(), PIECE_MONKEY);
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().m_SpawnCookie.onBoard, 0);
}

TEST(Phases, TheRiseAtTheStartLeavesTheTurnAloneAndABottleRaisesTheWater) {
    PictureGame game({.cells = R"(rO r . r
                                  .  . . R
                                  .  . . .)",
                      .extra = R"({"oceanWaterCount": 1})"});
    game.StartSwap({3, 2}, {2, 2});  // while the first rise is still under way
    // The drop must come first. If the end of the opening rise were taken for the end of a bottle
    // phase, it would push the turn on too early.
    game.RunUntil([&] { return game.Manager().m_iStateId == TURN_DROP || game.Manager().m_iStateId == TURN_BOTTLE; });
    EXPECT_EQ(game.Manager().m_iStateId, TURN_DROP);
    game.FinishTurn();
    // The level is the index of the highest flooded row: the opening rise floods row 0 and the
    // bottle row 1. Pieces float up in row 1 and still fall in row 2.
    EXPECT_EQ(game.Stage().m_iWaterLevel, 1);
    EXPECT_EQ(game.At({0, 1}).m_iGravity, GRAVITY_FROM_BELOW);
    EXPECT_EQ(game.At({0, 2}).m_iGravity, GRAVITY_FROM_ABOVE);
    EXPECT_EQ(game.Stage().m_pOceanWater->GetSkeleton()->position().y, 2 * kCellSize);  // the top of row 1
}

TEST(Phases, OnlyTheRiseThatTheBottlePhaseStartedEndsIt) {
    PictureGame game({.cells = ". . R \n . . ."});
    GameStage& stage = game.Stage();
    stage.OceanWaterUp(1, false);  // as at a stage's start
    // The waits rely on a rise lasting between 0.2 and 0.35 seconds. When the state is checked the
    // first rise has had 0.35 seconds and the second only 0.2.
    game.Driver().seconds(0.15f);
    stage.m_iWaterRowsDue = 1;
    game.Manager().ChangeState(TURN_BOTTLE);
    game.Driver().seconds(0.2f);  // the first rise is over, the bottle's own is not
    EXPECT_EQ(game.Manager().m_iStateId, TURN_BOTTLE);
    game.RunUntil([&] { return game.Manager().m_iStateId != TURN_BOTTLE; });
    EXPECT_EQ(stage.m_iWaterLevel, 1);
}

// With no rows due there is no rise whose end could finish the phase, so entering it must move on
// at once. No time passes between the call and the check.
TEST(Phases, ABottlePhaseWithNothingDueEndsAtOnce) {
    PictureGame game({.cells = ". . R"});
    game.Manager().ChangeState(TURN_BOTTLE);
    EXPECT_EQ(game.Manager().m_iStateId, TURN_DETECT_SWAP);
}

TEST(Road, WoodWalksTheWalkerToHisFlag) {
    PictureGame game({.cells = "W W . W \n . . . R \n I . Z .",
                      .goals = {{GOAL_FLAG, 1}},
                      .extra = Rightward("roadinfos", {{0, ROAD_START}, {1, ROAD_MIDDLE}, {2, ROAD_END}})});
    game.Swap({3, 2}, {2, 2});
    EXPECT_EQ(game.At({2, 0}).GetPDType(), PIECE_INDIAN);
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

// The walk out of the gate happens while the game is set up, so no swap is needed. The cookie on
// the road must be gone, both from the cell behind him and from the spawn counter.
TEST(Road, TheWalkerLeavesNoPieceInTheGateHeCameFrom) {
    PictureGame game({.cells = "gateOutB gateOutC . R \n gateOutA gateOutD c .",
                      .extra = Rightward("roadinfos", {{1, ROAD_START}, {2, ROAD_MIDDLE}, {3, ROAD_END}})});
    EXPECT_EQ(game.At({2, 0}).GetPDType(), PIECE_INDIAN);
    EXPECT_FALSE(game.At({1, 0}).IsPieceExist());
    EXPECT_EQ(game.Stage().m_SpawnCookie.onBoard, 0);
}

TEST(Road, NothingFallsBeforeTheWalkerIsOutOfHisGateEvenWithABooster) {
    // The booster flag is static and has to be set before the game is built, since setting up the
    // game already runs the start of the stage.
    GameManager::s_bReadyItem[READY_ITEM_BOMB] = true;
    PictureGame game({.cells = "# # . . R \n gateOutB gateOutC _ . . \n gateOutA gateOutD _ . .",
                      .extra = Rightward("roadinfos", {{1, ROAD_START}, {2, ROAD_MIDDLE}, {3, ROAD_END}})});
    // Had the piece above fallen onto the road first, he would have pushed it into the gate.
    EXPECT_EQ(game.At({2, 0}).GetPDType(), PIECE_INDIAN);
    // The picture holds six ordinary pieces. The booster may turn one into a bomb, which is why
    // both kinds are counted, but none may be lost.
    EXPECT_EQ(game.CountPieces({PIECE_NORMAL, PIECE_BOMB}), 6);
}

TEST(Road, MetGoalsOpenTheGateButTheWalkerStillHasToReachIt) {
    PictureGame game({.cells = R"(r r . r W W . W
                                  . . . R . . . .
                                  . . gateInB gateInC
                                  I . gateInA gateInD)",
                      .goals = {{GOAL_COLOR, 3, COLOR_RED}},
                      .extra = Rightward("roadinfos", {{0, ROAD_START}, {1, ROAD_MIDDLE}, {2, ROAD_END}})});
    // The gate stays pending until the other goals are met. The red match opens it but leaves the
    // walker where he is, so the turn ends idle; only the wood match then brings him in and clears
    // the level.
    ASSERT_TRUE(game.Stage().m_bGatePending);
    MatchReds(game, 3);
    EXPECT_FALSE(game.Stage().m_bGatePending);
    ASSERT_EQ(game.Manager().m_iStateId, TURN_IDLE);

    game.Swap({7, 3}, {6, 3});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

}  // namespace
