/*
 * Checks the player's progress, purchases and boosters, and the names and texts that DataMgr
 * derives. Each test starts a fresh game, changes the shared DataMgr through data(), and then
 * looks at its fields, the bridge commands or the saved record. Many tests set fields such as
 * m_iUnlockLevel directly to reach a state without playing up to it. Saves finish in the
 * background, so a test that reads the record must call finishSaves() first.
 */
#include <climits>

#include "tests/core/CoreFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Progress : public CoreFixture {
protected:
    void SetUp() override {
        start();
        // Drops the commands sent during start-up, so that the exact matches below see only what
        // the test itself causes.
        sent();
    }
};

TEST_F(Progress, OnlyTheFirstClearOfTheHighestLevelUnlocks) {
    data().m_iUnlockLevel = 11;
    EXPECT_TRUE(data().ClearLevel(11, 500, 1, 0, false));
    EXPECT_EQ(data().m_iUnlockLevel, 12);
    // Taking the popup and resetting it in one step lets the later check prove that repeated
    // clears set no new one.
    EXPECT_EQ(std::exchange(data().m_iPopup, ARRIVAL_POPUP_NONE), ARRIVAL_POPUP_BANK);

    // The result follows the score, not the stars: 400 points with 3 stars returns false, 600
    // points with 2 stars returns true.
    EXPECT_FALSE(data().ClearLevel(11, 400, 3, 0, false));
    EXPECT_TRUE(data().ClearLevel(11, 600, 2, 0, false));
    EXPECT_FALSE(data().ClearLevel(9001, 600, 2, 0, false));
    EXPECT_EQ(data().m_iUnlockLevel, 12);
    EXPECT_EQ(data().m_iPopup, ARRIVAL_POPUP_NONE);
    EXPECT_EQ(data().m_iTotalStar, 3);

    int score = 0, star = 0;
    EXPECT_TRUE(data().GetLevelScoreStar(11, score, star));
    // Best score and best stars are kept apart: 600 comes from the third clear of level 11, the 3
    // stars from the second.
    EXPECT_EQ(std::pair(score, star), std::pair(600, 3));
    EXPECT_FALSE(data().GetLevelScoreStar(13, score, star));
    // A level without a record also overwrites the outputs, which still held 600 and 3.
    EXPECT_EQ(std::pair(score, star), std::pair(0, 0));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Progress, ClearsAreReportedWithTheirClassOfSpareMoves) {
    // The values sit on both sides of each border: up to 7 spare moves is class 1, 8 to 12 is
    // class 2, and 13 is class 3.
    for (const auto& [movesLeft, move] : {std::pair{7, "1"}, {8, "2"}, {12, "2"}, {13, "3"}}) {
        data().ClearLevel(1, 100, 2, movesLeft, true);
        EXPECT_THAT(sent(), ElementsAre(std::string("22 clear_0001 star2_0001 move") + move + "_0001"));
    }
    // Stage 199 sends nothing, so the single command below belongs to stage 200.
    data().SendSingularStageEvent(199);
    data().SendSingularStageEvent(200);
    EXPECT_THAT(sent(), ElementsAre("11 Stage_200"));
}

TEST_F(Progress, TheStreakOfFailuresFollowsOneLevel) {
    data().m_iUnlockLevel = 1381;
    for (const int level : {5, 5, 6}) data().AddLevelFailCount(level);
    // Failing level 6 moved the streak there, so level 5 reads 0 again, while its stored total
    // keeps both failures.
    EXPECT_EQ(data().GetLevelFailCount(5), 0);
    EXPECT_EQ(data().GetLevelFailCount(6), 1);
    EXPECT_EQ(data().m_mapLevelStore.at(5).fail, 2);

    data().ClearLevel(6, 1, 1, 0, false);
    EXPECT_EQ(data().GetLevelFailCount(6), 0);

    // A failure on the highest unlocked level counts for the streak but creates no entry in the
    // level store.
    data().AddLevelFailCount(1381);
    EXPECT_EQ(data().GetLevelFailCount(1381), 1);
    EXPECT_FALSE(data().m_mapLevelStore.contains(1381));
}

TEST_F(Progress, UnlimitedTimeIsAddedToAnOpenWindowOnly) {
    const int64_t now = options.now;
    // This window ends exactly now and counts as closed, so the new time starts at now: 30 minutes
    // make 1800 seconds. The bomb window still has 600 seconds left, and 600 + 1800 gives 2400.
    data().m_TimeReady[READY_ITEM_LINE] = {now - 600, now};
    data().m_TimeReady[READY_ITEM_BOMB] = {now - 10, now + 600};
    data().AddSeasonItem(SEASON_ITEM_LINE, 1, 30);
    data().AddSeasonItem(SEASON_ITEM_BOMB, 1, 30);
    // With no minutes the amount goes to the item count, 4 + 2 = 6. The two timed gifts above
    // leave their counts at 4.
    data().AddSeasonItem(SEASON_ITEM_RAINBOW, 2, 0);
    // An item id of 9 changes nothing.
    data().AddSeasonItem(9, 2, 0);
    EXPECT_EQ(data().m_TimeReady[READY_ITEM_LINE].start, now);
    EXPECT_EQ(data().m_TimeReady[READY_ITEM_LINE].end, now + 1800);
    EXPECT_EQ(data().m_TimeReady[READY_ITEM_BOMB].end, now + 2400);
    EXPECT_THAT(data().m_iReadyItem, ElementsAre(4, 4, 6));
}

TEST_F(Progress, PurchasesGrantAndSave) {
    const stIap bundle = {.m_iId = 7, .m_iCoin = 1000, .m_iReadyItem = 2};
    data().BuyIap(&bundle);
    data().BuyItem(BOOSTER_BOMB, 300);
    finishSaves();
    const json98::Json saved = savedRecord();
    // 1000 coins from the bundle less the price of 300.
    EXPECT_EQ(saved["coin"]["ori"].int_value(), 700);
    EXPECT_EQ(saved["item"].dump(), "[4,4,4]");
    // Each count starts at 4 and the bundle adds 2. Buying the bomb adds 4 more to the middle one,
    // giving 10.
    EXPECT_EQ(saved["ready"].dump(), "[6,10,6]");

    // 700 coins plus INT_MAX would overflow, so the sum stops at INT_MAX.
    data().AddCoin(INT_MAX);
    EXPECT_EQ(data().GetCoin(), INT_MAX);
}

TEST_F(Progress, EachInGameBoosterOpensAtTheLevelThatIntroducesIt) {
    for (const auto& [booster, level] :
         {std::pair{BOOSTER_HAMMER, 12}, {BOOSTER_CROSS_BOMB, 15}, {BOOSTER_LIGHTNING, 20}}) {
        // Each booster is tried one level before, at, and one level after its own. It is unlimited
        // only at that level, but stays unlocked afterwards.
        data().m_iUnlockLevel = level - 1;
        data().m_iPlayLevel = level - 1;
        EXPECT_FALSE(data().IsUseItemUnlocked(booster)) << booster;
        EXPECT_FALSE(data().IsUseItemInfinity(booster)) << booster;
        data().m_iUnlockLevel = data().m_iPlayLevel = level;
        EXPECT_TRUE(data().IsUseItemUnlocked(booster)) << booster;
        EXPECT_TRUE(data().IsUseItemInfinity(booster)) << booster;
        data().m_iUnlockLevel = data().m_iPlayLevel = level + 1;
        EXPECT_TRUE(data().IsUseItemUnlocked(booster)) << booster;
        EXPECT_FALSE(data().IsUseItemInfinity(booster)) << booster;
    }
    // Past the last level the line booster reads as locked, and an id of -1 is answered with false
    // instead of being used as an index.
    data().m_iUnlockLevel = kLastLevel + 1;
    EXPECT_FALSE(data().IsUseItemUnlocked(BOOSTER_LINE));
    EXPECT_FALSE(data().IsUseItemInfinity(-1));
}

using Names = Progress;

TEST_F(Names, OfPictures) {
    // Combinations without a picture fall back to unknownp.png. Mission specials are numbered one
    // below the argument, so 14 gives m_special_13, except that 13 gives the rainbow piece.
    const std::pair<std::string, const char*> cases[] = {
        {data().GetPieceFileName(3, 0), "piece/h_red.png"},
        {data().GetPieceFileName(12, 6), "piece/n_orange.png"},
        {data().GetPieceFileName(7, 9), "piece/rainbow.png"},
        {data().GetPieceFileName(3, 7), "unknownp.png"},
        {data().GetPieceFileName(23, 1), "unknownp.png"},
        {data().GetPanelFileName(24, 6), "panel/lockbox_6.png"},
        {data().GetPanelFileName(5, 6), "unknownp.png"},
        {data().GetPanelFileName(13, 0), "panel/creator_ice.png"},
        {data().GetPanelFileName(34, 1), "unknownp.png"},
        {data().GetShadeFileName(2, true), "panel/hidden_shade_2.png"},
        {data().GetShadeFileName(3, true), "panel/shade_3.png"},
        {data().GetMissionSpriteFileName(1, 1), "play/m_special_0.png"},
        {data().GetMissionSpriteFileName(1, 13), "piece/rainbow.png"},
        {data().GetMissionSpriteFileName(1, 14), "play/m_special_13.png"},
        {data().GetMissionSpriteFileName(4, 15), "unknownp.png"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

TEST_F(Names, OfAmounts) {
    // Commas are set every three digits, and inner zeros are kept, as in 123,004. Negative amounts
    // get no commas.
    for (const auto& [amount, text] : {std::pair{999, "999"},
                                       {1000, "1,000"},
                                       {123004, "123,004"},
                                       {1000000000, "1,000,000,000"},
                                       {-12000, "-12000"}}) {
        EXPECT_STREQ(data().ConvertMoneyString(amount), text);
    }
    for (const auto& [text, from, to, replaced] : {std::tuple{"%d of %d", "%d", "7", "7 of 7"},
                                                   {"aaa", "aa", "a", "a"},      // the search starts over each time
                                                   {"ab", "b", "bb", "abb"}}) {  // not from the start: it would not end
        std::string changed = text;
        DataMgr::SetReplaceString(changed, from, to);
        EXPECT_EQ(changed, replaced) << text;
    }

    // The lowest 64-bit value takes 20 characters with its sign, and the terminator makes 21. One
    // byte less must be refused.
    char digits[21];
    EXPECT_TRUE(DataMgr::Converti64toa(INT64_MIN, digits, 21));
    EXPECT_STREQ(digits, "-9223372036854775808");
    EXPECT_FALSE(DataMgr::Converti64toa(INT64_MIN, digits, 20));
}

TEST_F(Names, OfTheLanguageChosenByColumn) {
    data().ChangeLanguage(1, false);
    EXPECT_STREQ(data().GetLanguageSuffix(), "kr");
    EXPECT_STREQ(data().GetFontName(), "fonts/NanumGothicExtraBold.ttf");
    data().ChangeLanguage(2, false);
    EXPECT_STREQ(data().GetLanguageJapanSuffix(), "jp");
    data().ChangeLanguage(6, false);
    EXPECT_TRUE(data().m_bSystemFont);
    EXPECT_STREQ(data().GetFontName(), "Arial");
    // Column 18 falls back to English, and the system font flag set by column 6 must be cleared
    // again.
    data().ChangeLanguage(18, false);
    EXPECT_EQ(data().m_eLanguageType, LANGUAGE_ENGLISH);
    EXPECT_FALSE(data().m_bSystemFont);
    EXPECT_STREQ(data().GetLanguageJapanSuffix(), "en");
}

}  // namespace
