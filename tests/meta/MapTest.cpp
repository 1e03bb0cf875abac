/*
 * Drives the map as a player would, with swipes, tabs, buttons and the back key, and checks pages,
 * popups and locks. Much of it concerns the arrival, a chain that shows one popup after another,
 * where closing one brings up the next until the map is free. What is due depends on the saved
 * record, the clock and the scene before, so tests set these first and then arrive again. At the
 * end of an arrival m_bArrival is false and no input lock is left.
 */
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/map/Episode.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/map/LevelItem.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/screen/popups/ReadyPopup.h"
#include "Classes/ui/Showing.h"
#include "tests/meta/MapFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class MapTest : public MapFixture {
protected:
    // Closes popup after popup with the back key and names them in order.
    Names CloseAll() {
        Names seen;
        // The back key may close one popup and bring up the next, so the list is read afresh each
        // time. The limit of 10 keeps a popup that refuses to close from hanging the test.
        while (!game->popups().empty() && seen.size() < 10) {
            seen.push_back(game->popups().back());
            Back();
        }
        return seen;
    }
};

TEST_F(MapTest, SwipesAndTabsTurnThePagesAndTheBackKeyLeadsHomeThenOut) {
    Start();
    // A swipe to the left leads to the events page and the tab at the lower left to the shop. From
    // a side page the back key returns home, and only there does it ask about quitting.
    game->drag({260, 250}, {40, 250});
    Wait();
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_EVENT);
    Back();
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_HOME);
    game->tap({52, 30});
    Wait();
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_SHOP);
    ASSERT_TRUE(game->reachMap());
    game->tap({160, 30});
    Wait();
    ASSERT_TRUE(game->reachMap());

    Back();
    EXPECT_THAT(game->popups(), ElementsAre("QuitPopup"));
    Back();
    EXPECT_THAT(game->popups(), IsEmpty());
    Back();
    // Tap() would go on to settle a game that is about to end, so the button is pressed directly
    // and the frames are counted here.
    ASSERT_TRUE(game->tapButton("free_btn_off2"));
    for (int frame = 0; frame < 100000 && !game->hasEnded(); ++frame) game->frames(1);
    EXPECT_TRUE(game->hasEnded());
}

TEST_F(MapTest, ADragFromAButtonTurnsThePageWithoutClicking) {
    Start();
    // The drag starts on a button of the home page. Once the page follows the finger, letting go
    // must not count as a click, so no popup may open.
    game->drag({100, 109}, {310, 109});
    Wait();
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_SHOP);
    EXPECT_THAT(game->popups(), IsEmpty());
}

TEST_F(MapTest, ArrivalOffersOneBundleAtATimeAndEndsInTheNextLevel) {
    Start();
    Data().m_iUnlockLevel = 31;
    game->setClock(Date(2026, 7, 4));  // a Saturday of the summer bundle
    Arrive(MAP_PARAM_NEXT_LEVEL);
    const Names first = CloseAll();
    // The first four names are read through iterators, so a shorter list has to stop the test
    // here.
    ASSERT_GE(first.size(), 4u);
    EXPECT_THAT(Names(first.begin(), first.begin() + 4),
                ElementsAre("DailyRewardPopup", "EventRewardPopup", "WeekDayPopup", "SeasonIapPopup"));
    EXPECT_THAT(first, Not(testing::Contains("IapPopup")));

    // The season bundle had its turn on the first arrival, so the ordinary one follows now. The
    // chain still runs through to the popup of the next level.
    Arrive(MAP_PARAM_NEXT_LEVEL);
    const Names second = CloseAll();
    EXPECT_THAT(second, testing::IsSupersetOf({"IapPopup", "ReadyPopup"}));
    EXPECT_THAT(second, Not(testing::Contains("SeasonIapPopup")));
    EXPECT_FALSE(Map().m_bArrival);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(MapTest, TheWeekdayEventFollowsOnlyTheLoginRewardAndTheFreeVideosOnlyALevel) {
    StartAtLevel(30);
    EventMgr& events = *EventMgr::s_pEventMgr;
    events.FindEventData(EVENT_LOGIN)->m_bGet = true;
    // The weekday event is due in both cases. Its absence from the lists below therefore comes
    // from the login reward not being shown, and not from the event having nothing to offer.
    ASSERT_TRUE(events.IsShowWeekDayPopup());
    const struct {
        const char* name;
        int previousScene;
        Names popups;
    } kCases[] = {
        {"after the map", SCENE_MAP, {}},
        {"after a level", SCENE_GAME, {"DailyFreePopup"}},
    };
    for (const auto& arrival : kCases) {
        SCOPED_TRACE(arrival.name);
        ASSERT_TRUE(events.IsShowDailyFreePopup());
        // Arrive() would settle at once. Changing the scene here leaves a gap in which the
        // previous scene can be overwritten before the arrival looks at it.
        KxScene::s_pNowScene->ChangeScene(SCENE_MAP, MAP_PARAM_NONE);
        KxScene::s_iPrevSceneType = arrival.previousScene;
        ASSERT_TRUE(game->settle());
        EXPECT_EQ(game->popups(), arrival.popups);
        ASSERT_TRUE(game->reachMap());
        EXPECT_FALSE(Map().m_bArrival);
        EXPECT_EQ(Locks(), 0);
    }
}

TEST_F(MapTest, TheWeekdayIntroductionIsTheArrivalsOnlyPopup) {
    StartOn(kSaturday);
    Data().m_iUnlockLevel = 21;
    // The login reward and the weekend bundle are both due, and both wait for the next arrival.
    EventMgr::s_pEventMgr->FindEventData(EVENT_LOGIN)->m_bGet = false;
    ASSERT_TRUE(EventMgr::s_pEventMgr->IsShowDailyRewardPopup());
    // Clearing the time of its last showing makes the weekend bundle due again, which the next
    // line confirms.
    IapManager::s_pIapManager->m_stWeekend.m_tShow = 0;
    ASSERT_TRUE(IapManager::s_pIapManager->GetWeekendIap());
    Data().m_iPopup = ARRIVAL_POPUP_WEEKDAY;
    Arrive();
    EXPECT_EQ(game->popups(), Names{"WeekDayPopup"});
    Back();
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_FALSE(Map().m_bArrival);
    EXPECT_EQ(Data().m_iPopup, ARRIVAL_POPUP_NONE);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(MapTest, OnlyTheChainsOwnPopupAdvancesIt) {
    StartAtLevel(12);
    Data().m_iPopup = ARRIVAL_POPUP_BANK;
    Arrive(MAP_PARAM_NEXT_LEVEL);
    // This popup is opened by hand on top of the bank's, which belongs to the arrival. Closing it
    // must uncover the bank and go no further; only closing the bank leads on to the next level.
    Map().ShowDailyFreePopup();
    Wait();
    Back();
    EXPECT_THAT(game->popups(), ElementsAre("BankPopup"));
    EXPECT_THAT(CloseAll(), ElementsAre("BankPopup", "ReadyPopup"));
    EXPECT_EQ(Data().m_iPopup, ARRIVAL_POPUP_NONE);
}

TEST_F(MapTest, WonStarsFlyToTheSeasonBanner) {
    StartAtLevel(30);
    SeasonManager& season = *SeasonManager::s_pSeasonManager;
    // The stars are only set aside here. The new arrival adds them to the season's rank, and the
    // banner's label has to show the new count.
    season.AddReaminStarCount(3);
    Arrive();
    ASSERT_TRUE(game->reachMap());
    EXPECT_EQ(season.GetCurRankStar(), 3);
    EXPECT_TRUE(HasText(HomePage::s_pHomePage, engine::format("3 / %d", season.GetCurRankNeedStar())));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(MapTest, TheChainsNoticeComesBeforeTheNextLevelWhichWaitsForTheSeasonScreen) {
    StartOn(kSaturday);
    Data().m_iUnlockLevel = 31;
    EventLevelManager::s_pEventLevelManager->ChangeRefesh();
    ASSERT_TRUE(EventLevelManager::s_pEventLevelManager->IsShowFirstShow());
    Arrive(MAP_PARAM_NEXT_LEVEL);
    // Other popups may come first, so they are closed until the notice stands alone. At that point
    // the popup for the next level must not exist yet.
    for (int popup = 0; popup < 10 && game->popups() != Names{"MessagePopup"}; ++popup) Back();
    ASSERT_EQ(game->popups(), Names{"MessagePopup"});
    EXPECT_FALSE(Map().m_pReadyPopup);

    Tap("OK");
    EXPECT_EQ(game->popups(), Names{"EventLevelMap"});
    Back();
    // Opening the season screen now holds the next level back, and closing that screen brings it
    // up.
    Tap("map/season.png");
    EXPECT_EQ(game->popups(), Names{"Season"});
    Back();
    EXPECT_EQ(game->popups(), Names{"ReadyPopup"});
    EXPECT_TRUE(HasText(Map().m_pReadyPopup, "Level 31"));
}

TEST_F(MapTest, WithEveryLevelClearedTheNextLevelIsTheLast) {
    // With the last level cleared, the unlocked number is one past the end, and the popup has to
    // fall back to 1380.
    StartAtLevel(kLastLevel + 1);
    Arrive(MAP_PARAM_NEXT_LEVEL);
    for (int popup = 0; popup < 10 && !Map().m_pReadyPopup; ++popup) Back();
    ASSERT_TRUE(Map().m_pReadyPopup);
    EXPECT_TRUE(HasText(Map().m_pReadyPopup, "Level 1380"));
}

TEST_F(MapTest, TheEpisodeListOpensOnTheCurrentEpisodeAndStartsOnlyUnlockedLevels) {
    StartAtLevel(23);
    // Level 23 is the first one not cleared, so 22 are: all 20 of the first episode and 2 of the
    // second.
    EXPECT_EQ(Episode::GetClearEpisodeLevelCount(0), 20);
    EXPECT_EQ(Episode::GetClearEpisodeLevelCount(1), 2);
    EXPECT_EQ(Episode::GetClearEpisodeLevelCount(2), 0);

    Tap("btn_episode");
    // Level 24 is still locked. The result of the tap is not asserted, because all that matters is
    // that no level popup opens.
    game->tapButton("24");
    Wait();
    EXPECT_FALSE(Map().m_pReadyPopup);
    Tap("22");
    ASSERT_TRUE(ui::IsShowing(Map().m_pReadyPopup));
    EXPECT_TRUE(HasText(Map().m_pReadyPopup, "Level 22"));
    Back();
    Back();
    EXPECT_FALSE(Map().m_pEpisode->isVisible());
    EXPECT_EQ(Map().m_iCoinBtnShowCount, 1);
}

TEST_F(MapTest, EveryEpisodeOpensAndLeadsToItsLevels) {
    StartAtLevel(kLastLevel + 1);
    Tap("btn_episode");
    // The list opens on the current episode, here the last, so these drags take it back to the
    // first.
    for (int flick = 0; flick < 30; ++flick) game->drag({160, 400}, {160, 50});
    Wait();
    // A failed assertion inside a helper only leaves that helper, so HasFailure() is what stops
    // the loop. The popups are closed down to one each time, which keeps the episode list open for
    // the next row.
    for (int last = kLevelsPerEpisode; last <= kLastLevel && !HasFailure(); last += kLevelsPerEpisode) {
        // An opened row moves to the top, which brings the next into view.
        TapTitle(engine::format("Episode %d", last / kLevelsPerEpisode));
        TapTitle(std::to_string(last));
        EXPECT_TRUE(HasText(Map().m_pReadyPopup, engine::format("Level %d", last)));
        while (game->popups().size() > 1 && !HasFailure()) Back();
    }
}

TEST_F(MapTest, QueuedWorkOutlivesTheSceneItWasQueuedFor) {
    Start();
    // What a queued function queues runs a frame later, which is after the scene has been replaced.
    engine::scheduler().post([] {
        // Both calls are made for the old map, before ChangeScene() replaces it. Work they leave
        // in the queue must neither crash nor show up on the new map.
        Map().SaveCloud();
        Map().ClickEpisode(nullptr);
        Map().ChangeScene(SCENE_MAP, MAP_PARAM_NONE);
    });
    game->frames(5);
    // Map() looks up the current scene on each call, so this already asks the new map, which must
    // have no message from the old one's save.
    EXPECT_FALSE(Map().m_pMessagePopup);
    EXPECT_THAT(engine::missingNames(), Not(testing::Contains("map1_on.png")));
}

}  // namespace
