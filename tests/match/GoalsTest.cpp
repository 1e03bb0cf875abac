/*
 * Checks how goals are counted, from the bare StageMission bookkeeping up to whole games played on
 * boards drawn as text. A hit first claims a place in the goal bar, and the remaining count falls
 * later, so the two are read separately. Games of several stages share one bar and one pool of
 * moves. In the pictures the last line is row 0 and cells are given as {column, row}.
 */
#include <gtest/gtest.h>

#include "Classes/match/Mission.h"
#include "Classes/match/StageMission.h"
#include "tests/support/PictureGame.h"

namespace {

// Moving the red at {3, 1} to {2, 1} lines up three reds. The R is a rainbow, which keeps a move
// on the board after they have gone.
constexpr char kOneRedMatch[] = R"(r r . r
                                   . . . R)";

// The bar has four places, so the monkey finds none. Each claim uses up one cookie goal of count
// 1, giving index 0, then 1, then kNoGoal; the cage and the frost are the two still waiting.
TEST(Goals, ARepeatedGoalIsClaimedInTurnAndAFifthIsIgnored) {
    StageMission goals;
    for (int kind : {GOAL_COOKIE, GOAL_COOKIE, GOAL_CAGE, GOAL_FROST, GOAL_MONKEY}) goals.AddMission(kind, 1, 1);

    EXPECT_EQ(goals.GetCollectIndexAndSetCurrentCount(GOAL_COOKIE, 1), 0);
    EXPECT_EQ(goals.GetCollectIndexAndSetCurrentCount(GOAL_COOKIE, 1), 1);
    EXPECT_EQ(goals.GetCollectIndexAndSetCurrentCount(GOAL_COOKIE, 1), StageMission::kNoGoal);
    EXPECT_EQ(goals.GetCollectIndexAndSetCurrentCount(GOAL_MONKEY, 1), StageMission::kNoGoal);
    EXPECT_EQ(goals.m_iMonkeyGoal, StageMission::kNoGoal);
    EXPECT_EQ(goals.GetMissionWaitCount(), 2);
}

// A special goal stores its SPECIAL_ constant plus one. A goal for a line combined with a bomb
// must not be met by a bomb alone.
TEST(Goals, SpecialGoalsAreFoundByTheirLetters) {
    StageMission goals;
    goals.AddMission(GOAL_SPECIAL, SPECIAL_LINE_BOMB + 1, 1);
    goals.AddMission(GOAL_SPECIAL, SPECIAL_CROSS + 1, 1);

    EXPECT_TRUE(goals.IsSpecialMission("X"));
    EXPECT_FALSE(goals.IsSpecialMission("B"));
    EXPECT_TRUE(goals.IsSpecialMissionCombine_Two("B", "L"));
    EXPECT_FALSE(goals.IsSpecialMissionCombine_One("X"));
}

TEST(Goals, TheStageEndsOnlyWhenItsFlightsHaveLanded) {
    PictureGame game({.cells = kOneRedMatch, .goals = {{GOAL_COLOR, 2, COLOR_RED}}});
    game.StartSwap({3, 1}, {2, 1});
    game.RunUntilState(TURN_WAIT_MISSION_END);
    // Three reds are matched but the goal asks for two, so the claim stops at 2. The count shown
    // in the bar has not yet come down.
    EXPECT_EQ(game.Claimed(0), 2);
    EXPECT_GT(game.Manager().m_pMission->m_iRemain[0], 0);

    game.RunUntilState(TURN_CLEAR);
    EXPECT_EQ(game.Manager().m_pMission->m_iRemain[0], 0);
}

TEST(Goals, StagesShareTheirMovesAndOneBar) {
    const LevelPicture stage{.cells = kOneRedMatch, .goals = {{GOAL_COLOR, 3, COLOR_RED}}, .moves = 4};
    auto game = PictureGame::WithStages({stage, stage});
    const Mission& bar = *game.Manager().m_pMission;
    // The equal goals of both stages merge into one entry of 3 + 3 = 6. The moves are pooled as
    // well: 4 + 4, less the one swap, leaves 7.
    EXPECT_EQ(bar.m_iCount, 1);
    EXPECT_EQ(bar.m_iRemain[0], 6);

    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iCurStageIndex, 1);
    EXPECT_EQ(game.Manager().GetRemainMove(), 7);
    EXPECT_EQ(bar.m_iRemain[0], 3);

    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

// Four goals of count zero take up the whole bar, so the red goal of the second stage has no place
// in it. The single swap must still finish the level.
TEST(Goals, AGoalThatDoesNotFitInTheBarStillEndsItsStage) {
    const LevelPicture fillsTheBar{.cells = kOneRedMatch,
                                   .goals = {{GOAL_CAGE, 0}, {GOAL_FROST, 0}, {GOAL_COOKIE, 0}, {GOAL_SPIRAL, 0}}};
    auto game = PictureGame::WithStages({fillsTheBar, {.cells = kOneRedMatch, .goals = {{GOAL_COLOR, 3, COLOR_RED}}}});
    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

// The move is always the fourth piece of the top row, swapped to the left.
TEST(Goals, EveryKindIsWonByWhatItCounts) {
    const struct {
        LevelGoal goal;
        const char* cells;
        const char* extra = "{}";
    } cases[] = {
        {{GOAL_COLOR, 3, COLOR_RED}, "r r . r"},
        {{GOAL_SPECIAL, 1, SPECIAL_LINE + 1}, "r| r . r"},
        {{GOAL_SPECIAL, 1, SPECIAL_BOMB + 1}, "rB r . r"},
        {{GOAL_SPECIAL, 1, SPECIAL_CROSS + 1}, "rX r . r"},
        {{GOAL_SPECIAL, 1, SPECIAL_RAINBOW + 1}, ". . r R"},
        {{GOAL_SPECIAL, 1, SPECIAL_LINE_BOMB + 1}, ". . r| yB"},
        {{GOAL_SPECIAL, 1, SPECIAL_RAINBOW_RAINBOW + 1}, ". . R R"},
        {{GOAL_MONKEY, 1}, "rM r . r"},
        {{GOAL_SHADE, 2}, "r:shade1 r:shade1 . r"},
        {{GOAL_TREASURE, 1, PIECE_TREASURE_2}, "# # r:exit t2 \n # # . r \n # # . r", R"({"sideTop": false})"},
        {{GOAL_CHOCOLATE, 1}, "r r . r \n choc1"},
        {{GOAL_COOKIE, 2}, "r r . r \n c c"},
        {{GOAL_SPIRAL, 1}, "r r . r \n S"},
        {{GOAL_WAFFLE, 1}, "r r . r \n waffle1"},
        {{GOAL_CAGE, 1}, "r:cage1 r . r"},
        {{GOAL_FROST, 1}, "r r . r \n .:frost1"},
        {{GOAL_CAKE, 1}, "r r . r \n cakeA2 cakeB1 \n cakeD1 cakeC1"},
        {{GOAL_HIDDEN, 1}, "r:shade1 r:shade1 . r", R"({"board": {"hiddenInfo": [{"i": 0, "type": 1, "rot": 3}]}})"},
        {{GOAL_HIDDEN, 1}, "r:shade1 r . r", R"({"board": {"hiddenInfo": [{"i": 0, "type": 7}]}})"},  // no such shape
        {{GOAL_GOLD, 2}, "r:gold r . r"},
        {{GOAL_BOTTLE, 1}, "rO r . r"},
        {{GOAL_DOLPHIN, 1}, "rD r . r"},
        {{GOAL_AXE, 3}, "A A . A"},
    };
    for (const auto& [goal, cells, extra] : cases) {
        SCOPED_TRACE(cells);
        PictureGame game({.cells = cells, .goals = {goal}, .extra = extra});
        // Rows count from the bottom, so the number of line breaks is the index of the top row: a
        // picture of three lines has two breaks and its move is made in row 2.
        const int top = static_cast<int>(std::ranges::count(std::string_view(cells), '\n'));
        // Without this a goal that started at zero would pass the checks below without having
        // counted anything.
        ASSERT_EQ(game.Manager().m_pMission->m_iRemain[0], goal.count);
        game.Swap({3, top}, {2, top});
        EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
        EXPECT_EQ(game.Manager().m_pMission->m_iRemain[0], 0);
    }
}

TEST(Goals, FourStagesAreEachBroughtIntoViewWhereverTheyLie) {
    std::vector<LevelPicture> stages;
    for (const int way : {NEXT_STAGE_UP, NEXT_STAGE_LEFT, NEXT_STAGE_DOWN, NEXT_STAGE_RIGHT}) {
        stages.push_back({.cells = kOneRedMatch,
                          .goals = {{GOAL_COLOR, 3, COLOR_RED}},
                          .extra = R"({"nextDir": )" + std::to_string(way) + "}"});
    }
    auto game = PictureGame::WithStages(stages);
    const engine::Vec2 corner = game.Driver().cellCenter(0);
    for (int index = 0; index < kMaxStages; ++index) {
        ASSERT_EQ(game.Manager().m_iCurStageIndex, index);
        // Cell 0 of the current stage must be on the same spot of the screen as cell 0 of the
        // first stage was, whichever way the view has moved.
        EXPECT_NEAR((game.Driver().cellCenter(0) - corner).length(), 0.f, 0.01f);
        EXPECT_EQ(std::ranges::count(game.Manager().m_pStage, true, &GameStage::isVisible), 1);
        game.Swap({3, 1}, {2, 1});
    }
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
    // Up, left and down add up to one step to the left. The direction of the fourth stage is not
    // used, as no stage follows it.
    EXPECT_EQ(game.Manager().m_pStage[3]->position(), (engine::Vec2{-320, 0}));
}

// The match under the treasure lets it drop onto the exit. The goal asks for two, so the level
// goes on and no end bonus blurs the score: 30 for the three reds and 500 for the treasure.
TEST(Goals, ATreasureIsCollectedAtItsExit) {
    PictureGame game({.cells = R"(t1     . . R
                                  r:exit r . r)",
                      .goals = {{GOAL_TREASURE, 2, PIECE_TREASURE_1}}});
    game.Swap({3, 0}, {2, 0});
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().GetTreasurePieceTotalCount(), 0);
    EXPECT_EQ(game.Score(), 30 + 500);
}

}  // namespace
