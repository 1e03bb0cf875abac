/*
 * Opens tutorial steps over a running level and checks which input each type lets through and how
 * the lesson goes on. Open fills in a step by hand, makes it the manager's pending one and shows
 * it. The tests then act on the board, the buttons or a control. PendingId tells the outcome: the
 * step's own id while it waits, kShippedStep once it has gone on, and 0 when the lesson has ended.
 */
#include "Classes/core/DataMgr.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/ui/TabButton.h"
#include "tests/screen/ScreenSupport.h"

namespace {

constexpr int kShippedStep = 1;  // any row of the tutorial table will do as the next step

class TutorialTest : public testing::Test {
protected:
    // Opens the step and lets its text slide in.
    Tutorial& Open(int type, const char* cells = "", int fingerCell = -1, int uiTarget = 0) {
        // Assigns the whole step, so nothing stays from an earlier Open. The finger cell and the
        // cell list have to be set after this.
        step = {.id = 999, .next = kShippedStep, .buttons = 2, .type = type, .uiTarget = uiTarget, .multiCell = 1};
        step.fingerCell = fingerCell;
        WriteTextField(step.cells.bytes, cells);
        game.Manager().m_pTutorialStep = &step;
        game.Manager().m_iShownTutorialId = step.id;
        EXPECT_TRUE(SceneOf(game).ShowTutorial());
        Tutorial& tutorial = *SceneOf(game).m_pTutorial;
        tutorial.CloseType(TUTORIAL_CLOSE_SKIP);  // too early
        game.Driver().seconds(1);
        // Still open after a second, so the skip sent above was dropped rather than kept until the
        // text had arrived.
        EXPECT_FALSE(tutorial.m_bClosed);
        return tutorial;
    }

    int PendingId() { return game.Manager().m_pTutorialStep ? game.Manager().m_pTutorialStep->id : 0; }

    // Declared before game and so destroyed after it, because the manager holds a pointer to this
    // step.
    stTutorial step{};
    PictureGame game{{.cells = R"(. . . . .
                                  b b . b .
                                  r r . r .)",
                      .moves = 20}};
};

TEST_F(TutorialTest, OnlyTheShownSwipeReachesTheBoard) {
    // The finger starts on cell 3, which is (3, 0), and one cell to the left is cell 2. The blue
    // swap tried first would make a match too, but it is not the one shown and must cost no move.
    const Tutorial& tutorial = Open(TUTORIAL_SWIPE_LEFT, "0&1&2&3", 3);
    EXPECT_EQ(tutorial.m_iTargetCell, 2);

    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Manager().GetRemainMove(), 20);
    game.SwapUntilDrop({2, 0}, {3, 0});
    EXPECT_EQ(game.Manager().GetRemainMove(), 19);
    EXPECT_EQ(PendingId(), kShippedStep);
}

TEST_F(TutorialTest, TheCutOutCellsAreOutlined) {
    const Tutorial& tutorial = Open(TUTORIAL_TAP_ANYWHERE, "10&11");
    const engine::Node& edge = *tutorial.children().at(1);
    // Cells 10 and 11 are (1, 1) and (2, 1), with nine cells to a row. Side by side they have 3 x
    // 2 = 6 corner points, and each gets a picture. Index 3 begins the second row of three, half a
    // cell of 35 away from the centre of (1, 1) on both axes.
    EXPECT_THAT(PicturesIn(edge), testing::ElementsAre("tile/tile_8.png", "tile/tile_12.png", "tile/tile_4.png",
                                                       "tile/tile_2.png", "tile/tile_3.png", "tile/tile_1.png"));
    EXPECT_EQ(edge.children().at(3)->position(), CenterOf(game, {1, 1}) - engine::Vec2(17.5f, 17.5f));
}

TEST_F(TutorialTest, SkipAndBackEndTheLessonAndNextGoesOn) {
    Open(TUTORIAL_SWIPE_LEFT, "2&3", 3);
    EXPECT_TRUE(game.Driver().tapButton("Skip"));
    EXPECT_EQ(PendingId(), 0);

    // Open makes the step pending again, so each way out starts from the same state.
    Open(TUTORIAL_SWIPE_LEFT, "2&3", 3);
    game.Driver().back();
    EXPECT_EQ(PendingId(), 0);

    Open(TUTORIAL_SWIPE_LEFT, "2&3", 3);
    EXPECT_TRUE(game.Driver().tapButton("Next"));
    EXPECT_EQ(PendingId(), kShippedStep);
}

TEST_F(TutorialTest, AControlStepWaitsForATapOnItsControl) {
    Open(TUTORIAL_TAP_CONTROL, "", -1, TUTORIAL_TARGET_HAMMER);
    game.Driver().tap(CenterOf(game, {0, 0}));
    EXPECT_EQ(PendingId(), step.id);
    game.Driver().tap(SceneOf(game).m_pItemTabBtn[USE_ITEM_HAMMER]->worldPosition());
    EXPECT_EQ(PendingId(), kShippedStep);
}

TEST_F(TutorialTest, ABoosterStepUsesTheBoosterForFree) {
    Open(TUTORIAL_LIGHTNING, "9", 9);
    game.Driver().tap(CenterOf(game, {0, 1}));
    // Stops as soon as the drop begins, while the gaps are still open. Cell 9 is (0, 1), and its
    // whole row is struck: the pieces at x = 0, 1 and 3 are gone.
    game.RunUntilState(TURN_DROP);
    EXPECT_EQ(game.Cells(), Picture(". . . . . \n _ _ . _ . \n r r . r ."));
    EXPECT_EQ(DataMgr::s_pDataMgr->m_iItem[USE_ITEM_LIGHTNING], 4);
}

}  // namespace
