/*
 * Checks what comes into the board from above: the deck that colours are drawn from, the rules
 * that decide which kind of piece a lane gets, and the treasures of a creator. Most tests leave
 * the board alone and ask the stage directly, after setting its spawn counters by hand.
 */
#include <gtest/gtest.h>

#include "tests/support/PictureGame.h"

namespace {

// The rainbow gives the board a possible move, so it is not lost or shuffled while the stage is
// being queried.
constexpr char kSpareMove[] = ". . R";

// Asks for column 0 each time. The order of the answers matters, because earlier pieces use up
// quotas that later ones depend on.
std::vector<int> Spawn(GameStage& stage, int count) {
    std::vector<int> kinds;
    while (count-- > 0) kinds.push_back(stage.GetTopCreatePiece(stage.GetBoard(0, 0), true));
    return kinds;
}

// Weights 2, 0, 3, 0 and 1 make a deck of six: two reds, three greens and one purple. The next six
// draws repeat it in the same order.
TEST(Deck, HoldsEachColourByItsWeightAndRepeats) {
    PictureGame game({.cells = kSpareMove, .extra = R"({"prob": {"hard": [2, 0, 3, 0, 1]}})"});
    std::vector<int> pass, again;
    for (auto* draws : {&pass, &again}) {
        for (int i = 0; i < 6; ++i) draws->push_back(game.Stage().GetColorIndex());
    }
    EXPECT_EQ(pass, again);
    std::ranges::sort(pass);
    EXPECT_EQ(pass, (std::vector<int>{COLOR_RED, COLOR_RED, COLOR_GREEN, COLOR_GREEN, COLOR_GREEN, COLOR_PURPLE}));
    for (int i = 0; i < 6; ++i) EXPECT_NE(game.Stage().GetRandomColorIndex(COLOR_GREEN), COLOR_GREEN);
}

TEST(Deck, OfOneColourGivesItEvenWhenItIsExcluded) {
    PictureGame game({.cells = kSpareMove, .extra = R"({"prob": {"hard": [0, 5]}})"});
    // Yellow is the only colour in the deck, so the exclusion has to give way; insisting on
    // another colour could never succeed.
    EXPECT_EQ(game.Stage().GetRandomColorIndex(COLOR_YELLOW), COLOR_YELLOW);
}

TEST(Refill, KindsTakeTurnsByQuotaWithinTheirLanes) {
    PictureGame game({.cells = kSpareMove, .refill = true, .extra = R"({
        "spawn": {"wood": [1], "key": [1], "cookie": [1], "spiral": [0, 1]},
        "enable": {"wood": {"enable": true, "max": 9, "spawn": 5}, "key": {"enable": true},
                   "cookie": {"enable": true, "max": 9, "spawn": 1}, "spiral": {"enable": true}}})"});
    game.Stage().m_SpawnCookie.onBoard = 1;
    // Wood comes two at a time at most, and keys only where there is a lockbox.
    EXPECT_EQ(Spawn(game.Stage(), 4), (std::vector<int>{PIECE_WOOD, PIECE_WOOD, PIECE_COOKIE, PIECE_NORMAL}));
}

TEST(Refill, TheMinimumOutranksTheQuotaButNotThePause) {
    PictureGame game({.cells = kSpareMove, .extra = R"({
        "spawn": {"dolphin": [1]}, "enable": {"dolphin": {"enable": true, "max": 3, "min": 2, "per": 1}}})"});
    stSpawnCount& dolphins = game.Stage().m_SpawnDolphin;
    // With the quota at zero only the minimum of 2 can bring a dolphin. It must wait until a move
    // has passed, and it stops asking once two are on the board.
    dolphins.quota = 0;
    EXPECT_EQ(Spawn(game.Stage(), 1)[0], PIECE_NONE);
    dolphins.moveCount = 1;
    EXPECT_EQ(Spawn(game.Stage(), 1)[0], PIECE_DOLPHIN);
    dolphins.onBoard = 2;
    EXPECT_EQ(Spawn(game.Stage(), 1)[0], PIECE_NONE);
}

TEST(Refill, ACreatorHandsOutOnlyTheTreasuresThatAGoalStillNeeds) {
    PictureGame game({.cells = R"(creatorTreasure # #
                                  _               # .
                                  _               # R)",
                      .goals = {{GOAL_TREASURE, 1, PIECE_TREASURE_3}},
                      .extra = R"({"enable": {"treasure": {"max": 5}}})"});
    // Two empty cells are filled below the creator. One treasure covers the goal, so the second
    // cell gets a normal piece although the level would allow five treasures.
    EXPECT_EQ(game.At({0, 0}).GetPDType(), PIECE_TREASURE_3);
    EXPECT_EQ(game.At({0, 1}).GetPDType(), PIECE_NORMAL);
}

}  // namespace
