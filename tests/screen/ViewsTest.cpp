/*
 * Checks single views of the board: the time bomb with its label, the conveyor belt and the cake.
 * The bomb tests use the view at (0, 1) of the fixture's running level. Its label hangs on a layer
 * and not below the bomb, so every move, change of layer or removal has to take care of it
 * separately. The panel tests make their views directly, without placing them on the stage.
 */
#include "Classes/screen/views/PanelSprManager.h"
#include "Classes/screen/views/TimeBombSpr.h"
#include "tests/screen/ScreenSupport.h"

namespace {

using testing::ElementsAre;

class ViewsTest : public testing::Test {
protected:
    PictureGame game{{.cells = "bT . . . \n r r . r", .extra = R"({"enable": {"timebomb": {"time": 6}}})"}};
};

TEST_F(ViewsTest, ATimeBombsLabelFollowsItAndNeverGoesBelowZero) {
    auto& bomb = ViewAt<TimeBombSpr>(game, {0, 1});
    bomb.setPosition(100, 50);
    // The label keeps an offset of (8, -10) from the bomb: 100 + 8 and 50 - 10.
    EXPECT_EQ(bomb.m_pTimeLabel->position(), engine::Vec2(108, 40));
    bomb.SetTimeBombTime(0);
    bomb.OnPlayerMove();
    EXPECT_EQ(bomb.m_pTimeLabel->text(), "0");
}

TEST_F(ViewsTest, ATimeBombTakesItsLabelThroughThePortalLayer) {
    auto& bomb = ViewAt<TimeBombSpr>(game, {0, 1});
    game.Stage().ChangePiecePortal(&bomb);
    EXPECT_EQ(bomb.m_pTimeLabel->parent(), game.Stage().m_pPortalLayer);
    game.Stage().ChangePieceNode(&bomb);
    EXPECT_EQ(bomb.m_pTimeLabel->parent(), game.Stage().m_pBoardLayer);
}

TEST_F(ViewsTest, TheDangerPulseTakesItsLabelAway) {
    // Counts only labels directly on the board layer. The bomb's own makes 1, and the pulse adds a
    // second until it ends.
    const auto labels = [&] { return ChildrenOfType<engine::Label>(*game.Stage().m_pBoardLayer).size(); };
    ViewAt<TimeBombSpr>(game, {0, 1}).OnPlayerMove();
    EXPECT_EQ(labels(), 2u);
    game.Driver().seconds(1);
    EXPECT_EQ(labels(), 1u);
    EXPECT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
}

// The picture of a bomb that is being taken away lives until the removal ends, and the level may be gone by then.
TEST_F(ViewsTest, ATimeBombThatOutlivesItsStageLeavesItAlone) {
    // The removal takes a second, and the reset follows at once, so the old view is still there
    // when the new stage stands.
    game.At({0, 1}).GetPiece()->Remove(1.f);
    SceneOf(game).ClickReset();
    game.RunUntilState(TURN_IDLE);
    game.Driver().seconds(2);
    // The one entry is the new level's bomb. If the old view took itself off the new stage's list
    // when it ended, the count would be wrong.
    EXPECT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
}

TEST_F(ViewsTest, ABeltIsTurnedAndMirroredFromItsEntryToItsExit) {
    // A bend run the other way is mirrored as well as turned: up to left is -270 degrees
    // unmirrored, and left to up is 0 degrees mirrored. The straight belt in the first case is
    // only turned.
    const struct {
        int in, out;
        const char* picture;
        float degrees;
        bool mirrored;
    } cases[] = {
        {SIDE_UP, SIDE_DOWN, "panel/conveyor_1.png", -270, false},
        {SIDE_UP, SIDE_LEFT, "panel/conveyor_2.png", -270, false},
        {SIDE_LEFT, SIDE_UP, "panel/conveyor_2.png", 0, true},
        {SIDE_RIGHT, SIDE_DOWN, "panel/conveyor_2.png", -180, true},
    };
    for (const auto& c : cases) {
        const auto belt = PanelSprManager::sGetPanelSpr(PANEL_CONVEYOR, 0, GRAVITY_FROM_ABOVE);
        const PANEL_INFO info{.in_d = c.in, .out_d = c.out};
        belt->UpdatePanel(&info);
        EXPECT_EQ(belt->imageName(), c.picture);
        EXPECT_EQ(belt->rotation(), c.degrees);
        EXPECT_EQ(belt->isFlippedY(), c.mirrored);
        // The sprite on the belt has a flip of its own, which must agree with the belt's.
        EXPECT_EQ(ChildrenOfType<engine::Sprite>(*belt).at(0)->isFlippedY(), c.mirrored);
    }
}

TEST_F(ViewsTest, ABeltWithoutItsInfoHasNothingToSwitchOn) {
    ConveyorSpr belt("panel/conveyor_1.png");
    // Without an info no child sprite is made, so SetOn finds nothing to switch and must not
    // create anything either.
    belt.UpdatePanel(nullptr);
    belt.SetOn(true);
    EXPECT_TRUE(belt.children().empty());
}

TEST_F(ViewsTest, ACakeLosesItsOddSliceFirst) {
    // A strength of n shows n - 1 slices: 3 gives two, 2 gives one and 1 gives none. The picture
    // cake_3 goes before cake_4.
    const auto slices = [](int strength) {
        return PicturesIn(*PanelSprManager::sGetPanelSpr(PANEL_CAKE_TOP_RIGHT, strength, GRAVITY_FROM_ABOVE));
    };
    EXPECT_THAT(slices(3), ElementsAre("panel/cake_4.png", "panel/cake_3.png"));
    EXPECT_THAT(slices(2), ElementsAre("panel/cake_4.png"));
    EXPECT_THAT(slices(1), ElementsAre());
}

}  // namespace
