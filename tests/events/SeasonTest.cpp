/*
 * Tests the season pass inside the running game, from winning stars to claiming rewards and
 * passing into the next season. Most tests put the pass into a chosen state by loading an edited
 * copy of its save section, then act on the manager directly or through the map and the season
 * screen. Coins are checked twice, in the record and in the count on the screen, because a claim
 * rolls the shown number up over time. A jump of 28 days leads from one season into the next.
 */
#include "Classes/events/season/Season.h"
#include "tests/events/EventsFixture.h"

using json98::Json;

namespace {

class SeasonTest : public EventsFixture {
protected:
    // A new player to whom the pass is shown, with today's login box out of the way.
    void StartSeason() {
        Start(kMonday, 11);
        Events().FindEventData(EVENT_LOGIN)->m_bGet = true;
    }

    static Json SaveSection() {
        Json section;
        Pass().SaveDataByJson(section);
        return section;
    }

    // Loads the present section with these members replaced.
    static void Load(const std::string& changes, int version = 3) {
        // Starting from what the manager would save now lets a test name only the members it cares
        // about; the rest go back in unchanged.
        Json section = SaveSection();
        const Json parsed = Json::parse(changes);
        for (const auto& [key, value] : parsed.object_items()) section[key] = value;
        Pass().LoadDataByJson(version, section);
    }

    void OpenSeasonScreen() {
        Arrive();
        // Arrive stops at the first popup, so the way to the map has to be cleared before its
        // button can be tapped.
        ASSERT_TRUE(game->reachMap());
        Tap("map/season.png");
    }

    // The premium lane is the left one.
    void TapClaim(bool free) {
        // Both lanes title their buttons alike, so the side of x = 160 decides. A button at x = 80
        // gives false, which matches `free == false`, the premium lane.
        for (const drive::ButtonInfo& button : game->buttons()) {
            if (button.title == "Get" && (button.position.x > 160) == free) return game->tap(button.position);
        }
        FAIL() << "no claim button";
    }

    // Season 1 with this premium lane on every rank.
    void OverlayLane(int box, int count, const char* kinds, const char* amounts) {
        // Call this before StartSeason, as a running game keeps the table it started with. `kinds`
        // and `amounts` are parallel lists joined by `&`, with `count` entries each.
        std::vector<stSeason> rows;
        for (int rank = 1; rank <= kSeasonRankCount; ++rank) {
            stSeason& row = rows.emplace_back(stSeason{.rank = rank, .need = 4, .p_box = box, .p_count = count});
            WriteTextField(row.p_kind.bytes, kinds);
            WriteTextField(row.p_amount.bytes, amounts);
            row.f_count = 1;
            WriteTextField(row.f_kind.bytes, "1");
        }
        OverlayTable("data/season.data", rows);
    }
};

TEST_F(SeasonTest, AWholeSeasonIsClimbedClaimedInBothLanesAndRollsOver) {
    StartSeason();
    int coins = Data().GetCoin();
    for (int levels = 0; Pass().GetClearRank() < kSeasonRankCount; ++levels) {
        ASSERT_LT(levels, 45) << "45 levels of three stars make the 135 that a season needs";
        // Noted before the stars are won, so that the claims below use the rank that was being
        // climbed even if the arrival moves the current rank on.
        const int rank = Pass().GetCurRank();
        Pass().AddReaminStarCount(3);
        Arrive();
        game->seconds(10);
        // The rank still lacks stars, so there is nothing to claim yet.
        if (Pass().GetClearRank() < rank) continue;
        for (const bool free : {false, true}) {
            const stSeason_Item& lane = Pass().GetSeasonData(rank)->GetLane(free);
            // Only kinds up to this one pay into the coin total; other rewards are claimed as well
            // but leave `coins` alone.
            if (lane.kind[0] <= SEASON_ITEM_COIN_AND_BANK) coins += lane.amount[0];
            TapClaim(free);
            game->seconds(5);
        }
        ASSERT_FALSE(Pass().IsGetReward()) << rank;
        ASSERT_EQ(Data().GetCoin(), coins) << rank;
        ASSERT_EQ(Scene().m_iShowCoin, coins) << rank;
    }
    EXPECT_TRUE(Data().IsBankSizeUp());
    Pass().AddReaminStarCount(3);
    // With the last rank cleared, further stars are not kept.
    EXPECT_EQ(Pass().GetRemainStarCount(), 0);

    SetClock(kMonday.Plus(28));
    EXPECT_EQ(Season::s_pSeason, nullptr);
    EXPECT_EQ(Pass().GetSeaseon(), 2);
    EXPECT_EQ(Pass().GetCurRankStarString(), "0 / 4");
    EXPECT_EQ(Pass().GetClearRank(), 0);
    EXPECT_FALSE(Pass().IsFreeRewardGet(1) || Pass().IsPremiumRewardGet(1));
    EXPECT_FALSE(Data().IsBankSizeUp());
}

TEST_F(SeasonTest, TheFlightTakesWhatTheRankLacks) {
    StartSeason();
    // The rank needs 4 stars. With 3 in place a win of 3 sends 1 and keeps 2. A win of 5 counts as
    // 3 in all, and a rank already full at 4 neither sends nor keeps any.
    const struct { int star, won, flown, kept; } cases[] = {{0, 2, 2, 0}, {0, 5, 3, 0}, {3, 3, 1, 2}, {4, 2, 0, 0}};
    for (const auto& [star, won, flown, kept] : cases) {
        Load(engine::format(R"({"star": %d, "r_star": 0})", star));
        Pass().AddReaminStarCount(won);
        EXPECT_EQ(Pass().GetRemainAddStarCount(), flown) << star << " + " << won;
        EXPECT_EQ(Pass().GetRemainStarCount(), kept) << star << " + " << won;
    }
}

TEST_F(SeasonTest, StarsArePooledOneLevelBeforeThePassIsShown) {
    Start(kMonday, 9);
    Pass().AddReaminStarCount(1);
    Data().m_iUnlockLevel = 10;
    Pass().AddReaminStarCount(2);
    EXPECT_EQ(Pass().GetRemainAddStarCount(), 0);
    Data().m_iUnlockLevel = 11;
    // Just the two stars won at level 10 turn up; the one won at 9 was never pooled.
    EXPECT_EQ(Pass().GetRemainAddStarCount(), 2);
}

TEST_F(SeasonTest, ClaimsAreReadFromCountsOrFlagsByVersion) {
    StartSeason();
    Load(R"({"f_reward": 4, "p_reward": 99})", 2);
    EXPECT_TRUE(Pass().IsPremiumRewardGet(30));
    Load(R"({"f_get": "1&0&1"})");
    const std::string flags = SaveSection()["f_get"].string_value();
    // The short list replaces the first three flags only. The fourth is still 1 from the count of
    // 4 loaded above, and the fifth is 0.
    EXPECT_TRUE(flags.starts_with("1&0&1&1&0&")) << flags;
    // 30 flags of one character and 29 separators make 59.
    EXPECT_EQ(flags.size(), 59u);
}

TEST_F(SeasonTest, ADamagedSectionLeavesAPlayableSeason) {
    StartSeason();
    for (const char* damage : {R"({"rank": 0, "clear": 99, "star": -5, "r_star": -2})", R"({"season": -3})",
                               R"({"rank": 77, "clear": -1, "star": 99, "r_star": 99})"}) {
        SCOPED_TRACE(damage);
        Load(damage);
        // The arrival and the ten seconds let the map's animations run on the loaded values, so a
        // bad number that got through would show as a held input lock or an impossible star count.
        Arrive();
        game->seconds(10);
        EXPECT_EQ(Pass().GetSeaseon(), 1);
        EXPECT_EQ(KxScene::s_iInputUnableCount, 0);
        EXPECT_LE(Pass().GetClearRank(), Pass().GetCurRank());
        EXPECT_GE(Pass().GetCurRankStar(), 0);
        EXPECT_LE(Pass().GetCurRankStar(), Pass().GetCurRankNeedStar());
    }
}

TEST_F(SeasonTest, WithoutItsTableThePassIsHidden) {
    overlay.write("data/season.data", "");
    StartSeason();
    Pass().AddReaminStarCount(3);
    Arrive();
    EXPECT_EQ(Pass().GetSeaseon(), 0);
    EXPECT_FALSE(game->tapButton("map/season.png"));
}

TEST_F(SeasonTest, SeveralEntriesWithoutABoxNumberAreClaimedAndAllTheirCoinsRoll) {
    OverlayLane(0, 3, "1&3&2", "100&1&20");
    StartSeason();
    const int coins = Data().GetCoin();
    // Rank 1 is cleared and not yet claimed, so its buttons are on offer.
    Load(R"({"rank": 2, "clear": 1})");
    OpenSeasonScreen();
    TapClaim(false);
    game->seconds(5);
    EXPECT_FALSE(Shows("SeasonRewardPopup"));
    // The first and third entries are coins, 100 + 20 = 120; the middle one adds none.
    EXPECT_EQ(Data().GetCoin(), coins + 120);
    EXPECT_EQ(Scene().m_iShowCoin, coins + 120);
}

TEST_F(SeasonTest, TheHelpLeavesByTheBackKeyOrWithItsSeason) {
    StartSeason();
    OpenSeasonScreen();
    const auto openHelp = [this] {
        Season::s_pSeason->ClickInfo(nullptr);
        game->seconds(1);
        EXPECT_TRUE(Shows("SeasonInfoPopup"));
    };
    openHelp();
    game->back();
    game->seconds(1);
    EXPECT_EQ(game->popups(), std::vector<std::string>{"Season"});

    openHelp();
    // By now the season is over, so the help and the season screen beneath it must both go.
    SetClock(kMonday.Plus(21));
    EXPECT_TRUE(game->popups().empty());
    EXPECT_TRUE(game->tapButton("btn_play")) << "no backdrop is left behind";
}

TEST_F(SeasonTest, TheSeasonMayEndAtAnyMomentOfARankClear) {
    StartSeason();
    // Moves the end of the season through the animation in half-second steps, from 1.5 to 8
    // seconds after the scene change.
    for (int halfSeconds = 1; halfSeconds <= 14; ++halfSeconds) {
        SCOPED_TRACE(halfSeconds);
        Events().FindEventData(EVENT_LOGIN)->m_bGet = true;
        Load(R"({"star": 3, "r_star": 3})");
        // Not Arrive, which would settle the game and so run past the moment under test.
        Scene().ChangeShadowScene(SCENE_MAP, 0);
        game->seconds(1 + halfSeconds / 2.f);
        // Each pass goes 28 days further than the last, so pass n ends in season 1 + n.
        SetClock(kMonday.Plus(28 * halfSeconds));
        ASSERT_TRUE(game->reachMap());
        EXPECT_EQ(Pass().GetSeaseon(), 1 + halfSeconds);
        EXPECT_EQ(Pass().GetCurRankStarString(), "0 / 4");
        EXPECT_EQ(Pass().GetClearRank(), 0);
        EXPECT_EQ(Scene().m_iCoinBtnShowCount, 1);
    }
}

TEST_F(SeasonTest, TheSeasonMayEndDuringTheCoinRollOfAClaim) {
    StartSeason();
    const int coins = Data().GetCoin();
    Load(R"({"rank": 2, "clear": 1})");
    OpenSeasonScreen();
    TapClaim(false);
    game->seconds(1.25f);
    // Makes sure that the roll has begun, or the rest would prove nothing.
    ASSERT_GT(Scene().m_iShowCoin, coins);
    game->setClock(kMonday.Plus(28).Epoch());
    // Refreshing by hand makes the season end at this very moment; SetClock would let the roll run
    // on for another 1.1 seconds.
    Events().ChangeDayRefesh(false, true, false);
    game->seconds(2);
    // A claim cut off in mid-roll pays nothing, and the shown count has to return to the same
    // total.
    EXPECT_EQ(Data().GetCoin(), coins);
    EXPECT_EQ(Scene().m_iShowCoin, coins);
    EXPECT_TRUE(game->tapButton("map/season.png"));
}

}  // namespace
