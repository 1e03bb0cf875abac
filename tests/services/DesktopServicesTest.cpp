/*
 * Runs the map on the desktop host's services and checks videos, achievements, scores and cloud
 * copies. Answers take time, so the tests let seconds or frames pass before they look at the game.
 * What the services store lies in the fixture's folder, where a later DesktopServices object finds
 * it again.
 */
#include "hosts/services/DesktopServices.h"

#include "Classes/meta/services/ApplovinAdMgr.h"
#include "Classes/meta/services/CheckAchieve.h"
#include "Classes/meta/services/GpgManager.h"
#include "tests/meta/MapFixture.h"

using testing::HasSubstr;

namespace {

using DesktopServicesTest = MapFixture;

TEST_F(DesktopServicesTest, AVideoTakesASecondPaysAndIsFollowedByAnother) {
    Start();
    for (const int watched : {1, 2}) {
        Map().ShowRewardVideo(0, VIDEO_DAILY_FREE);
        // The video holds one input lock. After 0.9 seconds it is still running, and after 0.9 +
        // 0.3 = 1.2 it has ended, freed the lock and paid. The second round shows that another
        // video was ready.
        game->seconds(0.9f);
        EXPECT_EQ(Locks(), 1);
        game->seconds(0.3f);
        EXPECT_EQ(Locks(), 0);
        EXPECT_EQ(Data().m_FacebookEvent.m_iReward, watched);
    }
}

TEST_F(DesktopServicesTest, AchievementsAndBestScoresAreKeptAndListed) {
    Start();
    {
        // This object is gone at the end of the block, so the one below can know its results only
        // from the folder. The 800 sent after 900 must not lower the best score.
        DesktopServices earlier(folder.path(), {});
        earlier.callStatic("", "", {COMMAND_UNLOCK_ACHIEVEMENT, "level_50"});
        earlier.callStatic("", "", {COMMAND_SUBMIT_SCORE, "best_score", 900, 0});
        earlier.callStatic("", "", {COMMAND_SUBMIT_SCORE, "best_score", 800, 0});
    }
    std::string shown;
    DesktopServices services(folder.path(), [&](const std::string&, const std::string& text) { shown += text; });
    for (const int command : {COMMAND_SHOW_ACHIEVEMENTS, COMMAND_SHOW_LEADERBOARDS, COMMAND_FETCH_ACHIEVEMENTS}) {
        services.callStatic("", "", {command});
    }
    EXPECT_THAT(shown, HasSubstr("[x] Clear level 50\n[ ] Clear level 100\n"));
    EXPECT_THAT(shown, HasSubstr("Best level score: 900\n"));
    // Gives the fetched achievements a frame to reach the game's own data.
    game->frames(1);
    EXPECT_TRUE(Data().m_pCheckAchieve->FindCheckAcieveData("level_50")->unlocked);
}

TEST_F(DesktopServicesTest, ACloudCopyThatCannotBeWrittenOrReadIsAFailure) {
    // A file below cloud.json makes that name a folder, so the cloud copy can be neither written
    // nor read there as a file.
    folder.write("services/cloud.json/in the way", "");
    Start();
    GpgManager::s_pGpgManager->GpgSignIn();
    Wait();
    GpgManager::s_pGpgManager->saveCloud();
    Wait();
    EXPECT_TRUE(HasText(&Map(), Data().GetLongString(LONG_TEXT_CLOUD_SAVE_FAILED)));
    GpgManager::s_pGpgManager->loadCloud();
    Wait();
    EXPECT_TRUE(HasText(&Map(), Data().GetLongString(LONG_TEXT_CLOUD_LOAD_FAILED)));
}

}  // namespace
