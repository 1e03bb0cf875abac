#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

std::vector<std::filesystem::path> Scripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(JOURNEY_SCRIPTS)) scripts.push_back(file.path());
    std::ranges::sort(scripts);
    return scripts;
}

using Script = testing::TestWithParam<std::filesystem::path>;

TEST_P(Script, Plays) {
    Journey().play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Journeys, Script, testing::ValuesIn(Scripts()),
                         [](const auto& script) { return script.param.stem().string(); });

}  // namespace
