/*
 * Checks how the data tables are read, from the bytes of a file to the lookups that the game uses.
 * A test builds rows, encodes them with EncodeTableFile and puts the result in the overlay, where
 * the next start() finds it in place of the usual file. The file must be written before that
 * start, because the tables are read then. Tests of damage skip the manager and load a KxDataBase
 * directly.
 */
#include <cstring>

#include "Classes/core/formats/TableFile.h"
#include "tests/core/CoreFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Copies the rows as they lie in memory, padding included, so a row type must be plain data
// without pointers or strings. With braces for rows the type has to be named, as it cannot be
// deduced.
template <class Row>
std::string bytesOf(std::initializer_list<Row> rows) {
    return {reinterpret_cast<const char*>(rows.begin()), rows.size() * sizeof(Row)};
}

TEST(TableFile, TheChecksumWrapsAt65535) {
    // 257 bytes of 255 add up to 65535, which wraps to 0. The two bytes of the checksum follow the
    // data, so they start at 257.
    const std::string plain = kTableCipher.Decipher(EncodeTableFile(std::string(257, '\xFF')));
    EXPECT_EQ(plain.substr(257), std::string(2, '\0'));
}

using Tables = CoreFixture;

TEST_F(Tables, TheLaterOfTwoRowsWinsAndIdsStartAtOne) {
    // Level 7 appears twice and the later row gives 1. The rows for 0 and -1 also hold 1 but are
    // not used, so asking for them gives 0, the same as for the absent level 8.
    overlay.write("data/btn_mission.data", EncodeTableFile(bytesOf<stBtnMission>({{7, 0}, {0, 1}, {-1, 1}, {7, 1}})));
    start();
    EXPECT_EQ(data().GetBtnDifficulty(7), 1);
    for (const int level : {-1, 0, 8}) EXPECT_EQ(data().GetBtnDifficulty(level), 0) << level;
}

TEST_F(Tables, TutorialStepsAreFoundByLevelAndBoardInIdOrder) {
    // The file lists step 5 before step 2, yet level 3 begins with step 2. Level 4 has a step on
    // board 1 only, so board 0 gives null although the level counts as a tutorial.
    overlay.write("data/tutorial.data", EncodeTableFile(bytesOf<stTutorial>({{.id = 5, .level = 3, .fingerCell = 40},
                                                                             {.id = 2, .level = 3, .fingerCell = 13},
                                                                             {.id = 9, .level = 4, .stage = 1}})));
    start();
    ASSERT_NE(data().GetLevelTutorialDataStage(3, 0), nullptr);
    EXPECT_EQ(data().GetLevelTutorialDataStage(3, 0)->id, 2);
    EXPECT_EQ(data().GetLevelTutorialDataStage(3, 0)->fingerCell, 13);
    EXPECT_EQ(data().GetLevelTutorialDataStage(4, 0), nullptr);
    EXPECT_EQ(data().GetLevelTutorialDataStage(4, 1), data().GetTutorialData(9));
    EXPECT_TRUE(data().IsLevelTutorial(4));
    EXPECT_FALSE(data().IsLevelTutorial(1));
    EXPECT_EQ(data().GetTutorialData(0), nullptr);
}

TEST_F(Tables, AProductWithoutAnIdStaysOutOfTheShop) {
    // Both shop flags are set, so the id of -1 is the one reason why the product is left out.
    overlay.write("data/iap.data", EncodeTableFile(bytesOf<stIap>({{.m_iId = -1, .m_bShop = 1, .m_bShopShort = 1}})));
    startOnMap();
    EXPECT_TRUE(data().m_vecIap.empty());
}

// In the first case the two added bytes are taken as the checksum and do not match, yet both rows
// are used. In the second the checksum fits, but 13 bytes hold one whole row and part of another,
// which is dropped. One byte is too short even for a checksum.
TEST_F(Tables, DamageIsLoggedAndWholeRowsAreUsed) {
    const std::string rows = bytesOf<stBtnMission>({{1, 1}, {2, 1}});
    const struct {
        std::string file;
        std::string logged;
        size_t rowCount;
    } cases[] = {
        {kTableCipher.Encipher(rows + "??"), "test.data File Error!", 2},
        {EncodeTableFile(rows.substr(0, 13)), "test.data File Size Error!", 1},
        {"x", "test.data File Error!", 0},
    };
    start();
    for (const auto& [file, logged, rowCount] : cases) {
        overlay.write("test.data", file);
        KxDataBase table;
        // Captures just the output of init(), so messages from start() cannot satisfy the check.
        testing::internal::CaptureStderr();
        table.init("test.data", sizeof(stBtnMission));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(logged));
        EXPECT_EQ(table.GetRows<stBtnMission>().size(), rowCount);
    }
}

TEST_F(Tables, ATextWithoutAnEndDoesNotRunIntoTheNextField) {
    stShortString row{};
    // Fills every text up to its last byte, with no terminating zero. Such a text is read as
    // empty.
    std::memset(&row, 'x', sizeof row);
    row.id = 1;
    overlay.write("data/short_string.data", EncodeTableFile(bytesOf({row})));
    start();
    EXPECT_STREQ(data().GetShortString(1), "");
}

TEST_F(Tables, TheDeviceLanguageChoosesColumnFontAndSuffix) {
    const struct {
        const char* locale;
        int columnStart;
        const char* suffix;
        const char* font;
    } cases[] = {
        {"nl", 4, "en", "fonts/PoetsenOne-Regular.ttf"},
        {"ko", 68, "kr", "fonts/NanumGothicExtraBold.ttf"},
        {"zh_CN", 196, "cn", "Arial"},
        {"ru", 324, "ru", "fonts/arial.ttf"},
        {"ar", 484, "ar", "Arial"},
        {"zh_HANT", 740, "tw", "Arial"},
        {"hi", 1124, "hi", "Arial"},
    };
    // The column starts are byte positions in the row, written out so that a change to the layout
    // of stShortString fails here. A language without a column of its own, such as "nl", uses the
    // English one.
    for (const auto& [locale, columnStart, suffix, font] : cases) {
        std::string row(sizeof(stShortString), '\0');
        // Sets the lowest byte of the id, which makes it 1 on a little-endian machine. The zeros
        // left after "word" end the text.
        row[0] = 1;
        row.replace(columnStart, 4, "word");
        overlay.write("data/short_string.data", EncodeTableFile(row));
        options.language = locale;
        start();
        EXPECT_STREQ(data().GetShortString(1), "word") << locale;
        EXPECT_STREQ(data().GetShortString(0), "");
        EXPECT_STREQ(data().GetLanguageSuffix(), suffix);
        EXPECT_STREQ(data().GetFontName(), font);
        EXPECT_EQ(data().m_bSystemFont, font == std::string("Arial"));
    }
}

TEST_F(Tables, TheProductListIsInShopOrderOnAFirstRun) {
    overlay.write("data/iap.data",
                  EncodeTableFile(bytesOf<stIap>(
                      {{.m_iId = 13, .m_iOrder = 9}, {.m_iId = 14, .m_iOrder = 1}, {.m_iId = 15, .m_iOrder = 5}})));
    start();
    // The map is ordered by m_iOrder, 1, 5 and 9, and not by its keys or by the order in the file.
    EXPECT_THAT(data().m_vecIap, ElementsAre(testing::Key(14), testing::Key(15), testing::Key(13)));
}

TEST_F(Tables, TuningFilesChangeOnlyWhatTheyName) {
    overlay.write("play/coin.json", R"({"scale": [1, 2, "x"], "bezier_arr": [{"ex": 5, "cy2": -6}]})");
    overlay.write("play/spline_1.json", R"({"time": [1, 2, 3], "pt_1": [{"x": 3, "y": 4}]})");
    overlay.write("play/spline_3.json", "{broken");
    start();
    // A value of the wrong kind becomes 0, while entries that the file does not reach keep their
    // 100. A file that cannot be parsed leaves the built-in times of 2000.
    EXPECT_THAT(data().m_pBezierCoin->scale, ElementsAre(1, 2, 0, 100, 100, 100, 100, 100, 100, 100));
    EXPECT_EQ(data().m_pBezierCoin->path[0].control2, engine::Vec2(0, -6));
    EXPECT_THAT(data().m_pSpline[3]->time, ElementsAre(2000, 2000));

    data().m_pSpline[1]->delay[0] = 70;
    data().SaveSplineJson(1);
    start();
    // Saving writes the whole spline, so the times and points read earlier survive next to the
    // changed delay. The third time in the file was dropped on loading, as there is room for two.
    EXPECT_THAT(data().m_pSpline[1]->time, ElementsAre(1, 2));
    EXPECT_THAT(data().m_pSpline[1]->delay, ElementsAre(70, 0));
    EXPECT_THAT(data().m_pSpline[1]->points[1], ElementsAre(engine::Vec2(3, 4)));
}

}  // namespace
