/*
 * Answers for the games service and compares the commands that the game sends back. Nothing
 * replies by itself here, so each sign-in, load or failure is sent through Answer(). Sent()
 * empties the record of calls as it reads it, so each check covers only what came after the
 * previous one.
 */
#include "Classes/meta/services/CheckAchieve.h"
#include "Classes/meta/services/CheckLeaderboard.h"
#include "tests/meta/MapFixture.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class GamesServiceTest : public MapFixture {
protected:
    void SetUp() override {
        options.services = false;
        Start();
    }

    void Answer(int callback) {
        game->send(callback, 0);
        game->frames(2);
    }
};

TEST_F(GamesServiceTest, OnlyAChangeToSignedInFetchesTheAchievements) {
    // The first answer changes nothing and the third repeats the second, which leaves one change
    // to signed in.
    for (const int callback : {CALLBACK_SIGNED_OUT, CALLBACK_SIGNED_IN, CALLBACK_SIGNED_IN}) Answer(callback);
    EXPECT_THAT(Sent(COMMAND_FETCH_ACHIEVEMENTS), SizeIs(1));
}

TEST_F(GamesServiceTest, AchievementsUnlockUpToTheValueAndAgainWhenTheServiceMissedThem) {
    CheckAchieve& achievements = *Data().m_pCheckAchieve;
    achievements.SetAchieve(ACHIEVE_LEVEL, 120);
    EXPECT_THAT(game->sent(), IsEmpty());

    Answer(CALLBACK_SIGNED_IN);
    // A value of 120 reaches only level_100, and 400 reaches the later ones too. The service lists
    // level_200 with state 0, so it is not sent, while level_100 with state 1 is. The bare 7 is no
    // achievement and must not spoil the rest of the list.
    game->send(CALLBACK_ACHIEVEMENTS, R"([{"id": "level_100", "state": 1}, {"id": "level_200", "state": 0}, 7])");
    game->frames(1);
    achievements.SetAchieve(ACHIEVE_LEVEL, 400);
    EXPECT_EQ(Sent(COMMAND_UNLOCK_ACHIEVEMENT), (Calls{{"level_100"}, {"level_400"}}));
}

TEST_F(GamesServiceTest, OnlyABetterScoreIsSubmitted) {
    Answer(CALLBACK_SIGNED_IN);
    // An equal score is not better, so the second 1000 is held back and 1001 goes through.
    for (const int score : {1000, 900, 1000, 1001})
        Data().m_pCheckLeaderboard->SetLeaderboard(LEADERBOARD_SCORE, score);
    EXPECT_EQ(Sent(COMMAND_SUBMIT_SCORE), (Calls{{"best_score", 1000, 0}, {"best_score", 1001, 0}}));
}

TEST_F(GamesServiceTest, AScreenAskedForWhileSignedOutOpensAtTheNextSignIn) {
    Tap("btn_google");
    Tap("Leaderboards");
    EXPECT_THAT(Sent(COMMAND_SIGN_IN), SizeIs(1));
    // Being told once more that nobody is signed in must not drop the waiting request.
    Answer(CALLBACK_SIGNED_OUT);
    Answer(CALLBACK_SIGNED_IN);
    EXPECT_THAT(Sent(COMMAND_SHOW_LEADERBOARDS), SizeIs(1));
    Tap("Sign out");
    EXPECT_THAT(Sent(COMMAND_SIGN_OUT), SizeIs(1));
}

TEST_F(GamesServiceTest, AFailedSignInOrLoadGivesInputBack) {
    Tap("btn_option");
    Tap("Save");
    EXPECT_EQ(Locks(), 1);
    Answer(CALLBACK_SIGNED_OUT);
    // A repeated failure must not release the lock twice, which would take the count below zero.
    Answer(CALLBACK_SIGNED_OUT);
    EXPECT_EQ(Locks(), 0);

    Tap("Load");
    Answer(CALLBACK_SIGNED_IN);
    EXPECT_THAT(Sent(COMMAND_LOAD_CLOUD), SizeIs(1));
    EXPECT_EQ(Locks(), 1);
    Answer(CALLBACK_CLOUD_LOAD_FAILED);
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(game->popups().back(), "MessagePopup");
}

TEST_F(GamesServiceTest, ACloudSaveAfterSigningOutFailsInsteadOfWaitingForEver) {
    Answer(CALLBACK_SIGNED_IN);
    Tap("btn_option");
    Tap("Save");
    game->send(CALLBACK_CLOUD_LOADED, "{}");
    // The account is lost between the cloud's answer and the second tap on Save. That tap must
    // show the failure text and leave no lock behind.
    Answer(CALLBACK_SIGNED_OUT);
    Wait();
    Tap("Save");
    EXPECT_EQ(Locks(), 0);
    EXPECT_THAT(Sent(COMMAND_SAVE_CLOUD), IsEmpty());
    EXPECT_TRUE(HasText(&Map(), Data().GetLongString(LONG_TEXT_CLOUD_SAVE_FAILED)));
}

}  // namespace
