/*
 * Checks how the game counts days played in a row, levels cleared and videos watched, and which
 * social events it sends for them. Each launch reads the enciphered event.jenc, compares its last
 * date with the clock and updates the tracker. Launches within a test share the data folder, so a
 * chain of LaunchOn calls plays out several days. The timestamps are seconds in UTC, stored as
 * strings; 1767787200 is noon on 7 January 2026.
 */
#include "Classes/core/JsonFile.h"
#include "tests/meta/MapFixture.h"

namespace {

class RetentionTest : public MapFixture {
protected:
    // Starts the game on that day of January 2026 with the file given, if any.
    const FacebookEvent& LaunchOn(int day, const char* file = nullptr) {
        // The running game has to end before its file is replaced. Without a file argument, the
        // one left by the previous launch stays in place and the count carries on from it.
        game.reset();
        if (file) WriteJsonFile(folder / "event.jenc", JsonStorage::Enciphered, json98::Json::parse(file));
        options.now = Date(2026, 1, day);
        Launch();
        return Data().m_FacebookEvent;
    }

    // A missing or unreadable file gives a null Json, so a comparison fails instead of throwing.
    json98::Json File() const {
        return ReadJsonFile(folder / "event.jenc", JsonStorage::Enciphered).value_or(json98::Json());
    }
};

TEST_F(RetentionTest, OnlyTheFirstStartOfADayWritesTheFile) {
    LaunchOn(7);
    EXPECT_EQ(File(), json98::Json::parse(R"({"cur": "1767787200", "install": "1767787200", "retention": 1,
                                             "reward": 0, "version": 1})"));
    EXPECT_THAT(Sent(COMMAND_SOCIAL_EVENT), testing::IsEmpty());

    // Written at one in the morning of the same day: a start at noon leaves it as it is.
    const char* morning =
        R"({"cur": "1767747600", "install": "1767600000", "retention": 2, "reward": 1, "version": 1})";
    LaunchOn(7, morning);
    EXPECT_EQ(File(), json98::Json::parse(morning));
}

TEST_F(RetentionTest, TheFirstLevelsClearedAreReportedAtEveryClear) {
    LaunchOn(7);
    // Levels 4 and 11 report nothing, while the repeated 10 reports twice. Both dates are the 7th
    // because the game was installed that day.
    for (const int level : {4, 5, 10, 10, 11, 50}) Data().ClearLevel(level, 1000, 1, 5, true);
    EXPECT_EQ(Sent(COMMAND_SOCIAL_EVENT),
              (Calls{{"STAGE5_CLEAR", "Wed Jan  7 12:00:00 2026", "Wed Jan  7 12:00:00 2026"},
                     {"STAGE10_CLEAR", "Wed Jan  7 12:00:00 2026", "Wed Jan  7 12:00:00 2026"},
                     {"STAGE10_CLEAR", "Wed Jan  7 12:00:00 2026", "Wed Jan  7 12:00:00 2026"},
                     {"STAGE50_CLEAR", "Wed Jan  7 12:00:00 2026", "Wed Jan  7 12:00:00 2026"}}));
}

TEST_F(RetentionTest, TheThirdDayInARowIsReportedWithBothDates) {
    // The second start on the 6th does not count, so the run goes 1, 2, 2, 3 and the event goes
    // out on the 7th.
    for (const int day : {5, 6, 6, 7}) LaunchOn(day);
    EXPECT_EQ(Sent(COMMAND_SOCIAL_EVENT),
              (Calls{{"Day3_Retention", "Mon Jan  5 12:00:00 2026", "Wed Jan  7 12:00:00 2026"}}));
}

TEST_F(RetentionTest, AStartCountsByTheDaysSinceTheLast) {
    const struct {
        int day;
        const char* file;  // last written on the 7th, where it can be read
        // On the 7th, or with the clock set back to the 6th, nothing changes. The 8th adds a day
        // and clears the reward; the 9th leaves a gap and restarts at 1, except that a count of 15
        // stays. An impossible date in either field discards the stored run, so the last two rows
        // give 1 where the 8th would otherwise give 7.
        int retention, reward;
    } kCases[] = {
        {7, R"({"cur": "1767787200", "retention": 6, "reward": 2})", 6, 2},
        {6, R"({"cur": "1767787200", "retention": 6, "reward": 2})", 6, 2},
        {8, R"({"cur": "1767787200", "retention": 6, "reward": 2})", 7, 0},
        {9, R"({"cur": "1767787200", "retention": 6, "reward": 2})", 1, 0},
        {9, R"({"cur": "1767787200", "retention": 15, "reward": 2})", 15, 0},
        {8, R"({"cur": "9223372036854775807", "retention": 6, "reward": 2})", 1, 0},
        {8, R"({"cur": "1767787200", "install": "-99999999999999", "retention": 6})", 1, 0},
    };
    for (const auto& start : kCases) {
        const FacebookEvent& tracker = LaunchOn(start.day, start.file);
        EXPECT_EQ(tracker.m_iRetention, start.retention) << start.day << start.file;
        EXPECT_EQ(tracker.m_iReward, start.reward) << start.day << start.file;
    }
}

TEST_F(RetentionTest, VideosAreCountedOverARestart) {
    for (int video = 1; video <= 4; ++video) {
        LaunchOn(7);
        Data().m_FacebookEvent.AddRewardCount();
        // The event belongs to the third video alone: the fourth, after another restart, sends
        // nothing.
        EXPECT_EQ(Sent(COMMAND_SOCIAL_EVENT).size(), video == 3 ? 1u : 0u) << video;
    }
}

}  // namespace
