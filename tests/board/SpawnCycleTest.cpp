// The counters by which moves bring an obstacle's next appearance nearer.
#include <gtest/gtest.h>

#include "tests/support/PictureGame.h"

// One swap ending in a drop is played. The cookie, with a max of 2, counts it and goes to 1. The
// dolphin, with a max of 1, stays at 0.
TEST(SpawnCycle, AMoveCountsOnlyWhileTheBoardHasRoomForTheKind) {
    PictureGame game({.cells = R"(
        . . r # # #
        r r . # c yD)",
                      .extra = R"({"enable": {"cookie": {"max": 2, "per": 9}, "dolphin": {"max": 1, "per": 9},
                                              "treasure": {"max": 2, "per": 9}}})"});
    game.SwapUntilDrop({2, 1}, {2, 0});
    EXPECT_EQ(game.Stage().m_SpawnCookie.moveCount, 1);
    EXPECT_EQ(game.Stage().m_SpawnDolphin.moveCount, 0);
    EXPECT_EQ(game.Stage().m_SpawnTreasure.moveCount, 0) << "the stage has no treasure goal";
}

TEST(SpawnCycle, ASettledBoardRefillsTheQuotasAndEndsCyclesThatAreDue) {
    PictureGame game(
        {.cells = ". . r \n r r .", .extra = R"({"enable": {"axe": {"spawn": 5}, "cookie": {"spawn": 5, "per": 2},
                                              "spiral": {"per": 2}}})"});
    GameStage& stage = game.Stage();
    // The cookie stands at its per of 2, so its cycle is due. The spiral stands one move short of
    // its own.
    stage.m_SpawnCookie = {.spawned = true, .moveCount = 2, .quota = 0};
    stage.m_SpawnSpiral = {{.spawned = true, .moveCount = 1, .quota = 0}, /*blocked=*/true};
    stage.FireOnBoardStable();

    // Axe and cookie both have spawn 5, yet end at 2 and 5. The spiral sets no spawn and gets 1.
    EXPECT_EQ(stage.m_SpawnAxe.quota, 2);
    EXPECT_EQ(stage.m_SpawnCookie.quota, 5);
    EXPECT_EQ(stage.m_SpawnSpiral.quota, 1);
    EXPECT_EQ(stage.m_SpawnCookie.moveCount, 0);
    EXPECT_FALSE(stage.m_SpawnCookie.spawned);
    // The spiral's cycle is not due, so spawned stays set, but blocked is cleared all the same.
    EXPECT_TRUE(stage.m_SpawnSpiral.spawned);
    EXPECT_FALSE(stage.m_SpawnSpiral.blocked);
}
