/*
 * Turns the files of the script folders into tests, so a new script is picked up without a change
 * to the code. Scripts directly in the main folder are played once with Journey's defaults, and
 * those in weekends/ once for each odd weekend.
 */
#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

std::vector<std::filesystem::path> Scripts(const std::string& folder) {
    std::vector<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Does not go into subfolders, which keeps the weekend and language scripts out of the
        // plain suite.
        if (file.is_regular_file()) scripts.push_back(file.path());
    }
    // Directories are listed in no fixed order; sorting keeps the tests in the same order
    // everywhere.
    std::ranges::sort(scripts);
    return scripts;
}

using Script = testing::TestWithParam<std::filesystem::path>;

TEST_P(Script, Plays) {
    Journey().play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Journeys, Script, testing::ValuesIn(Scripts(JOURNEY_SCRIPTS)),
                         [](const auto& script) { return script.param.stem().string(); });

using WeekendScript = testing::TestWithParam<std::tuple<std::filesystem::path, OddWeekend>>;

TEST_P(WeekendScript, Plays) {
    const auto& [script, weekend] = GetParam();
    Journey(weekend.zone, weekend.friday).play(script);
}

INSTANTIATE_TEST_SUITE_P(Journeys, WeekendScript,
                         testing::Combine(testing::ValuesIn(Scripts(JOURNEY_SCRIPTS "/weekends")),
                                          testing::ValuesIn(kOddWeekends)),
                         [](const auto& run) {
                             // Both parts are needed for a unique name, as each script recurs with
                             // every weekend.
                             return std::get<0>(run.param).stem().string() + "_" + std::get<1>(run.param).name;
                         });

}  // namespace
