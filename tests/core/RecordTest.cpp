/*
 * Follows the player's record from memory to file and back, including old, damaged and cloud
 * copies. A test changes data() or puts a file in place, calls start() to load it, and compares
 * current(), built from memory, with savedRecord(), taken from the file. Writing goes on in the
 * background, so finishSaves() has to come before a look at the file unless a restart lies
 * between. Calling start() again within a test acts as a restart of the game.
 */
#include "Classes/meta/services/GpgManager.h"
#include "tests/core/CoreFixture.h"

using json98::Json;
using testing::ElementsAre;

namespace {

class Record : public CoreFixture {
protected:
    static Json current() {
        Json json;
        data().GetSaveDataJsonString(json);
        return json;
    }
};

TEST_F(Record, SurvivesARestartWhole) {
    start();
    data().ClearLevel(1, 4200, 2, 3, false);
    data().AddCoin(1234);
    data().AddBankCoin(77);
    data().AddSeasonItem(SEASON_ITEM_COIN_AND_BANK, 6, 0);
    data().AddSeasonItem(SEASON_ITEM_BOMB, 1, 30);
    data().AddSeasonItem(SEASON_ITEM_HAMMER, 3, 0);
    data().m_bRate = true;
    data().AddLevelFailCount(2);
    // The whole record is compared as one text, which works because the members are written in a
    // fixed order. The checks below then show that the values were really there: 1234 coins and
    // the 6 from the season item make 1240, and 30 minutes end 1800 seconds after now.
    const std::string before = current().dump();

    start();
    EXPECT_EQ(current().dump(), before);
    EXPECT_EQ(data().GetCoin(), 1240);
    EXPECT_EQ(data().m_iTotalStar, 2);
    EXPECT_EQ(savedRecord()["time_ready"][1]["end"].string_value(), std::to_string(options.now + 1800));
}

// Without a version the amount under "gold" counts, and with version 2 the one under "coin". Lists
// are brought to three entries: a fourth is dropped, missing ones are filled with zeros, and -2
// becomes 0. The unlocked level is held between 1 and 1381 and the stars at 3 or less. Of two
// entries for the same level the first stays.
TEST_F(Record, OldAndOddFilesLoadSoundly) {
    const struct {
        std::string members;
        const char* path;
        const char* loaded;
    } cases[] = {
        {R"("gold": {"ori": 250}, "coin": {"ori": 9})", "coin/ori", "250"},
        {R"("version": 2, "gold": {"ori": 250}, "coin": {"ori": 9, "enc": 1})", "coin/ori", "9"},
        {R"("version": 3)", "install_version", "70"},
        {R"("install_version": true)", "install_version", "71"},
        {R"("install_version": null)", "install_version", "71"},
        {R"("item": [3, -2, 5, 8])", "item", "[3,0,5]"},
        {R"("ready": [3])", "ready", "[3,0,0]"},
        {R"("time_ready": [{"start": "x", "end": "5000000000"}, {}, {}, {"end": "1"}])", "time_ready",
         R"([{"end":"5000000000","start":"0"},{"end":"0","start":"0"},{"end":"0","start":"0"}])"},
        {R"("level_state": {"unlock": 99999, "play": 9003})", "level_state", R"({"play":9003,"unlock":1381})"},
        {R"("level_state": {"unlock": -4, "play": "x"})", "level_state", R"({"play":1,"unlock":1})"},
        {R"("level": [{"id": 1, "star": 9}, {"id": 1, "star": 1}])", "level",
         R"([{"clear":0,"fail":0,"id":1,"play":0,"score":0,"star":3}])"},
    };
    for (const auto& [members, path, loaded] : cases) {
        // The running game is ended before the file is replaced, so that the next start reads this
        // text and not a record of the previous case.
        game.reset();
        writeRecord(R"({"level_state": {}, )" + members + "}");
        start();
        EXPECT_EQ(current().JsonAtPath(path).dump(), loaded) << members;
    }
    // The last case is still loaded: its repeated level adds its stars once, giving 3 and not 4.
    EXPECT_EQ(data().m_iTotalStar, 3);
}

TEST_F(Record, ADamagedFileIsKeptAndTheNextStartWorks) {
    folder.write("data.jenc", "rubbish");
    startOnMap();
    // The damaged file is moved aside under a new name. Later ones get a number, so an earlier
    // copy is not overwritten.
    EXPECT_EQ(folder.read("data.jenc.damaged"), "rubbish");
    EXPECT_EQ(current()["season"]["season"].int_value(), 0) << "the first-run set-up is skipped";

    startOnMap();
    EXPECT_EQ(current()["season"]["season"].int_value(), 1);

    game.reset();
    folder.write("data.jenc", "worse");
    start();
    EXPECT_EQ(folder.read("data.jenc.damaged"), "rubbish");
    EXPECT_EQ(folder.read("data.jenc.damaged2"), "worse");

    game.reset();
    folder.write("data.jenc", "");
    start();
    EXPECT_TRUE(std::filesystem::exists(folder / "data.jenc.damaged3")) << "one that gives no bytes is kept too";
}

TEST_F(Record, ALoadThatTheManagersAnswerWithSavesWritesOnceAndComplete) {
    start();
    data().SaveDataJsonFile_Thread();
    // The clock moves between the two starts, so that loading itself causes changes that ask for
    // saves.
    options.now += 40 * 86400;  // a new day and a new season
    start();

    // No frame has run, so this is the one write that the load started.
    EXPECT_FALSE(data().m_bSaveIdle);
    // Not idle and nothing pending means that one write is under way and no second one waits. The
    // file must then equal the record as it stood after loading, so the write cannot have begun
    // with a half-loaded state.
    EXPECT_FALSE(data().m_bSavePending);
    const std::string loaded = current().dump();
    finishSaves();
    EXPECT_EQ(savedRecord().dump(), loaded);
}

TEST_F(Record, SavesDuringAWriteBecomeOneMoreWrite) {
    start();
    finishSaves();
    for (int i = 0; i < 4; ++i) {
        data().AddCoin(10);
        data().SaveDataJsonFile_Thread();
        // The first call starts a write; the later ones only mark that another is needed, so the
        // count stays at 1. The final write carries all four additions, 4 * 10 = 40.
        EXPECT_EQ(KxDataSaveLoadEncrypt::sGetDataSaveLoadFCloseCount(), 1);
    }
    finishSaves();
    EXPECT_EQ(savedRecord()["coin"]["ori"].int_value(), 40);
}

TEST_F(Record, ACloudCopyReplacesProgressButNotWhatBelongsToTheInstallation) {
    writeRecord(
        R"({"level_state": {"unlock": 3}, "rate": true, "purchase_count": 5, "level": [{"id": 2, "star": 3}]})");
    // The map has to be open because the scene applies the copy. Its progress replaces the local
    // one even where it is lower, unlock 2 instead of 3, while the rating and the 5 purchases
    // stay.
    startOnMap();
    GpgManager::s_pJsonData = std::make_unique<Json>(Json::parse(
        R"({"version": 3, "level_state": {"unlock": 2}, "rate": false, "purchase_count": 2, "coin": {"ori": 8},
            "level": [{"id": 1, "star": 1}]})"));
    scene().ApplyLoadCloud();
    ASSERT_TRUE(game->settle());
    finishSaves();

    // Applying a valid copy uses it up.
    EXPECT_FALSE(GpgManager::s_pJsonData);
    EXPECT_THAT(data().m_mapLevelStore, ElementsAre(testing::Key(1)));
    EXPECT_EQ(data().m_iTotalStar, 1);
    EXPECT_EQ(scene().m_iShowCoin, 8);
    const Json saved = savedRecord();
    EXPECT_EQ(saved["level_state"]["unlock"].int_value(), 2);
    EXPECT_TRUE(saved["rate"].bool_value());
    EXPECT_EQ(saved["purchase_count"].int_value(), 5);
}

TEST_F(Record, AnInvalidCloudCopyChangesNothing) {
    startOnMap();
    data().AddCoin(5);
    // A null level_state makes the copy invalid, so its 8 coins are not taken and the pointer
    // keeps it. The flag for a scene change is set all the same.
    GpgManager::s_pJsonData = std::make_unique<Json>(Json::parse(R"({"level_state": null, "gold": {"ori": 8}})"));
    scene().ApplyLoadCloud();
    EXPECT_TRUE(KxScene::s_bChangeScene);
    EXPECT_TRUE(GpgManager::s_pJsonData);
    EXPECT_EQ(data().GetCoin(), 5);
}

}  // namespace
