#include "Classes/screen/views/PanelSprManager.h"
#include "Classes/screen/views/TimeBombSpr.h"
#include "tests/screen/ScreenSupport.h"

namespace {

class ViewsTest : public testing::Test {
protected:
    PictureGame game{{.cells = "bT . . . \n r r . r", .extra = R"({"enable": {"timebomb": {"time": 6}}})"}};
};

TEST_F(ViewsTest, ATimeBombsLabelFollowsItAndNeverGoesBelowZero) {
    auto& bomb = ViewAt<TimeBombSpr>(game, {0, 1});
    bomb.setPosition(100, 50);
    EXPECT_EQ(bomb.m_pTimeLabel->position(), engine::Vec2(108, 40));
    bomb.SetTimeBombTime(0);
    bomb.OnPlayerMove();
    EXPECT_EQ(bomb.m_pTimeLabel->text(), "0");
}

TEST_F(ViewsTest, TheDangerPulseTakesItsLabelAway) {
    const auto labels = [&] { return ChildrenOfType<engine::Label>(*game.Stage().m_pBoardLayer).size(); };
    ViewAt<TimeBombSpr>(game, {0, 1}).OnPlayerMove();
    EXPECT_EQ(labels(), 2u);
    game.Driver().seconds(1);
    EXPECT_EQ(labels(), 1u);
    EXPECT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
}

TEST_F(ViewsTest, ABeltWithoutItsInfoHasNothingToSwitchOn) {
    ConveyorSpr belt("panel/conveyor_1.png");
    belt.UpdatePanel(nullptr);
    belt.SetOn(true);
    EXPECT_TRUE(belt.children().empty());
}

}  // namespace
