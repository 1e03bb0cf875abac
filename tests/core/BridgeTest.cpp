/*
 * Runs the whole game and checks both directions of its bridge to the platform. Commands going out
 * are read with sent(), while calls coming in are made with game->send or directly on CallCpp.
 * Incoming calls take effect only when the engine steps a frame, so the tests advance frames or
 * seconds between a call and its check.
 */
#include "Classes/core/CallCpp.h"
#include "Classes/meta/services/GpgManager.h"
#include "tests/core/CoreFixture.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

namespace {

class Bridge : public CoreFixture {
protected:
    Bridge() { options.services = false; }
};

TEST_F(Bridge, TheIntroWaitsForTheReadyCall) {
    start();
    EXPECT_THAT(sent(), ElementsAre("3 1", AllOf(StartsWith("2 "), EndsWith(" 86400 1")), "0  1 1"));
    // However long the wait, the intro neither leaves nor accepts input without the ready call.
    game->seconds(20);
    EXPECT_EQ(game->scene(), SCENE_INTRO);
    EXPECT_FALSE(engine::input().isEnabled());

    game->send(CALLBACK_READY, 1);
    ASSERT_TRUE(game->settle());
    EXPECT_THAT(sent(), Contains("1"));
    EXPECT_TRUE(DataMgr::s_bGdpr);
    EXPECT_EQ(game->scene(), SCENE_MAP);
    EXPECT_EQ(KxScene::s_iInputUnableCount, 0);
}

// The intro stays half a second, then looks every hundredth of a second whether the ready call has come.
TEST_F(Bridge, TheIntroLeavesAtTheFirstCheckAfterTheReadyCall) {
    const struct {
        float readyAfter;
        // An early call still waits out the half second. A call at 3 seconds must act within 0.05
        // seconds, about three frames.
        float leavesBefore;
    } cases[] = {{0, 0.55f}, {3, 3.05f}};
    for (const auto& [readyAfter, leavesBefore] : cases) {
        start();
        game->seconds(readyAfter);
        EXPECT_FALSE(KxScene::s_bChangeScene);
        game->send(CALLBACK_READY, 0);
        float waited = readyAfter;
        // The bound of 5 seconds ends the loop if the scene never changes, and the check on
        // leavesBefore then fails.
        for (; !KxScene::s_bChangeScene && waited < 5; waited += 1.f / 60) game->frames(1);
        EXPECT_GT(waited, 0.5f) << readyAfter;
        EXPECT_LT(waited, leavesBefore) << readyAfter;
        ASSERT_TRUE(game->settle());
        EXPECT_EQ(game->scene(), SCENE_MAP);
    }
}

TEST_F(Bridge, WithNotificationsOffTheOldOneIsStillCancelled) {
    // Written before start(), because the settings are read while the game starts.
    folder.write("setting.jenc", kJsonCipher.Encipher(R"({"push": false})"));
    start();
    EXPECT_THAT(sent(), AllOf(Contains("3 1"), Not(Contains(StartsWith("2 ")))));
}

TEST_F(Bridge, CallsFromAnotherThreadAreCopiedAndRunInOrderOnTheEngineThread) {
    start();
    game->frames(1);
    std::thread([] {
        std::string text = R"({"n": 1})";
        CallCpp::CallCppIntChar1(CALLBACK_CLOUD_LOADED, nullptr);
        CallCpp::CallCppIntChar1(CALLBACK_CLOUD_LOADED, text.c_str());
        // Overwrites the buffer after the call, so the later dump matches only if the text was
        // copied.
        text.assign(text.size(), 'x');
        CallCpp::CallCppInt1(CALLBACK_SIGNED_OUT, 0);
        // Signing in comes after signing out, so the flag ends true only if the order is kept.
        CallCpp::CallCppInt1(CALLBACK_SIGNED_IN, 0);
        CallCpp::CallCppInt1(5, 0);
    }).join();
    // The thread has ended, but nothing runs until the next frame.
    EXPECT_FALSE(GpgManager::s_bSignInGpg);

    game->frames(1);
    EXPECT_TRUE(GpgManager::s_bSignInGpg);
    ASSERT_TRUE(GpgManager::s_pJsonData);
    EXPECT_EQ(GpgManager::s_pJsonData->dump(), R"({"n":1})");
}

}  // namespace
