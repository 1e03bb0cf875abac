// The levels that ship.
#include <gmock/gmock.h>

#include <set>

#include "Classes/core/DataMgr.h"
#include "tools/levels/Plan.h"
#include "tools/levels/make/Generator.h"
#include "tools/pack/steps/LevelSources.h"

using namespace levels;

namespace {

// Levels are dealt out by remainder, so level 35 belongs to shard 3. This makes 16 tests that can
// run side by side.
constexpr int kShards = 16;
// The hardest level is won about one time in ten, so this many losses in a row are not bad luck.
constexpr unsigned kMostAttempts = 150;

std::map<int, Level> loadCampaign() {
    std::map<int, Level> campaign;
    for (const int number : allLevels()) campaign[number] = pack::loadLevel(CORVALINTH_SOURCE_DIR "/assets", number);
    return campaign;
}

// Everything that a stage shows, in words.
std::set<std::string> featuresOf(const Stage& stage) {
    // A set, so a feature counts once per stage however many cells show it.
    std::set<std::string> features;
    for (const Cell& cell : stage.cells) {
        features.insert({"panel " + std::to_string(cell.panel), "piece " + std::to_string(cell.piece),
                         "gravity " + std::to_string(cell.gravity)});
    }
    for (const Goal& goal : stage.goals) features.insert("goal " + std::to_string(goal.kind));
    if (!stage.portals.empty()) features.insert("portals");
    if (stage.waterRows > 0) features.insert("water");
    return features;
}

class CampaignShard : public testing::TestWithParam<int> {};

TEST_P(CampaignShard, TheBotWinsEveryLevel) {
    Table table;
    for (const int number : allLevels()) {
        if (number % kShards != GetParam()) continue;
        // Seeds are tried from 0 upwards until one wins, so a rerun meets the same games. At one
        // win in ten, 150 losses in a row have a chance of about one in seven million. The loop
        // leaves the seed at kMostAttempts only if all were lost.
        unsigned seed = 0;
        while (seed < kMostAttempts && !table.play(number, {.seed = seed}).won) ++seed;
        EXPECT_LT(seed, kMostAttempts) << "level " << number;
    }
    EXPECT_THAT(engine::missingNames(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignShard, testing::Range(0, kShards));

TEST(Campaign, NoTwoLevelsShareABoardAndNeighboursDiffer) {
    const std::map<int, Level> campaign = loadCampaign();
    // Keyed by the full contents of the cells, so two boards clash only if they are equal in every
    // cell. Only first stages are compared.
    std::map<std::array<Cell, kCellCount>, int> boards;
    for (const auto& [number, level] : campaign) {
        // On a clash emplace keeps the earlier entry, which is how the message can name both
        // levels.
        const auto [first, isNew] = boards.emplace(level.front().cells, number);
        EXPECT_TRUE(isNew) << "levels " << first->second << " and " << number << " have one board";
        // The lookup comes first because at() throws for a number that is not in the campaign,
        // such as the one before the first level.
        EXPECT_FALSE(campaign.contains(number - 1) && areAlike(campaign.at(number - 1), level)) << "level " << number;
    }
}

TEST(Campaign, EveryKindOfGoalPieceAndPanelRecurs) {
    constexpr int kFewestUses = 3;
    std::map<std::string, int> uses;
    for (const auto& [number, level] : loadCampaign()) {
        // Counts levels by their number of stages, whereas the features below are counted by
        // stage.
        ++uses["stages " + std::to_string(level.size())];
        for (const Stage& stage : level) {
            for (const std::string& feature : featuresOf(stage)) ++uses[feature];
        }
    }
    // Looks up each kind by number, so one that is used nowhere is created with a count of 0 and
    // reported. The ranges rely on the order of the enums; a kind added within one must be used by
    // three stages or the test fails.
    const auto expectEach = [&](const std::string& what, int first, int last) {
        for (int kind = first; kind <= last; ++kind)
            EXPECT_GE(uses[what + " " + std::to_string(kind)], kFewestUses) << what << kind;
    };
    expectEach("panel", PANEL_BASIC, PANEL_CURTAIN);
    expectEach("piece", PIECE_RAINBOW_BOMB, PIECE_KEY);
    expectEach("piece", PIECE_AXE, PIECE_GOAL);
    expectEach("goal", GOAL_COLOR, GOAL_DOLPHIN);
    expectEach("goal", GOAL_AXE, GOAL_FLAG);
    expectEach("gravity", GRAVITY_FROM_ABOVE, GRAVITY_FROM_RIGHT);
    expectEach("stages", 1, kMaxStages);
    // The smaller of the two counts is tested, so both have to reach the minimum.
    EXPECT_GE(std::min(uses["portals"], uses["water"]), kFewestUses);
}

TEST(Campaign, TheGameMarksAsHardWhatThePlanMadeHard) {
    // Not used by name, but it must exist before the loop, which reads DataMgr::s_pDataMgr, and
    // nothing else in this test sets that up.
    const Table table;
    for (const int number : allLevels()) EXPECT_EQ(DataMgr::s_pDataMgr->IsHardLevel(number), isHard(number)) << number;
}

}  // namespace
