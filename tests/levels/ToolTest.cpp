/*
 * Composes stages and sends them through JSON text, tunes a stage by trial play and rates it
 * afresh, and runs tasks on workers that may die. In the tuning test the Table carries the result:
 * Trial plays a stage and proposes a tuned one, replace stores it, and rate then plays from the
 * same Table.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tools/levels/make/Generator.h"
#include "tools/levels/play/Tuning.h"
#include "tools/levels/play/Workers.h"

using namespace levels;

namespace {

constexpr int kOrdinaryLevel = 501;

TEST(LevelTool, AStageSurvivesItsTextForm) {
    for (int number = 300; number < 400; ++number) {
        for (const Stage& stage : compose(number, {.seed = 1}).value_or(Level())) {
            EXPECT_EQ(Stage::fromJson(json98::Json::parse(stage.toText())).toJson(), stage.toJson()) << number;
        }
    }
}

TEST(LevelTool, TunedMovesGiveTheWantedWinRateOnOtherSeeds) {
    Stage stage{
        .moves = {1, 1, 1}, .goals = {{GOAL_COLOR, COLOR_RED, 30}}, .lanes = {{kPlainLanes, std::vector(9, 1)}}};
    stage.colorWeights.fill({16, 16, 16, 16, 16, 16});
    Table table;
    Trial trial(table, kOrdinaryLevel, {stage}, 40);
    trial.playUpTo(50);
    table.replace(kOrdinaryLevel, trial.tuned(trial.movesFor(0.5).value()));

    const Rating first = rate(table, kOrdinaryLevel, 50, LEVEL_MODE_HARD);
    // Half of 50 games is 25, and the slack of 12 either way allows for the luck of the draw.
    EXPECT_NEAR(first.wins, 25, 12);
    EXPECT_LT(first.threeStars, first.wins);
    EXPECT_GT(rate(table, kOrdinaryLevel, 50, LEVEL_MODE_EASY).wins, first.wins);
}

TEST(LevelTool, ATaskThatThrowsOrCrashesCostsOnlyItsOwnLevel) {
    const auto task = [](Table&, int level) {
        if (level == 2) throw std::runtime_error("no good");
        // SIGKILL cannot be caught, so the test survives this only if the task runs in a process
        // other than its own.
        if (level == 3) raise(SIGKILL);
        return std::to_string(level * 10);
    };
    std::map<int, std::string> answers;
    EXPECT_FALSE(
        runOnWorkers({1, 2, 3, 4, 5}, 2, task, [&](int level, const std::string& text) { answers[level] = text; }));
    EXPECT_EQ(answers, (std::map<int, std::string>{{1, "10"}, {4, "40"}, {5, "50"}}));
}

}  // namespace
