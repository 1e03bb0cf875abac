/*
 * Sets up tiny boards as text, lets the bot make a move and checks what became of the goal, the
 * board or the popups. Most boards offer one red line on the left and one yellow on the right,
 * parted by a "#" column, so the outcome tells which was taken.
 */
#include <gmock/gmock.h>

#include "tests/support/PictureGame.h"
#include "tools/drive/Bot.h"

namespace {

// Plays the whole turn, as the results can be read only once the pieces have settled.
void botMoves(PictureGame& game) {
    ASSERT_TRUE(drive::Bot(game.Driver(), 1).move());
    game.FinishTurn();
}

// A red line can be made on the left and a yellow one on the right.
TEST(Bot, TakesTheMoveThatServesTheGoal) {
    const struct {
        const char* cells;
        LevelGoal goal;
    } cases[] = {
        {"g b r # y g b \n r r g # b y y", {GOAL_COLOR, 30, COLOR_RED}},
        {"g b r # y g b \n r r g # b y y", {GOAL_COLOR, 30, COLOR_YELLOW}},
        {"g b r # y g b \n r:shade1 r g # b y y", {GOAL_SHADE, 9}},
        {"g b r # y g waffle1 \n r r g # b y y", {GOAL_WAFFLE, 9}},
        {"t1 b r # y g b \n r:exit r g # b y y", {GOAL_TREASURE, 9, PIECE_TREASURE_1}},
    };
    // The first two cases share a board, so only the goal can explain the different choice. In the
    // last, the red line clears the exit under t1, which then drops into it.
    for (const auto& [cells, goal] : cases) {
        PictureGame game({.cells = cells, .goals = {goal}});
        botMoves(game);
        EXPECT_GT(game.Claimed(0), 0) << cells;
    }
}

TEST(Bot, DefusesABombInItsLastMoveBeforeAnyGoal) {
    // The bomb has one move left and sits in the yellow line, while the goal asks for red: the bot
    // has to give up the goal.
    PictureGame game({.cells = "g b r # y g b \n r r g # b y yT",
                      .goals = {{GOAL_COLOR, 30, COLOR_RED}},
                      .extra = R"({"enable": {"timebomb": {"time": 1}}})"});
    botMoves(game);
    EXPECT_THAT(game.Cells(), testing::Not(testing::HasSubstr("yT")));
}

TEST(Bot, LeavesTheGamesChanceAlone) {
    PictureGame game({.cells = "g b r # y g b \n r r g # b y y"});
    std::srand(7);
    const int next = std::rand();
    std::srand(7);
    // The turn is not finished here, so that only the bot's choice and move come between the seed
    // and the next number.
    ASSERT_TRUE(drive::Bot(game.Driver(), 1).move());
    EXPECT_EQ(std::rand(), next);
}

TEST(Bot, TakesNoContinue) {
    PictureGame game({.cells = "g b r # y g b \n r r g # b y y", .moves = 1});
    EXPECT_TRUE(game.Driver().bot());
    // The first call spends the only move. The second finds a question it must not answer, so it
    // reports false and the popup stays.
    EXPECT_FALSE(game.Driver().bot());
    EXPECT_THAT(game.Driver().popups(), testing::ElementsAre("ContinuePopup"));
}

}  // namespace
