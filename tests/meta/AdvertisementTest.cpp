/*
 * Plays the part of the ad service by hand and checks what the map asks of it, when it pays and
 * when it gives input back. With the automatic services off, a video moves on only through the
 * events that Report() sends. Asking for a video takes one input lock, and its end has to return
 * exactly that one.
 */
#include "Classes/meta/services/ApplovinAdMgr.h"
#include "tests/meta/MapFixture.h"

namespace {

class AdvertisementTest : public MapFixture {
protected:
    void SetUp() override {
        options.services = false;
        Start();
    }

    void Report(const std::vector<int>& events) {
        // All events go out before the first frame runs, so a late reward arrives right behind the
        // event that hides the video.
        for (const int event : events) game->send(CALLBACK_AD_EVENT, event, kAdKindRewardedVideo);
        game->frames(3);
    }

    // Every scene counts the videos that it has paid.
    static int Paid() { return Data().m_FacebookEvent.m_iReward; }
};

// The cases share one running game, so their order matters. The reward of the failed video must
// not be paid by the next one, which is closed early.
TEST_F(AdvertisementTest, AVideoPaysOnceWhenWatchedAndAlwaysGivesInputBack) {
    const struct {
        const char* name;
        std::vector<int> events;
        int pays;
    } kCases[] = {
        {"watched", {AD_EVENT_DISPLAYED, AD_EVENT_REWARDED, AD_EVENT_HIDDEN}, 1},
        {"rewarded late", {AD_EVENT_DISPLAYED, AD_EVENT_HIDDEN, AD_EVENT_REWARDED, AD_EVENT_REWARDED}, 1},
        {"closed early", {AD_EVENT_DISPLAYED, AD_EVENT_HIDDEN}, 0},
        {"failed after its reward", {AD_EVENT_REWARDED, AD_EVENT_DISPLAY_FAILED}, 0},
        {"closed early after that", {AD_EVENT_DISPLAYED, AD_EVENT_HIDDEN}, 0},
        {"not ready", {AD_EVENT_NOT_READY}, 0},
    };
    for (const auto& video : kCases) {
        SCOPED_TRACE(video.name);
        const int paid = Paid();
        Report({AD_EVENT_LOADED});
        Map().ShowRewardVideo(0, VIDEO_DAILY_FREE);
        EXPECT_EQ(Sent(COMMAND_SHOW_AD), Calls{{kAdKindRewardedVideo}});
        EXPECT_EQ(Locks(), 1);
        Report(video.events);
        EXPECT_EQ(Paid() - paid, video.pays);
        EXPECT_EQ(Locks(), 0);
    }
}

TEST_F(AdvertisementTest, NothingIsAskedForWithoutALoadedVideoOrConsentRules) {
    // A loaded ad of another kind does not count as a video to show.
    game->send(CALLBACK_AD_EVENT, AD_EVENT_LOADED, kAdKindRewardedVideo + 1);
    game->frames(1);
    Map().ShowRewardVideo(0, VIDEO_DAILY_FREE);
    ApplovinAdMgr::s_pApplovinAdMgr->ShowWithdrawConsent();
    EXPECT_TRUE(game->sent().empty());
    EXPECT_EQ(Locks(), 0);
}

TEST_F(AdvertisementTest, StrayAnswersDoNotEndSomebodyElsesWait) {
    Map().BeginServiceWait();
    Report({AD_EVENT_HIDDEN, AD_EVENT_DISPLAY_FAILED, AD_EVENT_NOT_READY, AD_EVENT_CONSENT_FINISHED});
    EXPECT_EQ(Locks(), 1);
    // The first wait must end here, so that the lock counted below can only be the video's own.
    Map().EndServiceWait();

    Report({AD_EVENT_LOADED});
    Map().ShowRewardVideo(0, VIDEO_DAILY_FREE);
    game->send(CALLBACK_CLOUD_SAVED, 0);
    Report({AD_EVENT_CONSENT_FINISHED});
    EXPECT_EQ(Locks(), 1);
}

}  // namespace
