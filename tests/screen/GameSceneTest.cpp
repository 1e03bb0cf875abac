/*
 * Plays small drawn levels through the back key, the background, the bonus time and a retry, and
 * compares the open popups and the play state after each step. Every test builds its own
 * PictureGame, acts through its driver and lets game time pass before it looks at a popup.
 */
#include "Classes/core/DataMgr.h"
#include "Classes/ui/GameUiButton.h"
#include "Classes/ui/TabLayer.h"
#include "tests/screen/ScreenSupport.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Back(PictureGame& game) {
    game.Driver().back();
    game.Driver().seconds(1.5f);
}

TEST(GameScene, TheBackKeyPausesAndResumes) {
    PictureGame game({.cells = kQuietBoard});
    Back(game);
    EXPECT_THAT(game.Driver().popups(), ElementsAre("PausePopup"));
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_PAUSED);
    EXPECT_TRUE(SceneOf(game).m_pPauseBtnTop->isVisible());

    Back(game);
    EXPECT_THAT(game.Driver().popups(), IsEmpty());
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_PLAYING);
    EXPECT_TRUE(SceneOf(game).m_pPauseBtn->isVisible());
}

TEST(GameScene, TheBackKeyClosesOneThingAtATime) {
    PictureGame game({.cells = kQuietBoard});
    SceneOf(game).ClickTab(USE_ITEM_HAMMER, true);
    game.Driver().background();
    game.Driver().foreground();
    game.Driver().seconds(1);
    // popups() lists the lowest popup first. The hammer's tab opened UseItem, and going to the
    // background put PausePopup on top, so each back key below has to take away just the upper
    // one.
    EXPECT_THAT(game.Driver().popups(), ElementsAre("UseItem", "PausePopup"));

    Back(game);
    EXPECT_THAT(game.Driver().popups(), ElementsAre("UseItem"));
    Back(game);
    EXPECT_THAT(game.Driver().popups(), IsEmpty());
}

TEST(GameScene, TheBackgroundDoesNotPauseWhileInputIsLocked) {
    PictureGame game({.cells = kQuietBoard});
    KxScene::sSetInputEnable(false);
    game.Driver().background();
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_PLAYING);
}

TEST(GameScene, APauseInTheBonusTimeResumesTheBonusTime) {
    PictureGame game({.cells = kQuietBoard, .goals = {{GOAL_COLOR, 3, COLOR_RED}}, .moves = 8, .refill = true});
    game.StartSwap({3, 0}, {2, 0});
    // The swap uses one of the 8 moves and meets the goal of three reds, which leaves 7 for the
    // bonus time. At 4 remaining, three of them are spent, so the pause falls into the middle.
    game.RunUntil([&] { return game.Manager().GetRemainMove() == 4; });
    game.Driver().back();
    game.Driver().seconds(1);
    ASSERT_EQ(game.Manager().GetPlayState(), PLAY_PAUSED);

    game.Driver().back();
    game.RunUntil([&] { return game.Manager().GetPlayState() != PLAY_PAUSED; });
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_BONUS_TIME);
    ASSERT_TRUE(game.Driver().settle());
    EXPECT_EQ(game.Manager().m_iBonusMove, 7);
}

TEST(GameScene, ARetryStartsTheLevelAfreshInTheSameScene) {
    PictureGame game({.cells = "bT . . . \n r r . r", .moves = 1, .extra = R"({"enable": {"timebomb": {"time": 9}}})"});
    GameScene& scene = SceneOf(game);
    game.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(game.Driver().settle());
    // This key leaves ContinuePopup open with IapPopup above it. The next one ends in FailPopup,
    // and by then the loss is counted.
    Back(game);
    ASSERT_THAT(game.Driver().popups(), ElementsAre("ContinuePopup", "IapPopup"));
    Back(game);
    ASSERT_THAT(game.Driver().popups(), ElementsAre("FailPopup"));
    EXPECT_EQ(DataMgr::s_pDataMgr->GetLevelFailCount(PictureGame::kLevel), 1);

    ASSERT_TRUE(game.Driver().settle());
    ASSERT_TRUE(game.Driver().tapButton("Retry"));
    game.RunUntilState(TURN_IDLE);
    // The scene object is the same one, so whatever the first attempt left in it would show up in
    // the counts below as 2 instead of 1.
    EXPECT_EQ(&SceneOf(game), &scene);
    EXPECT_EQ(game.Manager().GetRemainMove(), 1);
    EXPECT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
    EXPECT_EQ(ChildrenOfType<GameManager>(scene).size(), 1u);
    EXPECT_EQ(ChildrenOfType<TabLayer>(scene).size(), 1u);
}

}  // namespace
