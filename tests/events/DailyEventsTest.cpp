/*
 * Checks the three daily events, which are the reward videos, the login box and the weekday's
 * collecting goal, from their saved state up to the page that lists them. The tests set counts and
 * flags directly on the event data and then use the map's buttons or the page's own methods to see
 * what is offered and paid. The page is read through its node tree by picture names and label
 * texts, so a renamed picture breaks these helpers. Moving the clock over a day's start, in either
 * direction, is what resets the events.
 */
#include <regex>

#include "Classes/core/Calendar.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/daily/EventItem.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/ui/Builders.h"
#include "tests/events/EventsFixture.h"

using json98::Json;

namespace {

// Visits a node before its children and the children in their stored order. The visitor must not
// add or remove children, as the list is being walked.
template <class Visit>
void Walk(engine::Node* node, const Visit& visit) {
    visit(node);
    for (const auto& child : node->children()) Walk(child.get(), visit);
}

// Collects by dynamic_cast, so nodes of derived classes are found as well. The pointers are
// borrowed and hold only until the tree changes, for example by a refresh of the page.
template <class NodeType>
std::vector<NodeType*> FindAll(engine::Node* root) {
    std::vector<NodeType*> found;
    Walk(root, [&](engine::Node* node) {
        if (auto* match = dynamic_cast<NodeType*>(node)) found.push_back(match);
    });
    return found;
}

class DailyEventsTest : public EventsFixture {
protected:
    static EventData& Videos() { return *Events().FindEventData(EVENT_FREE_VIDEO); }
    static EventData& Login() { return *Events().FindEventData(EVENT_LOGIN); }
    // Looked up anew at each use, because the event behind it changes with the weekday.
    static EventData& WeekDay() { return *Events().FindWeekEventData(); }

    static Json SaveSection() {
        Json section;
        Events().SaveDataByJson(section);
        return section;
    }
};

TEST_F(DailyEventsTest, ThreeVideosADayEachPayCoinsAndABooster) {
    Start(kMonday);
    const int coins = Data().GetCoin();
    const auto boosters = Data().m_iReadyItem;
    Tap("home_free");
    for (int video = 0; video < 3; ++video) {
        Tap("btn_daily");
        Tap("Get");
        // Each video gives the next kind of booster: the first adds to entry 0, the third to entry
        // 2.
        EXPECT_EQ(Data().m_iReadyItem[video], boosters[video] + 1);
    }
    EXPECT_FALSE(game->tapButton("btn_daily"));
    // Reports a watched video although the day's three are used up, as a late callback might do.
    // It must open no reward.
    Scene().OnRewardVideo();
    EXPECT_FALSE(Shows("EventRewardPopup")) << "a fourth reward";
    EXPECT_EQ(Data().GetCoin(), coins + 300);
    EXPECT_EQ(Scene().m_iShowCoin, Data().GetCoin());

    Tap("clossed");
    EXPECT_FALSE(game->tapButton("home_free"));
    SetClock(kMonday.Plus(1));
    EXPECT_TRUE(game->tapButton("home_free"));
}

TEST_F(DailyEventsTest, TheVideosAreOfferedAtMostOnceAnHour) {
    Start(kMonday);
    // The clock is set again since the game has run on since the start, and the hour is tested to
    // the second: 3599 is too early, 3600 is enough.
    game->setClock(kMonday.Epoch());
    Events().SaveShowDailyFreePopupTime();
    game->setClock(kMonday.Epoch() + 3599);
    EXPECT_FALSE(Events().IsShowDailyFreePopup());
    game->setClock(kMonday.Epoch() + 3600);
    EXPECT_TRUE(Events().IsShowDailyFreePopup());
}

TEST_F(DailyEventsTest, WhatAWonLevelCollectedIsAddedBeforeItsResult) {
    OverlayEasyLevel(kEverythingUnlocked);
    Start(kMonday);
    // Two short of the goal, so the won level has to supply the rest. The remaining count must be
    // 0 by the time the result popup is up.
    WeekDay().SetCurCount(WeekDay().GetCollectTotalCount() - 2);
    Tap("home_btn");
    Tap("Play");
    Tap("Play");
    ASSERT_NO_FATAL_FAILURE(WinEasyLevel());
    EXPECT_TRUE(Shows("ResultPopup"));
    EXPECT_EQ(WeekDay().GetCollectRemainCount(), 0);
}

TEST_F(DailyEventsTest, AReachedWeekdayGoalIsPaidOnceEvenByTheBackKey) {
    Start(kMonday);
    const int coins = Data().GetCoin();
    // One short of the goal there is no button to claim the reward.
    WeekDay().SetCurCount(WeekDay().GetCollectTotalCount() - 1);
    Tap("home_btn");
    EXPECT_FALSE(game->tapButton("Get"));
    Tap("clossed");

    WeekDay().SetCurCount(1000);
    Tap("home_btn");
    // Leaves by the back key instead of the button. The reward has been earned, so it has to be
    // paid on this way too.
    game->back();
    game->back();
    game->seconds(5);
    EXPECT_FALSE(Shows("WeekDayPopup"));
    EXPECT_EQ(Scene().m_iShowCoin, coins + 300);

    // Starting again on the same evening must neither pay a second time nor offer the popup.
    Start(kMonday.At(20));
    EXPECT_EQ(Data().GetCoin(), coins + 300);
    EXPECT_FALSE(Events().IsShowWeekDayPopup());
}

TEST_F(DailyEventsTest, ProgressLastsForItsDayAndACloudRestoreGivesNoSecondHelping) {
    Start(kMonday);
    Videos().SetCurCount(2);
    Login().AddRawardItem(0);
    WeekDay().SetCurCount(12);
    const Json monday = SaveSection();

    // Everything is wiped before loading, so that a match with the first section can only come
    // from the loaded data.
    Events().Reset(true);
    Events().LoadDataByJson(monday, false);
    EXPECT_EQ(SaveSection(), monday);
    Json::array reversed = monday["data"].array_items();
    std::ranges::reverse(reversed);
    Json shuffled = monday;
    shuffled["data"] = reversed;
    Events().Reset(true);
    Events().LoadDataByJson(shuffled, false);
    EXPECT_EQ(SaveSection(), monday) << "the entries are found by their type, not their place";

    SetClock(kMonday.Plus(1));
    // Monday's section is loaded on Tuesday. A local save starts the day fresh, while a cloud
    // restore keeps the videos and the claimed box as used, so restoring cannot earn them again.
    for (const bool cloud : {false, true}) {
        Events().LoadDataByJson(monday, cloud);
        EXPECT_EQ(Videos().GetCurCount(), cloud ? 2 : 0);
        EXPECT_EQ(Login().m_bGet, cloud);
        // The number of boxes taken runs on from day to day, so it survives both ways of loading.
        EXPECT_EQ(Login().GetCurCount(), 1);
        EXPECT_EQ(WeekDay().m_iType, EVENT_COLLECT_LINE);
        // The count of 12 belonged to Monday's goal and must not help Tuesday's, whichever way it
        // is loaded.
        EXPECT_EQ(WeekDay().GetCurCount(), 0);
    }
}

TEST_F(DailyEventsTest, ADamagedSectionIsMadeSound) {
    Start(kMonday);
    Json section = SaveSection();
    // Twenty digits do not fit into a signed 64-bit time. The section must still load, and the
    // offer is held back.
    section["dailyfree"] = "99999999999999999999";
    // Holds an unknown type, a negative count, an entry without a type and a count far above the
    // limit. None of them may leave a count other than 0.
    section["data"] = Json::parse(R"({"a": [{"type": 77, "count": 5}, {"type": 1, "count": -4}, {"count": 3},
                                            {"type": 2, "count": 99, "get": false}]})")["a"];
    Events().LoadDataByJson(section, false);
    EXPECT_EQ(WeekDay().m_iType, EVENT_COLLECT_RED);
    EXPECT_EQ(WeekDay().GetCurCount(), 0);
    EXPECT_EQ(Videos().GetCurCount(), 0);
    EXPECT_EQ(Login().GetCurCount(), 0) << "there is no eighth box";
    EXPECT_FALSE(Events().IsShowDailyFreePopup());
}

// Reads the events page as a player sees it. Page() follows a static pointer, so the map has to be
// up before any of these helpers is used.
class EventsPageTest : public DailyEventsTest {
protected:
    static EventPage& Page() { return *EventPage::s_pEventPage; }

    // The picture of each row, top first: "on" while its event has something to give, "off" when it is greyed.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const EventItem* row : FindAll<EventItem>(&Page())) {
            rows.push_back(row->sprite()->imageName() == "shop/event_node.png" ? "on" : "off");
        }
        return rows;
    }
    static bool NoticeShown() {
        // The first sprite with this picture decides. No such sprite counts as not shown.
        for (const engine::Sprite* sprite : FindAll<engine::Sprite>(&Scene())) {
            if (sprite->imageName() == "map/event_notice.png") return sprite->isVisible();
        }
        return false;
    }
    static std::vector<std::string> Countdowns() {
        std::vector<std::string> shown;
        for (const engine::Label* label : FindAll<engine::Label>(&Page())) {
            // The whole text must have the form 00:00:00, which keeps other labels with digits
            // out.
            if (std::regex_match(label->text(), std::regex(R"(\d\d:\d\d:\d\d)"))) shown.push_back(label->text());
        }
        return shown;
    }
};

TEST_F(EventsPageTest, RowsGreyWhenDoneAndTheClaimedWeekdayLeaves) {
    using Rows_ = std::vector<std::string>;
    Start(kMonday);
    ASSERT_NE(EventPage::s_pEventPage, nullptr);
    Page().RefreshEvent();
    EXPECT_EQ(Rows(), (Rows_{"on", "on", "on"}));
    EXPECT_TRUE(NoticeShown());

    Videos().SetCurCount(3);
    // Set behind the page's back, so the rows turn grey only once the page is asked to look again.
    Login().m_bGet = true;
    Page().CheckGetReward();
    EXPECT_EQ(Rows(), (Rows_{"off", "off", "on"}));
    EXPECT_TRUE(NoticeShown()) << "the weekday event is still open";

    // A claimed weekday event loses its row, whereas the two others stay listed in grey until the
    // next day.
    WeekDay().m_bGet = true;
    Page().RefreshEvent();
    EXPECT_EQ(Rows(), (Rows_{"off", "off"}));
    EXPECT_FALSE(NoticeShown());
}

TEST_F(EventsPageTest, ALockedWeekdayIsListedGreyAndTellsItsLevel) {
    Start(kMonday);
    Videos().SetCurCount(3);
    Login().m_bGet = true;
    // One level below the weekday's limit. The next check makes sure that the two other events are
    // not locked as well, so exactly one locked row is tested.
    Data().m_iUnlockLevel = WeekDay().GetLimitLevel() - 1;
    ASSERT_TRUE(Videos().IsUnlocked() && Login().IsUnlocked());
    Page().RefreshEvent();
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_FALSE(NoticeShown()) << "a locked event has nothing to give";
    EXPECT_TRUE(std::ranges::none_of(FindAll<engine::Label>(&Page()), [](const engine::Label* label) {
        return label->text() == WeekDay().GetCountString();
    })) << "a locked row shows no progress";

    const auto messages = [] {
        const std::string message =
            ui::ShortText(TEXT_UNLOCKS_AT_LEVEL) + " " + std::to_string(WeekDay().GetLimitLevel());
        return std::ranges::count_if(FindAll<engine::Label>(&Page()),
                                     [&](const engine::Label* label) { return label->text() == message; });
    };
    Tap("map_tab_off_2");
    // The second tap comes while the first message is still up and adds another instead of
    // replacing it. Each is gone after little more than a second.
    for (const int taps : {1, 2}) {
        ASSERT_TRUE(game->tapButton("get_btn_off"));
        game->seconds(0.3f);
        EXPECT_EQ(messages(), taps) << "each tap adds one";
    }
    EXPECT_TRUE(game->popups().empty());
    game->seconds(1);
    EXPECT_EQ(messages(), 0) << "the message rises, fades and goes";
}

TEST_F(EventsPageTest, TheCountdownEndsInADayRefreshAndASetBackClockIsANewDay) {
    Start(kMonday);
    Videos().SetCurCount(3);
    Page().RefreshEvent();
    const int64_t tomorrow = Events().GetTomorrowStartTime();

    // GetRemainTime is called directly after each clock change, so the texts can be compared to
    // the second without waiting for the page's own update.
    game->setClock(tomorrow - 1);
    Page().GetRemainTime();
    EXPECT_EQ(Countdowns(), (std::vector<std::string>{"00:00:01", "00:00:01"}));
    EXPECT_EQ(Rows().front(), "off");

    // Exactly at midnight the countdown does not stop at zero: the events are reset, the video row
    // is on again and the full 24 hours are shown.
    game->setClock(tomorrow);
    Page().GetRemainTime();
    EXPECT_EQ(Events().GetTodayStartTime(), tomorrow);
    EXPECT_EQ(Videos().GetCurCount(), 0);
    EXPECT_EQ(Rows().front(), "on");
    EXPECT_EQ(Countdowns(), (std::vector<std::string>{"24:00:00", "24:00:00"}));

    // Set so that the reset caused by the step back can be seen. An hour before midnight is Monday
    // again, so the day's start moves back and Monday's goal returns.
    Login().m_bGet = true;
    game->setClock(tomorrow - 3600);
    Page().GetRemainTime();
    EXPECT_EQ(Events().GetTodayStartTime(), tomorrow - calendar::kSecondsPerDay);
    EXPECT_FALSE(Login().m_bGet);
    EXPECT_EQ(WeekDay().m_iType, EVENT_COLLECT_RED);
}

// One login box with unusual contents, where 0 stands for nothing of that kind.
struct OddBox {
    const char* name;
    int coins, item, extra;
};

class OddBoxTest : public DailyEventsTest, public testing::WithParamInterface<OddBox> {};

TEST_P(OddBoxTest, TheBoxEndsWithTheGetButtonAndPaysWhatItHolds) {
    const OddBox box = GetParam();
    // The table is reduced to this single login row, so the box on offer is the one described by
    // the parameter.
    stEvent row{.type = EVENT_LOGIN, .title = 181, .level = 2, .count = 1, .lastItem = box.extra, .contents = 121};
    // The coins and the item are stored as text in the row, while the extra item is a plain
    // number.
    WriteTextField(row.coin.bytes, std::to_string(box.coins));
    WriteTextField(row.item.bytes, std::to_string(box.item));
    OverlayTable("data/event.data", std::vector{row});
    Start(kMonday, 2);
    const int coins = Data().GetCoin();
    const int boosters = CountBoosters();
    // The amounts are noted before the map is entered again, so anything paid from here on is
    // counted.
    Arrive();
    Tap("Open");
    Tap("Get");
    // The popup has to close even when there are no coins to pay, as in "NoCoins" and "Empty".
    EXPECT_FALSE(Shows("DailyRewardPopup"));
    EXPECT_EQ(Data().GetCoin(), coins + box.coins);
    // Each item that is not 0 adds one booster: "NoCoins" gives two, "ExtraWithoutItem" one and
    // "Empty" none.
    EXPECT_EQ(CountBoosters(), boosters + (box.item != 0) + (box.extra != 0));
}

INSTANTIATE_TEST_SUITE_P(Boxes, OddBoxTest,
                         testing::Values(OddBox{"ExtraWithoutItem", 10, 0, REWARD_ITEM_HAMMER},
                                         OddBox{"NoCoins", 0, REWARD_ITEM_BOMB, REWARD_ITEM_HAMMER},
                                         OddBox{"Empty", 0, 0, 0}),
                         [](const auto& box) { return box.param.name; });

}  // namespace
