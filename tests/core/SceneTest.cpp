/*
 * Drives the scenes as a player would, through changes, popups, the back key and coin flights, and
 * checks that each path ends with input working. Every test begins on the open map. Time passes
 * only when a test asks for frames or seconds, so the state between two steps can be checked
 * exactly. Input is guarded by a count shared by all scenes, and each lock must be released once.
 * The last two tests end the game and follow the save that is still being written.
 */
#include "Classes/core/Sounds.h"
#include "tests/core/CoreFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class Scene : public CoreFixture {
protected:
    void SetUp() override { startOnMap(); }

    // Three seconds are enough for a change to finish. A count other than 0 afterwards means that
    // a lock was released too seldom or too often.
    void expectOpenOn(int sceneType) {
        game->seconds(3);
        EXPECT_EQ(game->scene(), sceneType);
        EXPECT_EQ(KxScene::s_iInputUnableCount, 0);
        EXPECT_FALSE(KxScene::s_bChangeScene);
    }
    static bool inputIsOn() { return engine::input().isEnabled(); }
};

TEST_F(Scene, InputIsOffWhileTheLockCountIsAboveZero) {
    // The count runs 1, 2, 1, 0, -1, 0, 1. It may fall below zero, so after one release too many
    // the next lock leaves input on.
    const std::pair<bool, bool> releaseAndThenOn[] = {{false, false}, {false, false}, {true, false}, {true, true},
                                                      {true, true},   {false, true},  {false, false}};
    for (const auto& [release, on] : releaseAndThenOn) {
        KxScene::sSetInputEnable(release);
        EXPECT_EQ(inputIsOn(), on) << KxScene::s_iInputUnableCount;
    }
}

TEST_F(Scene, HidingTheLoadingPictureReleasesOnlyItsOwnLock) {
    KxScene::sSetInputEnable(false);
    scene().ShowLoadingImg();
    scene().HideLoadingImg();
    // The second call finds no picture and must not release anything, or the lock taken by the
    // test itself would be gone.
    scene().HideLoadingImg();
    EXPECT_EQ(KxScene::s_iInputUnableCount, 1);
}

TEST_F(Scene, AChangeTakesItsTimeAndResetsTheSpeed) {
    scene().ChangeShadowScene(SCENE_TITLE, 0);
    game->seconds(0.65f);
    EXPECT_EQ(game->scene(), SCENE_MAP);
    // The speed is set while the change is running, to show that the new scene starts at 1 again.
    // Input stays off for a while after the new scene is in place.
    KxScene::sSetTimeScale(2);
    game->seconds(0.6f);
    EXPECT_EQ(game->scene(), SCENE_TITLE);
    EXPECT_FALSE(inputIsOn());
    expectOpenOn(SCENE_TITLE);
    EXPECT_EQ(KxScene::s_iPrevSceneType, SCENE_MAP);
    EXPECT_EQ(engine::scheduler().timeScale(), 1);
}

TEST_F(Scene, OverlappingChangesGiveTheInputBackOnceAndNotEarly) {
    // The second request falls at various moments of the first change. Neighbouring frame counts
    // such as 42 to 45 are tried because one frame can decide which stage it meets.
    for (const int framesBetween : {0, 20, 42, 43, 44, 45, 60, 85, 86}) {
        SCOPED_TRACE(framesBetween);
        scene().ChangeShadowScene(SCENE_TITLE, 0);
        game->frames(framesBetween);
        scene().ChangeShadowScene(SCENE_TITLE, 0);
        // Stops at the first frame with input on; the limit turns a lock that is never released
        // into a failure instead of an endless loop. The scene seen at that moment must still be
        // there three seconds later, so no second change may follow once the player can act.
        for (int frame = 0; frame < 600 && !inputIsOn(); ++frame) game->frames(1);
        const KxScene* opened = &scene();
        expectOpenOn(SCENE_TITLE);
        EXPECT_EQ(&scene(), opened);
    }
}

TEST_F(Scene, AnUnusableLevelOrAnUnknownSceneLeavesAWorkingMap) {
    overlay.write("level/2.lv", "rubbish");
    game->level(2);
    expectOpenOn(SCENE_MAP);
    // The previous type is that of the game, so the level's scene was entered and then left for
    // the map.
    EXPECT_EQ(KxScene::s_iPrevSceneType, SCENE_GAME);

    scene().ChangeShadowScene(SCENE_INTRO, 0);
    expectOpenOn(SCENE_MAP);
}

TEST_F(Scene, TheBackKeyClosesTheTopmostPopupOnly) {
    scene().ShowShopPopup();
    scene().ShowQuitPopup();
    game->seconds(1);
    game->back();
    game->seconds(1);
    EXPECT_THAT(game->popups(), ElementsAre("ShopPopup"));

    scene().ShowBezierCoin(10, 0, {});
    scene().StartBezierCoin();
    game->back();
    game->seconds(5);
    EXPECT_THAT(game->popups(), ElementsAre("ShopPopup")) << "a coin flight swallows the key";

    game->back();
    game->seconds(1);
    EXPECT_THAT(game->popups(), IsEmpty());
}

TEST_F(Scene, TheTitleScreenOffersToQuitAndLeadsToTheMap) {
    scene().ChangeShadowScene(SCENE_TITLE, 0);
    expectOpenOn(SCENE_TITLE);
    game->back();
    game->seconds(1);
    EXPECT_THAT(game->popups(), ElementsAre("QuitPopup"));
    game->back();
    game->seconds(1);
    ASSERT_TRUE(game->tapButton("Play"));
    expectOpenOn(SCENE_MAP);
}

TEST_F(Scene, PopupPointersGoWithTheChildren) {
    scene().ShowQuitPopup();
    // The reference keeps the old scene alive after the change, so that its pointers can still be
    // read.
    const engine::RefPtr<KxScene> left = &scene();
    scene().ChangeShadowScene(SCENE_TITLE, 0);
    expectOpenOn(SCENE_TITLE);
    EXPECT_EQ(left->m_pQuitPopup, nullptr);
    EXPECT_EQ(left->m_pCoinLabel, nullptr);
}

TEST_F(Scene, AFlightDuringAnotherLosesOnlyItsAnimation) {
    int callbacks = 0;
    // The second flight starts 0.2 seconds into the first. Both callbacks run and both amounts
    // count, 1000 + 234 = 1,234.
    for (const int amount : {1000, 234}) {
        scene().ShowBezierCoin(amount, 0, [&] { ++callbacks; });
        scene().SetStartPosBezierCoin(100, 100);
        scene().StartBezierCoin();
        game->seconds(0.2f);
    }
    game->seconds(5);
    finishSaves();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(scene().m_pCoinLabel->text(), "1,234");
    EXPECT_EQ(savedRecord()["coin"]["ori"].int_value(), 1234);
    EXPECT_EQ(scene().m_pBezierCoin, nullptr);
}

TEST_F(Scene, ASecondRollGoesOnToTheSumOfBoth) {
    // Rolling changes only the number shown. A second roll adds its 50 to the first target of 600,
    // and the coins owned stay at 0.
    scene().StartCoinActionScene(600, SOUND_COIN);
    game->seconds(0.1f);
    EXPECT_THAT(scene().m_iShowCoin, testing::AllOf(testing::Gt(0), testing::Lt(600)));
    scene().StartCoinActionScene(50, SOUND_COIN);
    game->seconds(0.5f);
    EXPECT_EQ(scene().m_iShowCoin, 650);
    EXPECT_EQ(data().GetCoin(), 0);
}

TEST_F(Scene, TheFreeBoosterIsOfferedOnlyBeforeAFirstClear) {
    // Level 25 counts as cleared once level 26 is unlocked, so no free booster is offered here.
    data().m_iUnlockLevel = 26;
    scene().ShowReadyPopup(25);
    game->seconds(1);
    EXPECT_THAT(game->popups(), Not(Contains("FreeBoostersPopup")));
    game->back();
    game->seconds(1);

    data().m_iUnlockLevel = 25;
    scene().ShowReadyPopup(25);
    game->seconds(1);
    EXPECT_THAT(game->popups(), ElementsAre("ReadyPopup", "FreeBoostersPopup"));
}

TEST_F(Scene, QuittingWaitsForASaveThatStartsAfterTheWorkerHasLooked) {
    finishSaves();
    scene().QuitApp();
    // Gives the worker time to see that no save is open. Raising the count by hand then stands for
    // a save that starts late, and the game may end only after it is lowered again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    KxDataSaveLoadEncrypt::sAddDataSaveLoadFCloseCount();
    game->frames(10);
    EXPECT_FALSE(game->hasEnded());

    KxDataSaveLoadEncrypt::sDelDataSaveLoadFCloseCount();
    EXPECT_TRUE(waitUntil([this] { return game->hasEnded(); }));
    EXPECT_EQ(DataMgr::s_pDataMgr, nullptr);
    EXPECT_EQ(KxScene::s_pNowScene, nullptr);
}

TEST_F(Scene, AnEngineEndedWithoutQuittingStillWritesTheLastSave) {
    // The first save starts writing and the second has to wait, so 20 in the file proves that the
    // waiting one was written as well.
    for (int i = 0; i < 2; ++i) {
        data().AddCoin(10);
        data().SaveDataJsonFile_Thread();
    }
    engine::runtime().end();
    game->frames(1);
    EXPECT_TRUE(KxDataSaveLoadEncrypt::WaitSaveDone());
    EXPECT_EQ(savedRecord()["coin"]["ori"].int_value(), 20);
}

}  // namespace
