/*
 * Runs the packing steps for tables and levels on small source folders and decodes what they
 * produce. The fixture writes a text file for each language, because a missing one stops the
 * packing. A test adds its own sources, and pack() then plans the jobs and makes them directly, so
 * errors from either stage reach the test as pack::Error.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "Classes/core/TableRows.h"
#include "Classes/core/formats/Cipher.h"
#include "Classes/core/formats/Json.h"
#include "Classes/core/formats/TableFile.h"
#include "tests/support/TempDir.h"
#include "tools/pack/steps/Steps.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kEnglish[] = "# Comment\n[short]\n1 = One\\ntwo = 2\n[long]\n7 = Seven\n[tutorial]\nswap = Swap!\n";

class DataSteps : public testing::Test {
protected:
    DataSteps() { writeLanguages(); }

    void writeLanguages() const {
        for (const stLanguage& language : kLanguages)
            assets.write("text/" + std::string(language.suffix) + ".txt", kEnglish);
    }

    std::map<std::string, std::string> pack() const {
        pack::Jobs jobs;
        pack::addTableJobs(assets.path(), jobs);
        pack::addLevelJobs(assets.path(), jobs);
        std::map<std::string, std::string> package;
        // Takes the first output of each job, which is enough for tables and levels.
        for (const pack::Job& job : jobs) package[job.outputs.at(0)] = job.make().at(0);
        return package;
    }

    // Decodes a table that must hold exactly one row. A wrong size is reported by the expectation,
    // and the copy is cut to the smaller size so that it cannot run past either buffer.
    template <class Row>
    Row onlyRowOf(const std::string& table) const {
        const TableContents contents = DecodeTableFile(pack().at("data/" + table + ".data"));
        EXPECT_TRUE(contents.checksumMatches);
        EXPECT_EQ(contents.rows.size(), sizeof(Row));
        Row row{};
        std::memcpy(&row, contents.rows.data(), std::min(sizeof row, contents.rows.size()));
        return row;
    }

    TempDir assets;
};

TEST_F(DataSteps, EachLanguageFillsItsColumn) {
    // Room differs between languages: 71 bytes fit in Russian, while 64 are refused for German
    // further down.
    const std::string longestRussian(71, 'r');
    assets.write("text/ru.txt", "[short]\n1 = " + longestRussian + "\n[long]\n7 = Семь\n[tutorial]\nswap = Меняй!");
    // The columns stand in an order of their own and are matched by name. The spaces around & are
    // dropped.
    assets.write("tables/tutorial.csv", "text, id, cells, finger_cell\nswap, 4, 30 & 31, -1");

    const auto text = onlyRowOf<stShortString>("short_string").text;
    EXPECT_EQ(text.c_str(FindLanguage(LANGUAGE_RUSSIAN)), longestRussian);
    EXPECT_STREQ(text.c_str(FindLanguage(LANGUAGE_THAI)), "One\ntwo = 2");

    const auto step = onlyRowOf<stTutorial>("tutorial");
    // Fixed byte offsets pin the layout of the row itself, which reading through a named field
    // would not.
    EXPECT_STREQ(reinterpret_cast<const char*>(&step) + 1108, "Меняй!");
    EXPECT_STREQ(reinterpret_cast<const char*>(&step) + 3568, "Swap!");
    EXPECT_EQ(step.cells.str(), "30&31");
    EXPECT_EQ(step.fingerCell, -1);
}

TEST_F(DataSteps, ListsBecomeCountsAndArrays) {
    // The list 1&6 gives a count of 2, and the lone 3 counts as a list of 1.
    assets.write("tables/season_2.csv", "rank, p_kind, p_amount, f_kind, f_amount\n3, 1&6, 500&1, 3, 2");
    assets.write("tables/event_level.csv", "id, title, levels, rewards\n1, 1, 1&2&3&4&5&6, 5&4&3&2&1");
    const auto rank = onlyRowOf<stSeason>("season_2");
    EXPECT_EQ(std::pair(rank.p_count, rank.f_count), std::pair(2, 1));
    const auto chain = onlyRowOf<stEventLevel>("event_level");
    EXPECT_THAT(chain.reward, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(DataSteps, LevelsAreEncipheredWithEveryCellArray) {
    assets.write("levels/0001-0100/12.json", R"({"version": 4, "moves": [20, 22, 25], "starscore": [1, 2, 3],
        "prob": {"hard": [1, 1, 1], "normal": [1, 1, 1], "easy": [1, 1, 1]}, "spawn": {"_default": [1]},
        "mission": [{"type": 0, "image": 3, "count": 20}]})");
    const json98::Json level = json98::Json::parse(kJsonCipher.Decipher(pack().at("level/12.lv")));
    EXPECT_EQ(level["moves"].dump(), "[20,22,25]");
    // The source has no board, so all seven arrays are filled in; pieces gets 81 cells of value 2.
    EXPECT_EQ(level["board"].object_items().size(), 7u);
    EXPECT_EQ(level["board"]["pieces"], json98::Json(json98::Json::array(81, 2)));
}

TEST_F(DataSteps, ABadSourceIsRefusedWithItsPlace) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"text/de.txt", "[short]\n1 = Eins\n[tutorial]\nswap = Tausch!", "de [long] 7 is missing"},
        {"text/de.txt", kEnglish + std::string("more = Mehr"), "de.txt:8: de [tutorial] more does not exist"},
        {"text/de.txt", kEnglish + std::string("swap = Tausch"), "de.txt:8: swap is given twice"},
        {"text/de.txt", "[short]\n1 = " + std::string(64, 'x') + "\n[long]\n7 = x\n[tutorial]\nswap = x",
         "de.txt:2: de [short] 1 is too long"},
        {"tables/iap.csv", "id, title\n1, 2", "iap.csv:2: title: there is no text \"2\""},
        {"tables/iap.csv", "id, coins\n1, 2", "no column \"coins\""},
        {"tables/iap.csv", "id, coin\n1, 2x", "\"2x\" is not an integer"},
        {"tables/iap.csv", "id\n1\n\n1", "iap.csv:4: needs an id of its own"},
        {"tables/iap.csv", "id, image\n1, " + std::string(32, 'x'), "image is longer than 31 bytes"},
        {"tables/season.csv", "rank, p_kind, p_amount\n1, 1&2, 5", "lists differ in length"},
        {"tables/prices.csv", "id\n1", "no such table"},
        {"levels/1.json", "{\n\"a\": 01}", "1.json:2: leading 0s"},
        {"levels/1.json", R"({"board": {"panels": [0, 0]}})", "\"panels\" needs 81 entries"},
        {"levels/7.json", R"({"version": 3})", "level 7: \"version\" must be above 3"},
        {"levels/7_1.json", "{}", "7_1.json: is out of sequence"},
    };
    for (const auto& [file, text, message] : cases) {
        assets.write(file, text);
        EXPECT_THAT([&] { pack(); }, testing::ThrowsMessage<pack::Error>(HasSubstr(message))) << text;
        // Each case has to start from sound sources, or the fault of an earlier one would be
        // reported instead. Removing de.txt alone would leave a language missing, so the texts are
        // written again.
        std::filesystem::remove(assets / file);
        writeLanguages();
    }

    std::filesystem::remove(assets / "text/th.txt");
    EXPECT_THAT([&] { pack(); }, testing::ThrowsMessage<pack::Error>(HasSubstr("th.txt")));
}

}  // namespace
