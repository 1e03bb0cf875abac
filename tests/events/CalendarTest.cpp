// The three daily rules over clock changes and a year's end.
#include <ctime>
#include <string_view>

#include "Classes/core/Calendar.h"
#include "tests/events/EventsFixture.h"

namespace {

// Runs each test once for every weekend in kOddWeekends, in that weekend's own time zone.
class CalendarTest : public EventsFixture, public testing::WithParamInterface<OddWeekend> {
protected:
    // The zone is set in the constructor so that it is in force before the test turns local dates
    // into seconds.
    CalendarTest() { SetZone(GetParam().zone); }

    const LocalTime friday = GetParam().friday;
};

// Without the zone's rules every weekend would be a plain one and the tests below would prove nothing.
TEST_P(CalendarTest, TheWeekendIsAsOddAsItsName) {
    struct Weekend {
        std::string_view name;
        int hours[3];  // of Friday, Saturday and Sunday
        bool yearEnds;
    };
    // Keyed by the names in kOddWeekends. A weekend added there needs a row here too, or the
    // ASSERT below stops its test.
    constexpr Weekend kWeekends[] = {
        {"BerlinSpring", {24, 24, 23}, false},          {"BerlinAutumn", {24, 24, 25}, false},
        {"SantiagoSkipsMidnight", {24, 24, 23}, false}, {"SantiagoRepeatsLastHour", {24, 25, 24}, false},
        {"HavanaRepeatsMidnight", {24, 24, 25}, false}, {"NewYear", {24, 24, 24}, true},
    };
    const auto weekend = std::ranges::find(kWeekends, std::string_view(GetParam().name), &Weekend::name);
    ASSERT_NE(weekend, std::end(kWeekends));

    const int64_t friday = calendar::StartOfDay(GetParam().friday.Epoch());
    for (int day = 0; day < 3; ++day) {
        // Both ends come from AddDays and not from adding 24 hours, as the days in the table last
        // 23, 24 or 25 hours.
        const int64_t start = calendar::AddDays(friday, day);
        const int64_t next = calendar::AddDays(friday, day + 1);
        EXPECT_EQ(calendar::GetWeekDay(start), (calendar::FRIDAY + day) % calendar::kDaysPerWeek) << day;
        // The second before must belong to another weekday, which proves that start is the day's
        // very first second even where midnight is skipped or repeated.
        EXPECT_NE(calendar::GetWeekDay(start - 1), calendar::GetWeekDay(start)) << day;
        EXPECT_EQ(next - start, weekend->hours[day] * calendar::kSecondsPerHour) << day;
    }
    // Asks the C library directly, so the year's end is checked without the calendar functions
    // under test.
    const auto yearOf = [](int64_t time) {
        const std::time_t seconds = time;
        std::tm local{};
        localtime_r(&seconds, &local);
        return local.tm_year;
    };
    EXPECT_EQ(yearOf(calendar::AddDays(friday, 1)) != yearOf(friday), weekend->yearEnds);
}

TEST_P(CalendarTest, EachDayResetsTheEventsOnceAtItsFirstSecond) {
    Start(friday);
    EventData& login = *Events().FindEventData(EVENT_LOGIN);
    int resets = 0;
    // Steps through three days by half hours of real time, so skipped and repeated hours are met
    // as a player's clock would meet them.
    for (int64_t now = friday.Epoch(); now < friday.Plus(3).Epoch(); now += calendar::kSecondsPerHour / 2) {
        // Set anew at each step, so that a false afterwards can only come from a reset during this
        // step.
        login.m_bGet = true;
        game->setClock(now);
        // A little over a second gives the running game time to notice the new day. The extra time
        // does not add up, because the clock is set absolutely each round.
        game->seconds(1.1f);
        const bool firstSecond = calendar::GetWeekDay(now) != calendar::GetWeekDay(now - 1);
        EXPECT_EQ(!login.m_bGet, firstSecond) << now;
        EXPECT_EQ(Events().FindWeekEventData()->m_iType, EVENT_WEEKDAY_FIRST + int{calendar::GetWeekDay(now)}) << now;
        EXPECT_GT(Events().GetRemainTime(), 0) << now;
        if (firstSecond) {
            EXPECT_EQ(Events().GetTodayStartTime(), now);
        }
        resets += !login.m_bGet;
    }
    EXPECT_EQ(resets, 3);
}

// The eighth day pays the first box again, so the seven boxes go round.
TEST_P(CalendarTest, AWeekOfLoginsPaysEachBoxOnce) {
    constexpr int kCoins[] = {100, 100, 150, 150, 200, 250, 500, 100};
    constexpr int kBoosters[] = {0, 1, 0, 1, 0, 1, 2, 0};
    Start(friday, 6);
    // The loop starts the game anew twice a day and expects to find again what was earned before.
    Data().SaveDataJsonFile_Thread();
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        // By 1:30 the day has begun even where its first hour is skipped. The second start at
        // 23:30 is late on the same day and must neither offer nor pay the box again.
        Start(friday.Plus(day).At(1, 30));
        const int coins = Data().GetCoin();
        const int boosters = CountBoosters();
        Tap("Open");
        Tap("Get");
        EXPECT_FALSE(Shows("DailyRewardPopup"));
        EXPECT_EQ(Scene().m_iShowCoin, coins + kCoins[day]);

        Start(friday.Plus(day).At(23, 30));
        EXPECT_FALSE(Shows("DailyRewardPopup"));
        EXPECT_EQ(Data().GetCoin(), coins + kCoins[day]);
        EXPECT_EQ(CountBoosters(), boosters + kBoosters[day]);
    }
}

TEST_P(CalendarTest, TheChainRunsUntilMondayBegins) {
    Start(friday);
    // The end is midnight by local time, so it keeps to Monday's start although a day before it
    // may be an hour shorter or longer.
    EXPECT_EQ(Chain().GetEventLevelSave()->m_tEndTime, friday.Plus(3).At(0).Epoch());
    SetClock(friday.Plus(2).At(23, 59, 50));
    EXPECT_TRUE(Chain().IsOpen());
    EXPECT_EQ(Chain().GetEventLevelSave()->m_iRank, 1);
    SetClock(friday.Plus(3).At(0));
    EXPECT_FALSE(Chain().IsShowHomePage());
}

TEST_P(CalendarTest, ASeasonIsOpenForTwentyOneDaysInTwentyEight) {
    Start(friday);
    // Day 0 is the Friday. Days 0 to 20 are open, 21 to 27 closed with season 0, and day 28 opens
    // the next. Day 200 gives season 3, although seven whole spans of 28 days have passed by then.
    const std::pair<LocalTime, int> seasonAt[] = {{friday.Plus(20).At(23, 59, 50), 1},
                                                  {friday.Plus(21).At(0), 0},
                                                  {friday.Plus(27).At(23, 59, 50), 0},
                                                  {friday.Plus(28).At(0), 2},
                                                  {friday.Plus(200), 3}};
    for (const auto& [time, season] : seasonAt) {
        SetClock(time);
        EXPECT_EQ(Pass().GetSeaseon(), season) << "day " << time.day - friday.day;
    }
}

// The weekend's name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(OddWeekends, CalendarTest, testing::ValuesIn(kOddWeekends),
                         [](const auto& weekend) { return weekend.param.name; });

}  // namespace
