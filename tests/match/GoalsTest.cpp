#include <gtest/gtest.h>

#include "Classes/match/Mission.h"
#include "Classes/match/StageMission.h"
#include "tests/support/PictureGame.h"

namespace {

constexpr char kOneRedMatch[] = R"(r r . r
                                   . . . R)";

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
    EXPECT_EQ(game.Claimed(0), 2);
    EXPECT_GT(game.Manager().m_pMission->m_iRemain[0], 0);

    game.RunUntilState(TURN_CLEAR);
    EXPECT_EQ(game.Manager().m_pMission->m_iRemain[0], 0);
}

TEST(Goals, StagesShareTheirMovesAndOneBar) {
    const LevelPicture stage{.cells = kOneRedMatch, .goals = {{GOAL_COLOR, 3, COLOR_RED}}, .moves = 4};
    auto game = PictureGame::WithStages({stage, stage});
    const Mission& bar = *game.Manager().m_pMission;
    EXPECT_EQ(bar.m_iCount, 1);
    EXPECT_EQ(bar.m_iRemain[0], 6);

    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iCurStageIndex, 1);
    EXPECT_EQ(game.Manager().GetRemainMove(), 7);
    EXPECT_EQ(bar.m_iRemain[0], 3);

    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

TEST(Goals, AGoalThatDoesNotFitInTheBarStillEndsItsStage) {
    const LevelPicture fillsTheBar{.cells = kOneRedMatch,
                                   .goals = {{GOAL_CAGE, 0}, {GOAL_FROST, 0}, {GOAL_COOKIE, 0}, {GOAL_SPIRAL, 0}}};
    auto game = PictureGame::WithStages({fillsTheBar, {.cells = kOneRedMatch, .goals = {{GOAL_COLOR, 3, COLOR_RED}}}});
    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_CLEAR);
}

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
