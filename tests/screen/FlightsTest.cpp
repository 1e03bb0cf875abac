/*
 * Sends dolphins and a frog across the board and checks where they go and what they clear. The
 * dolphin tests mostly call the stage directly, starting flights with DolphinFly and then
 * WaitStable, while the frog is moved by taps. Boards are compared at TURN_DROP, when cleared
 * cells are still empty and nothing has fallen into them.
 */
#include "Classes/screen/views/FrogSpr.h"
#include "Classes/screen/water/FlyingDolphin.h"
#include "tests/screen/ScreenSupport.h"

namespace {

// The bottom left cell, as y counts upward from the lowest row. The dolphins take off here and the
// frog lands here.
constexpr PT kCorner{0, 0};

TEST(Dolphin, ChoosesItsTargetByTheStagesOrder) {
    // The first two cases hold the same three things in a different arrangement, so it is the
    // order given to the stage that decides and not the position.
    const struct {
        const char* topRow;  // above "r r . r"; the target is its second cell
        int order;
    } cases[] = {
        {"choc1 bT .:shade1 .", DOLPHIN_TARGET_TIMEBOMB},
        {"bT .:shade1 choc1 .", DOLPHIN_TARGET_SHADE},
        {"bT:lockbox1 waffle1 . .", DOLPHIN_TARGET_TIMEBOMB},
        {"lamp2 lamp1 . .", DOLPHIN_TARGET_LAMP},
        {". frameG1 . .", DOLPHIN_TARGET_GOLD},
        {". t2 . . \n waffle1 . . .", DOLPHIN_TARGET_TREASURE},
    };
    for (const auto& c : cases) {
        // The bottom row is added below the case's text, which makes the text's last row y = 1.
        // The treasure case has two rows, so its target {1, 1} is the cell beneath t2.
        PictureGame game(
            {.cells = std::string(c.topRow) + "\n r r . r",
             .extra = R"({"enable": {"timebomb": {"time": 9}}, "dolphinOrder": )" + std::to_string(c.order) + "}"});
        EXPECT_EQ(game.Stage().GetFlyingDolphinTarget(false), &game.At({1, 1})) << c.topRow;
    }
}

TEST(Dolphin, TwoInOneCascadeTakeDifferentTargets) {
    PictureGame game({.cells = "c waffle1 . . \n r r . r"});
    game.Stage().DolphinFly(&kCorner, COLOR_RED, DOLPHIN_PLAIN, false, false);
    // Starts before the first dolphin has landed, so the c and the waffle are both still there.
    // The second must pass over the cell that the first has claimed.
    game.Stage().DolphinFly(&kCorner, COLOR_RED, DOLPHIN_PLAIN, false, false);
    game.Stage().WaitStable(0);
    game.RunUntilState(TURN_DROP);

    EXPECT_EQ(game.Cells(), Picture("_ _ . . \n r r . r"));
    // The claim has to end with the flight, or the cell would stay marked as a target.
    EXPECT_FALSE(game.At({0, 1}).IsDolphinTarget());
}

TEST(Dolphin, ClearsItsShapeAroundTheTarget) {
    constexpr char kBefore[] = R"(. . . . .
                                  . . . . .
                                  . . c . .
                                  . . . . .
                                  r r . r .)";
    // The target is the c in the centre. The big plain shape is a diamond reaching two cells out,
    // 1 + 3 + 5 + 3 + 1 = 13 cells; DOLPHIN_CROSS clears the two diagonals, not a row and a
    // column.
    const struct {
        eDOLPHIN_LINE_TYPE shape;
        bool big;
        const char* after;
    } cases[] = {
        {DOLPHIN_PLAIN, true, ". . _ . . \n . _ _ _ . \n _ _ _ _ _ \n . _ _ _ . \n r r _ r ."},
        {DOLPHIN_ROW, false, ". . . . . \n . . . . . \n _ _ _ _ _ \n . . . . . \n r r . r ."},
        {DOLPHIN_COLUMN, false, ". . _ . . \n . . _ . . \n . . _ . . \n . . _ . . \n r r _ r ."},
        {DOLPHIN_CROSS, false, "_ . . . _ \n . _ . _ . \n . . _ . . \n . _ . _ . \n _ r . r _"},
    };
    for (const auto& c : cases) {
        PictureGame game({.cells = kBefore});
        game.Stage().DolphinFly(&kCorner, COLOR_BLUE, c.shape, c.big, false);
        game.Stage().WaitStable(0);
        game.RunUntilState(TURN_DROP);
        EXPECT_EQ(game.Cells(), Picture(c.after));
    }
}

TEST(Dolphin, LeavesNoBubblesBehind) {
    PictureGame game({.cells = "c . . . \n r r . r"});
    // The scene has sprites of its own, so the test compares with the count before the flight
    // instead of with zero.
    const auto sprites = [&] { return ChildrenOfType<engine::Sprite>(SceneOf(game)).size(); };
    const size_t before = sprites();

    game.Stage().DolphinFly(&kCorner, COLOR_BLUE, DOLPHIN_PLAIN, false, false);
    game.Driver().seconds(0.7f);
    // Proves that the flight added sprites, without which the equal count at 1.7 seconds would
    // mean nothing.
    EXPECT_GT(sprites(), before);
    game.Driver().seconds(1.f);
    EXPECT_EQ(sprites(), before);
    EXPECT_TRUE(ChildrenOfType<FlyingDolphin>(SceneOf(game)).empty());
}

TEST(Frog, JumpsWhereThePlayerTapsAndSmashesTheCellsAround) {
    PictureGame game({.cells = R"(. . . . bF
                                  . . . r .
                                  . . r . r)",
                      .moves = 20,
                      .extra = R"({"frogCount": 3})"});
    auto& frog = ViewAt<FrogSpr>(game, {4, 2});
    // The frog needs three, as set by frogCount. Two leave it calm, the third fills it, and the
    // five after that are not counted, so the total stays at 3.
    frog.AddEatingCount(2, true);
    EXPECT_FALSE(frog.m_bAngry);
    frog.AddEatingCount(1, true);
    frog.AddEatingCount(5, true);
    EXPECT_EQ(frog.GetEatingCount(), 3);

    // The first tap picks the full frog, the second the cell where it lands.
    game.Driver().tap(CenterOf(game, {4, 2}));
    game.Driver().tap(CenterOf(game, kCorner));
    game.RunUntilState(TURN_DROP);

    EXPECT_EQ(game.At(kCorner).GetPDType(), PIECE_FROG);
    // The frog was blue before the jump and must have changed colour on landing. Its anger is
    // spent as well, so it has to be fed again.
    EXPECT_NE(game.At(kCorner).GetColorIndex(), COLOR_BLUE);
    EXPECT_FALSE(ViewAt<FrogSpr>(game, kCorner).m_bAngry);
    // The three neighbours of the corner are smashed, and {4, 2} is empty because the frog left
    // it. The cell {0, 2} is two rows up and out of reach.
    for (const PT cell : {PT{1, 0}, PT{0, 1}, PT{1, 1}, PT{4, 2}}) EXPECT_FALSE(game.At(cell).IsPieceExist());
    EXPECT_TRUE(game.At({0, 2}).IsPieceExist());
    game.FinishTurn();
    // The count is read after the turn has ended, so a move charged late would show here too.
    EXPECT_EQ(game.Manager().GetRemainMove(), 20);
}

}  // namespace
