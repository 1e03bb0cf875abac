/*
 * Plays the weekend's chain of six levels through the map's buttons and through the chain object
 * itself. It covers the plays and their refills by coins, video or waiting, the rewards for each
 * step, and the times at which a chain opens and closes. The helpers build on each other:
 * StartChain brings up a clean map, Load puts the saved section into a wanted state, and the
 * losing helpers use up plays without loading a level. Several tests move the clock between two
 * taps, so that the chain changes under a popup that is already open.
 */
#include "Classes/core/Sounds.h"
#include "Classes/match/GameManager.h"
#include "tests/events/EventsFixture.h"

using json98::Json;

namespace {

class ChainTest : public EventsFixture {
protected:
    // A Friday's chain, with the daily popups out of the way.
    void StartChain() {
        // The levels of the first chain's six steps are made easy before the game starts, so that
        // a test can win them quickly.
        for (int level = 9001; level <= 9006; ++level) OverlayEasyLevel(level);
        Start(kFriday);
        Events().FindEventData(EVENT_LOGIN)->m_bGet = true;
        Events().FindEventData(EVENT_FREE_VIDEO)->SetCurCount(3);
        Chain().SetFirstShowDisable();
        Arrive();
        ASSERT_TRUE(game->reachMap());
    }

    // Loads the present section with these members replaced.
    static void Load(const std::string& changes) {
        Json section;
        // Starts from what the chain would save now, so members that are not named in changes keep
        // their present values.
        Chain().SaveDataByJson(section);
        const Json parsed = Json::parse(changes);
        for (const auto& [key, value] : parsed.object_items()) section[key] = value;
        Chain().LoadDataByJson(section);
    }

    // Starts a step and then has the map settle it without a win in between, which costs one play.
    static void LoseAPlay() {
        Chain().SetEventPlay();
        ASSERT_TRUE(Chain().SaveEventLevelPlayGame());
        ASSERT_TRUE(Chain().CheckMapScenePlayStep());
    }

    // The assertion inside the loop matters: if a loss failed to use up a play, the loop would
    // otherwise never end.
    static void LoseAllPlays() {
        while (Chain().GetPlayCount() > 0) ASSERT_NO_FATAL_FAILURE(LoseAPlay());
    }

    void OpenReadyPopup() {
        Tap("home_event");
        Tap("btn_play");
    }

    // Goes back to the map from a running level without winning it. The check first makes sure
    // that the tap before really started a level.
    void GiveUp() {
        ASSERT_EQ(game->scene(), SCENE_GAME);
        Arrive();
    }

    static const stEventLevelSave& Saved() { return *Chain().GetEventLevelSave(); }
};

TEST_F(ChainTest, SixStepsWithLossesAndBothRefillsPayEveryReward) {
    StartChain();
    Data().AddCoin(1000);
    const int coins = Data().GetCoin();
    const int boosters = CountBoosters();
    // With a single play left, the first loss already leads to the refill buttons.
    Load(R"({"count": 1})");
    OpenReadyPopup();
    Tap("Play ( 1 / 3 )");
    GiveUp();

    Tap("btn_play");
    Tap("1 more");
    GiveUp();

    Tap("btn_play");
    EXPECT_FALSE(game->tapButton("1 more")) << "one video an hour";
    // This refill costs 450 coins, which is why coins were added at the start.
    Tap("3 more");
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Data().m_iPlayLevel, 9000 + step);
        ASSERT_NO_FATAL_FAILURE(WinEasyLevel());
        Tap("Next");
        game->seconds(5);
        EXPECT_EQ(Saved().m_iRewardStep, step);
        // A won step costs no play, so the button still offers 3 of 3. After the sixth step there
        // is nothing more to play.
        if (step < 6) Tap("Play ( 3 / 3 )");
    }
    EXPECT_FALSE(game->tapButton("btn_play"));
    EXPECT_EQ(Data().GetCoin(), coins - 450 + 3000);
    EXPECT_EQ(Scene().m_iShowCoin, Data().GetCoin());
    // The steps give seven boosters one by one and two for every kind on top.
    EXPECT_EQ(CountBoosters(), boosters + (1 + 2 + 1 + 1 + 2) + 2 * BOOSTER_COUNT);
    EXPECT_EQ(Data().m_iUnlockLevel, kEverythingUnlocked);
}

TEST_F(ChainTest, ItOpensFromLevelThirtyOneAndTheRowsComeRoundAgain) {
    Start(kFriday.Plus(1), 30);
    EXPECT_EQ(Saved().m_iRank, 0);
    Data().m_iUnlockLevel = 31;
    Chain().ChangeRefesh();
    EXPECT_TRUE(Chain().IsShowFirstShow());
    EXPECT_EQ(Saved().m_tEndTime, kMonday.At(0).Epoch());

    // Rank 48 is followed a week later by 49, which uses row 1 again. The two cleared steps and
    // the four refills belong to the old chain, so no reward is due and the price is back at 450.
    Load(R"({"rank": 48, "clear": 2, "try": 4})");
    SetClock(kFriday.Plus(7));
    EXPECT_EQ(Chain().GetEventLevelIndex(), 1);
    EXPECT_FALSE(Chain().IsShowReward());
    EXPECT_EQ(Chain().GetTryPrice(), 450);
}

TEST_F(ChainTest, RefillsGrowDearerUpToALimit) {
    StartChain();
    // Each refill adds 150 to the price until the eighth costs 450 + 7 * 150 = 1500, where it
    // stays.
    for (const int price : {450, 600, 750, 900, 1050, 1200, 1350, 1500, 1500}) {
        // A refill is refused as long as plays are left.
        EXPECT_FALSE(Chain().SetAddPlayCountTryCoin());
        LoseAllPlays();
        EXPECT_EQ(Chain().GetTryPrice(), price);
        EXPECT_TRUE(Chain().SetAddPlayCountTryCoin());
    }
}

TEST_F(ChainTest, OnePlayComesBackAfterNinetyMinutes) {
    StartChain();
    // The waiting time counts from the loss, so the clock has to be set before the plays are used
    // up. 13:00 plus 90 minutes is 14:30, which the six seconds below step over.
    game->setClock(kFriday.At(13).Epoch());
    LoseAllPlays();
    OpenReadyPopup();
    SetClock(kFriday.At(14, 29, 55));
    EXPECT_FALSE(game->tapButton("Play ("));
    game->seconds(6);
    EXPECT_TRUE(game->tapButton("Play ( 1 / 3 )"));
}

TEST_F(ChainTest, AClosedChainTakesNeitherCoinsNorAVideo) {
    StartChain();
    Data().AddCoin(1000);
    const int coins = Data().GetCoin();
    LoseAllPlays();
    for (const char* refill : {"3 more", "1 more"}) {
        SCOPED_TRACE(refill);
        SetClock(kFriday);
        // Reopens the chain for the second round and puts the reset time 1000 seconds after
        // kMonday, so it has not yet passed when the clock jumps there.
        Load(engine::format(R"({"close": false, "reset": "%ld"})", kMonday.Epoch() + 1000));
        Scene().ShowEventLevelMap();
        game->seconds(1);
        Tap("btn_play");
        SetClock(kMonday);
        // Empties the record of sent calls, so that the count below sees only what the refill tap
        // causes.
        game->sent();
        Tap(refill);
        EXPECT_EQ(Data().GetCoin(), coins);
        EXPECT_EQ(std::ranges::count(game->sent(), COMMAND_SHOW_AD, &drive::BridgeCall::id), 0);
        EXPECT_EQ(game->scene(), SCENE_MAP);
    }
}

TEST_F(ChainTest, ANewChainUnderTheOpenMapIsAnnouncedInsteadOfPlayed) {
    StartChain();
    OpenReadyPopup();
    SetClock(kFriday.Plus(7));
    Tap("Play (");
    EXPECT_EQ(game->popups(), std::vector<std::string>{"MessagePopup"});
    EXPECT_EQ(Scene().m_iCoinBtnShowCount, 1);
    Tap("OK");
    // The next chain goes on after the first one's six levels, so its first step is 9007. It is
    // replaced before the tap that loads it.
    OverlayEasyLevel(9007);
    Tap("Level 1");
    Tap("Play (");
    EXPECT_EQ(Data().m_iPlayLevel, 9007);
}

TEST_F(ChainTest, AStepWonAfterTheChainHasClosedIsStillPaid) {
    StartChain();
    const int boosters = CountBoosters();
    OpenReadyPopup();
    Tap("Play (");
    // The chain closes while its level is being played. The step was begun in time, so its booster
    // is still owed.
    SetClock(kMonday);
    ASSERT_NO_FATAL_FAILURE(WinEasyLevel());
    Tap("Next");
    ASSERT_TRUE(game->reachMap());
    EXPECT_EQ(CountBoosters(), boosters + 1);
    EXPECT_FALSE(game->tapButton("home_event"));
}

TEST_F(ChainTest, ARefusedStartLeavesNoBoosterChosen) {
    StartChain();
    Data().AddReadyTimeItem(READY_ITEM_BOMB, 60);
    OpenReadyPopup();
    SetClock(kMonday);
    Tap("Play (");
    EXPECT_EQ(game->scene(), SCENE_MAP);
    // Both arrays are static and outlive the popup, so a choice left set would carry over into the
    // next level.
    EXPECT_FALSE(GameManager::s_bReadyItem[READY_ITEM_BOMB] || GameManager::s_bTimeReadyItem[READY_ITEM_BOMB]);
}

TEST_F(ChainTest, AFreePlayDuringTheCoinRollDoesNotVoidThePaidRefill) {
    StartChain();
    Data().AddCoin(1000);
    LoseAllPlays();
    OpenReadyPopup();
    ASSERT_TRUE(game->tapButton("3 more"));
    // A free play arrives while the coins are still rolling. As a refill is refused while plays
    // are left, the price must not be taken without giving the three plays.
    Chain().SetAddPlayCountResetTime();
    game->seconds(5);
    EXPECT_EQ(Chain().GetPlayCount(), 3);
    EXPECT_EQ(game->scene(), SCENE_GAME);
}

TEST_F(ChainTest, APaidRefillStartsTheLevelEvenIfAnotherRollInterruptsThePayment) {
    StartChain();
    Data().AddCoin(1000);
    LoseAllPlays();
    OpenReadyPopup();
    ASSERT_TRUE(game->tapButton("3 more"));
    // Starts a second roll over the one that the payment is waiting for. The level must start all
    // the same.
    Scene().StartCoinActionScene(0, SOUND_COIN);
    game->seconds(5);
    EXPECT_EQ(game->scene(), SCENE_GAME);
}

TEST_F(ChainTest, ADamagedSectionIsClampedAndAChainWithoutARowIsHidden) {
    StartChain();
    // Each value lies outside its range and is brought to the nearest end: 9 plays become 3, 40
    // cleared steps 6, and the negative ones 0, which makes the refill price the first one again.
    Load(R"({"count": 9, "clear": 40, "reward": -2, "try": -7})");
    EXPECT_EQ(Chain().GetPlayCount(), 3);
    EXPECT_EQ(Saved().m_iClearStep, 6);
    EXPECT_EQ(Saved().m_iRewardStep, 0);
    EXPECT_EQ(Chain().GetTryPrice(), 450);
    Chain().SetEventPlay();
    EXPECT_FALSE(Chain().SaveEventLevelPlayGame()) << "there is no seventh step";

    // No row belongs to a negative rank, so the map must show neither the chain nor its button.
    Load(R"({"rank": -5})");
    Arrive();
    EXPECT_FALSE(Shows("EventLevelMap"));
    EXPECT_FALSE(game->tapButton("home_event"));
}

}  // namespace
