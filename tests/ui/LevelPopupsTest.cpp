/*
 * Taps through the popups before, during and after a level and checks the coins, boosters,
 * progress and open popups that result. A test sets the player data, writes a drawn level to the
 * overlay, and then opens a popup or starts the level, which work from both; hence the order. The
 * fixture bundles these steps with the waits that the slides need. Player data carries over
 * between the rounds of a loop, so later rounds build on earlier ones.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Classes/board/Board.h"
#include "Classes/board/GameLevel.h"
#include "Classes/core/Sounds.h"
#include "Classes/core/formats/Cipher.h"
#include "Classes/events/daily/EventTypes.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/CheckButton.h"
#include "Classes/screen/popups/LevelGoals.h"
#include "Classes/screen/popups/MissionPopup.h"
#include "Classes/screen/popups/UseItem.h"
#include "tests/support/LevelPicture.h"
#include "tests/ui/UiTest.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kLevel = 1379;  // Has no tutorial and is not hard.
// Cells are numbered from the bottom left, and 11 lies right above 2. Swapping these two lifts the
// lowest y into the row of the other two, while cell 4 is the hole drawn as #.
constexpr char kOneMatch[] = R"(r r . . .
                                . . r . .
                                y y . . .
                                . . y . #)";
const LevelPicture kEndless{.cells = kOneMatch};
// The swap of 2 and 11 destroys just the three yellow pieces asked for, so the single move wins.
const LevelPicture kWonInOneMove{.cells = kOneMatch, .goals = {{GOAL_COLOR, 3, COLOR_YELLOW}}, .moves = 1};

class LevelPopups : public UiTest {
protected:
    // The cast holds only while a level is on screen; on the map the current scene is of another
    // type.
    static GameScene& gameScene() { return static_cast<GameScene&>(scene()); }

    void writeLevel(int number, const LevelPicture& level) {
        // The game reads its levels enciphered, so the picture's JSON must be too. A level has to
        // be written before anything opens it.
        overlay.write(GameLevel::sGetFileName(number, 0), kJsonCipher.Encipher(level.ToJson().dump()));
    }
    void start(int number = kLevel, const LevelPicture& level = kEndless) {
        writeLevel(number, level);
        game.level(number);
        // An ASSERT in a helper ends the helper and not the test, which then runs on with the
        // failure recorded.
        ASSERT_TRUE(game.settle());
    }
    // Plays the level to its result. The unlocked level is set first, because clearing the level
    // may raise it. The loop gives up after 3000 frames, about 50 s, and the further 4 s let the
    // result popup play its entrance.
    void win(int number, int unlocked) {
        data().m_iUnlockLevel = unlocked;
        start(number, kWonInOneMove);
        game.swap(2, 11);
        for (int frame = 0; frame < 3000 && !gameScene().m_pResultPopup; ++frame) game.frames(1);
        game.seconds(4);
    }
    // Opens the continue popup directly, so a test can lose again and again without using up
    // moves.
    void lose(int reason = FAIL_OUT_OF_MOVES) {
        gameScene().ShowContinuePopup(reason);
        game.seconds(1);
    }
    // Pass 0 seconds to look at the state right after the tap, before any further waiting.
    void tap(const std::string& button, float thenSeconds = 1.2f) {
        EXPECT_TRUE(game.tapButton(button)) << button;
        game.seconds(thenSeconds);
    }
    void openReady() {
        data().m_iUnlockLevel = kLevel;
        writeLevel(kLevel, kEndless);
        scene().ShowReadyPopup(kLevel);
        game.seconds(0.6f);
    }
    void tapReadyBox(int box) {
        // The boxes are 80 apart: 0, 1 and 2 lie at -85, -5 and 75 from the centre.
        game.tap(GameConst::s_WinCenter + engine::Vec2{-85 + 80 * box, -58});
        game.seconds(0.6f);
    }
};

TEST_F(LevelPopups, GoalsOfOneKindMergeAndUnknownOrFifthOnesAreDropped) {
    writeLevel(kLevel, {.cells = kOneMatch,
                        .goals = {{GOAL_CAGE, 10},
                                  {20, 1},
                                  {GOAL_CAGE, 5},
                                  {GOAL_COLOR, 2, 1},
                                  {GOAL_COLOR, 3, 2},
                                  {GOAL_GOLD, 4},
                                  {GOAL_CAKE, 9}}});
    // The two cage goals add up to 15 in the first slot, and the unknown kind 20 takes none. Two
    // colours stay two goals, 2 and 3. Gold is the fourth with 4, which leaves no slot for the
    // cake.
    EXPECT_EQ(LevelGoals::GetLevelMission(kLevel, 0).m_iTarget, (std::array{15, 2, 3, 4}));
    // The level was written under index 0 alone; another index yields no goals.
    EXPECT_EQ(LevelGoals::GetLevelMission(kLevel, 3).m_iCount, 0);
}

TEST_F(LevelPopups, ABoxTogglesOnlyOnATapThatEndsOnItAndALockedOneOnlyExplains) {
    int calls = 0;
    auto* box = sheet().add<CheckButton>(
        0, [&calls](int, bool) { ++calls; }, 0, "popup/bg_item_box.png", "", 12, "popup/check_on.png");
    box->setPosition(160, 240);
    const engine::Vec2 centre = box->toWorld(box->contentSize().center());
    // The badge stops at 99, and at 0 it shows no number.
    box->SetItemCount(150);
    EXPECT_TRUE(shows("99", *box));
    box->SetItemCount(0);
    EXPECT_FALSE(shows("0", *box));

    // Pressed on the box but lifted 100 to the right of its centre: no tick, and the scale is back
    // to 1.
    stroke({centre, centre + engine::Vec2{100, 0}});
    game.seconds(0.3f);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FLOAT_EQ(box->scaleX(), 1);
    game.tap(centre);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(calls, 1);

    box->SetTutorialLockSpr("item/item_lock.png");
    box->SetTutorialLock(true);
    // A locked box does not take on an unlimited window either, so the lock has to go before this
    // call can work.
    box->SetTimeItem(true);
    EXPECT_FALSE(box->IsTimed());
    game.tap(centre);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shows(ui::LongText(LONG_TEXT_NO_BOOSTERS)));

    box->SetTutorialLock(false);
    // The tick is cleared without the callback, since the count of calls is still 1 at the end.
    box->SetCheck(false, false);
    box->SetTimeItem(true);
    // 3725 s are 62 minutes and 5 seconds; the label lets the minutes run past 60 and shows no
    // hours. With a window running, a tap changes nothing.
    box->SetRemainTime(3725);
    EXPECT_TRUE(shows("62:05", *box));
    game.tap(centre);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(calls, 1);
}

// Just the bomb is ticked, and it goes from 4 to 3 despite the free mark left on it. The line
// booster's old tick costs nothing, and the rainbow is active through its unlimited window without
// drawing on the stock.
TEST_F(LevelPopups, PlayChargesOnlyTheBoostersTickedNow) {
    GameManager::s_bReadyItem[READY_ITEM_LINE] = true;  // Left over from an abandoned start.
    GameManager::s_bFreeReadyItem[READY_ITEM_BOMB] = true;
    data().m_iReadyItem = {4, 4, 4};
    data().m_TimeReady[READY_ITEM_RAINBOW] = {DataMgr::GetCurTime(), DataMgr::GetCurTime() + 600};
    openReady();
    tapReadyBox(READY_ITEM_BOMB);
    tap("free_btn_off", 0);
    EXPECT_TRUE(GameManager::s_bReadyItem[READY_ITEM_RAINBOW]);
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(data().m_iReadyItem, (std::array{4, 3, 4}));
}

TEST_F(LevelPopups, AnUnlimitedWindowCountsDownAndIsForgotten) {
    // A reference into the player data, so the last check sees the popup itself clear the window.
    stTimeReady& window = data().m_TimeReady[READY_ITEM_LINE];
    window = {DataMgr::GetCurTime(), DataMgr::GetCurTime() + 3};
    openReady();
    EXPECT_TRUE(shows("00:03"));
    game.seconds(4);
    EXPECT_TRUE(shows("00:00"));
    EXPECT_EQ(window.end, 0);
}

TEST_F(LevelPopups, ATutorialLevelLocksEvenAnUnlimitedBooster) {
    data().m_TimeReady[READY_ITEM_LINE] = {DataMgr::GetCurTime(), DataMgr::GetCurTime() + 600};
    // The window is still open, yet the tap only brings up the explanation, and the level starts
    // without the booster.
    scene().ShowReadyPopup(1);
    game.seconds(0.6f);
    tapReadyBox(READY_ITEM_LINE);
    EXPECT_TRUE(shows(ui::LongText(LONG_TEXT_NO_BOOSTERS)));
    tap("free_btn_off", 0);
    EXPECT_FALSE(GameManager::s_bReadyItem[READY_ITEM_LINE]);
}

TEST_F(LevelPopups, AnEmptyBoxSellsItsBoosterEvenIfAnotherRollInterruptsThePayment) {
    data().m_iReadyItem = {0, 0, 0};
    // One coin short of the price of 900, which leads to the shop. With exactly 900 the purchase
    // goes through and leaves nothing.
    data().m_iCoin = 899;
    openReady();
    tapReadyBox(READY_ITEM_RAINBOW);
    tap("Buy");
    EXPECT_EQ(game.popups().back(), "ShopPopup");
    game.back();
    game.seconds(0.6f);

    data().m_iCoin = 900;
    tap("Buy", 0);
    // Starts another roll of the coin display while the payment's own is under way. The coins must
    // still be taken and the four boosters handed over.
    scene().StartCoinActionScene(0, SOUND_COIN);
    game.seconds(1);
    EXPECT_EQ(game.popups(), Names{"ReadyPopup"});
    EXPECT_EQ(data().GetCoin(), 0);
    EXPECT_EQ(data().m_iReadyItem[READY_ITEM_RAINBOW], 4);
}

TEST_F(LevelPopups, PauseStopsTimeAndStoresItsSwitchesOnLeaving) {
    start();
    tap("item/pause");
    EXPECT_EQ(game.popups(), Names{"PausePopup"});
    EXPECT_EQ(engine::scheduler().timeScale(), 0);
    tap("music_on");
    // The switch has been flipped, but the setting keeps its old value until the popup is left.
    EXPECT_TRUE(data().m_Setting.m_bBgm);
    game.tap({60, 300});
    game.seconds(0.6f);
    EXPECT_FALSE(data().m_Setting.m_bBgm);
    EXPECT_EQ(GameManager::s_pGM->GetPlayState(), PLAY_PLAYING);

    tap("item/pause");
    // Leaving for the map gives the level up: it counts as one failure, and the stopped clock has
    // to run again.
    tap("go_home", 2.5f);
    EXPECT_EQ(game.scene(), SCENE_MAP);
    EXPECT_EQ(data().GetLevelFailCount(kLevel), 1);
    EXPECT_EQ(engine::scheduler().timeScale(), 1);
}

TEST_F(LevelPopups, ASwitchTurnedBackWhilePausedWritesNoSettingsAndTheBackKeyWaitsForTheSlide) {
    start();
    // With the file gone, its return would prove a write, even one that stored the same values.
    std::filesystem::remove(saves.path() / "setting.jenc");
    tap("item/pause");
    tap("music_on", 0.1f);
    tap("music_off", 0.1f);
    game.back();
    game.seconds(1);
    EXPECT_FALSE(std::filesystem::exists(saves.path() / "setting.jenc"));
    EXPECT_EQ(GameManager::s_pGM->GetPlayState(), PLAY_PLAYING);

    // Just 0.2 s after the tap the popup is still sliding in, so the back key does nothing and the
    // game stays paused.
    tap("item/pause", 0.2f);
    game.back();
    game.seconds(1);
    EXPECT_EQ(GameManager::s_pGM->GetPlayState(), PLAY_PAUSED);
}

TEST_F(LevelPopups, TheGoalBannerIsCutShortOnlyOnceItHasArrived) {
    start();
    gameScene().ShowMissionPopup();
    const MissionPopup& banner = *gameScene().m_pMissionPopup;
    const auto tapBanner = [this] { game.tap({160, GameConst::s_WinCenter.y}); };
    game.seconds(0.5f);
    tapBanner();  // On its way in: nothing.
    game.seconds(0.5f);
    tapBanner();  // Arrived: it leaves 0.3 s later, whatever else is tapped.
    game.seconds(0.1f);
    tapBanner();
    game.seconds(0.05f);
    EXPECT_TRUE(banner.isVisible());
    game.seconds(0.1f);
    EXPECT_FALSE(banner.isVisible());
    // Hiding the banner is not enough; its goal icons must have left their node as well.
    EXPECT_TRUE(banner.m_pIconNode->children().empty());
}

TEST_F(LevelPopups, ATapOnTheFadingBackdropDoesNotBlockTheNextPause) {
    start();
    tap("item/pause");
    // The popup leaves the list while its backdrop is still fading. The next tap lands on that
    // backdrop, and the pause button must work regardless 0.15 s later.
    game.back();
    while (!game.popups().empty()) game.frames(1);
    game.tap({60, 300});
    game.seconds(0.15f);
    tap("item/pause");
    EXPECT_EQ(game.popups(), Names{"PausePopup"});
}

TEST_F(LevelPopups, TheBoosterOverlayWaitsForAValidCell) {
    data().m_iUnlockLevel = kLevel;
    data().m_iItem[USE_ITEM_HAMMER] = 2;
    start();
    const engine::Vec2 hammerTab{39, GameConst::s_fUiCenterY / 2 + 21};
    game.tap(hammerTab);
    game.tap(game.cellCenter(4));  // A hole.
    EXPECT_FALSE(gameScene().m_pUseItem->IsClosed());
    // A tap outside the board closes the overlay and costs no hammer. The hole before it was
    // refused, but left the overlay open for another try.
    game.tap({160, 5});
    EXPECT_TRUE(gameScene().m_pUseItem->IsClosed());
    EXPECT_EQ(data().m_iItem[USE_ITEM_HAMMER], 2);

    game.tap(hammerTab);
    game.tap(game.cellCenter(0));
    EXPECT_TRUE(gameScene().m_pUseItem->IsClosed());
    EXPECT_EQ(data().m_iItem[USE_ITEM_HAMMER], 1);
}

TEST_F(LevelPopups, AnAngryFrogJumpsToTheCellPickedUnlessItIsTappedAgain) {
    start(kLevel, {.cells = R"(y y . . .
                               . . y . .
                               . . r . .
                               rF r . . .)",
                   .refill = true,
                   .extra = R"({"frogCount": 2})"});
    // Moves the r from above down to cell 2, which completes rF r r along the bottom row. The
    // frog, sitting in cell 0, is then ready to jump.
    game.swap(11, 2);
    ASSERT_TRUE(game.settle());
    const auto tapCell = [this](int cell) {
        game.tap(game.cellCenter(cell));
        game.seconds(3);
    };
    const auto holdsFrog = [](int cell) {
        return GameManager::s_pGM->m_pCurStage->GetBoard(cell)->GetPDType() == PIECE_FROG;
    };
    tapCell(0);
    EXPECT_TRUE(shows(ui::ShortText(TEXT_FROG_JUMP)));
    // The second tap on the same frog takes the choice back. It stays put and can be picked again,
    // as the next two taps show.
    tapCell(0);
    EXPECT_TRUE(game.popups().empty());
    EXPECT_TRUE(holdsFrog(0));

    tapCell(0);
    tapCell(4);
    EXPECT_FALSE(holdsFrog(0));
    EXPECT_TRUE(holdsFrog(4));
}

// Coin prices climb from 600 over 900 to 1200 and stay there. The free continue is used up in the
// first level, and in the second a video takes its place. That one costs no coins either and
// leaves the next price at 600, so the climb starts afresh with each level.
TEST_F(LevelPopups, ContinuesStartFreeAndGrowDearerWithEachCoinPayment) {
    constexpr int kVideo = -1;
    for (const std::vector<int>& prices : {std::vector{0, 600, 900, 1200, 1200}, {kVideo, 600, 900}}) {
        data().m_iCoin = 10000;
        start();
        for (const int price : prices) {
            // Both are read before the popup opens, so the checks below measure this one continue:
            // its price and its five moves.
            const int coins = data().GetCoin();
            const int moves = GameManager::s_pGM->GetRemainMove();
            lose();
            if (price == kVideo) {
                tap("Watch a video", 2);
            } else {
                game.tap(GameConst::s_WinCenter + engine::Vec2{0, -83});
                scene().StartCoinActionScene(0, SOUND_COIN);  // Must not cancel the payment.
            }
            game.seconds(3);  // The later continues count only once their bonus pieces have landed.
            ASSERT_TRUE(game.settle());
            EXPECT_EQ(coins - data().GetCoin(), std::max(price, 0));
            EXPECT_EQ(GameManager::s_pGM->GetRemainMove(), moves + 5) << price;
        }
    }
}

TEST_F(LevelPopups, GivingUpWarnsOfTheWeekdayItemsAndThenMakesAnOffer) {
    start();
    GameManager::s_pGM->m_iEventType = EVENT_COLLECT_RED;
    GameManager::s_pGM->m_iEventGain = 3;
    lose();
    // The first close warns of the items about to be lost, the second puts the offer on top, and
    // the third gives up. The whole way counts as one failure.
    tap("clossed");
    EXPECT_TRUE(shows("+3"));
    tap("clossed");
    EXPECT_EQ(game.popups(), (Names{"ContinuePopup", "IapPopup"}));
    tap("clossed", 2);
    EXPECT_EQ(game.popups(), Names{"FailPopup"});
    EXPECT_EQ(data().GetLevelFailCount(kLevel), 1);
}

TEST_F(LevelPopups, WithoutAPossibleMoveTheRetryComesAtOnceAndAVideoMakesABoosterFree) {
    data().m_iReadyItem = {1, 1, 1};
    start();
    lose(FAIL_NO_POSSIBLE_MOVE);
    tap("clossed");
    ASSERT_EQ(game.popups(), Names{"FailPopup"});
    // Taps the spot that starts the video; its reward is one booster for the next try.
    game.tap(GameConst::s_WinCenter + engine::Vec2{-50, -112});
    game.seconds(2);
    tap("Retry", 0);
    EXPECT_EQ(std::ranges::count(GameManager::s_bReadyItem, true), 1);
    ASSERT_TRUE(game.settle());
    EXPECT_TRUE(game.popups().empty());
    // One booster is active in the retry, yet the stock is unchanged, so the video paid for it.
    EXPECT_EQ(data().m_iReadyItem, (std::array{1, 1, 1}));
}

TEST_F(LevelPopups, TheResultGaugeShowsTheProgressOfTheGroupThatThePlayerIsIn) {
    // Groups hold 20 levels. Clearing 42 makes it 2 of the group that starts at 41. Replaying 43
    // with 47 unlocked shows the 46 levels cleared, hence 6. With 67 unlocked the player is in the
    // group from 61, also at 6, but 43 is not part of it and no gauge appears.
    const struct {
        int level, unlocked;
        const char* gauge;
        bool shown;
    } cases[] = {{42, 42, "2 / 20", true}, {43, 47, "6 / 20", true}, {43, 67, "6 / 20", false}};
    for (const auto& [level, unlocked, gauge, shown] : cases) {
        win(level, unlocked);
        EXPECT_EQ(shows(gauge), shown) << level << " of " << unlocked;
        // A replay of an earlier level must not lower the unlocked level; a win on the newest one
        // raises it by one.
        EXPECT_EQ(data().m_iUnlockLevel, std::max(unlocked, level + 1));
        EXPECT_TRUE(shows("Next"));
    }
}

TEST_F(LevelPopups, TheLastLevelOfAGroupPaysOnceBeforeTheButtonsAppear) {
    // Both levels are the last of a group of 20. The first is paid plainly with 300, the second
    // doubled to 600 through the left button.
    for (const auto& [level, doubled] : {std::pair{60, false}, {80, true}}) {
        win(level, level);
        // Read while the choice is still open, so the difference covers the whole payment,
        // including anything a repeated video reward might add.
        const int coins = data().GetCoin();
        EXPECT_FALSE(shows("Next"));
        game.tap(GameConst::s_WinCenter + engine::Vec2{doubled ? -60 : 60, -100});
        game.seconds(1.5f);
        scene().m_iRewardVideoParam = VIDEO_RESULT_REWARD;
        scene().OnRewardVideo();  // A straggler.
        game.seconds(4);
        EXPECT_EQ(data().GetCoin() - coins, doubled ? 600 : 300);
        EXPECT_TRUE(shows("Next"));
    }
}

TEST_F(LevelPopups, TheClearIsLoggedWithTheMovesLeftBeforeTheBonusSpentThem) {
    data().m_iUnlockLevel = kLevel;
    start(kLevel, {.cells = kOneMatch, .goals = {{GOAL_COLOR, 3, COLOR_YELLOW}}, .moves = 20});
    game.sent();
    game.swap(2, 11);
    // Twice the limit that the win helper uses, because the bonus first has to spend 19 moves.
    for (int frame = 0; frame < 6000 && !gameScene().m_pResultPopup; ++frame) game.frames(1);
    ASSERT_TRUE(gameScene().m_pResultPopup);
    EXPECT_EQ(GameManager::s_pGM->GetRemainMove(), 0);

    const std::vector<drive::BridgeCall> calls = game.sent();
    const auto clear = std::ranges::find(calls, COMMAND_LOG_CLEAR, &drive::BridgeCall::id);
    ASSERT_NE(clear, calls.end());
    // 19 moves were left when the goals were met: the easiest of the three classes.
    EXPECT_THAT(clear->arguments, testing::IsSupersetOf<engine::JavaArgument>({"clear_1379", "move3_1379"}));
}

TEST_F(LevelPopups, TheRatingIsAskedForOnceARun) {
    win(30, 30);
    ASSERT_EQ(game.popups().back(), "RatePopup");
    tap("Rate");
    // Takes back the mark that Rate has set. If the popup stays away after level 50, it is because
    // it was already shown in this run and not because of the stored rating.
    EXPECT_TRUE(std::exchange(data().m_bRate, false));
    win(50, 50);
    EXPECT_EQ(game.popups(), Names{"ResultPopup"});
}

}  // namespace
