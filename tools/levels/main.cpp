// corvalinth-levels: makes, tunes and rates the levels in the source tree. assets/levels/README.md describes the work.

#include <algorithm>
#include <iostream>
#include <thread>

#include "Classes/core/DataMgr.h"
#include "engine/base/Log.h"
#include "tools/levels/Plan.h"
#include "tools/levels/Report.h"
#include "tools/levels/make/Generator.h"
#include "tools/levels/play/Workers.h"
#include "tools/pack/steps/LevelSources.h"

namespace {

using namespace levels;
using engine::format;
namespace fs = std::filesystem;

constexpr int kExitUsage = 2;
constexpr std::string_view kUsage =
    "usage: corvalinth-levels VERB [OPTIONS] [LEVELS]\n"
    "  generate   make and tune the levels that have no file yet; never a hand-made one\n"
    "  tune       set the moves and star scores of existing levels from the bot's plays\n"
    "  rate       measure win rates into docs/campaign/; skips levels unchanged since their last rating\n"
    "  sheet      draw the opening boards into one picture\n"
    "LEVELS are numbers and ranges, as in 7 31-60; none means all.\n"
    "  --again      generate or rate also what is already there\n"
    "  --plays N    plays of each level\n"
    "  --mode N     rate in level mode 1 or 2, and only print the result\n"
    "  --jobs N     worker processes; by default one for each core\n"
    "  --out FILE   the sheet's PNG file\n";

constexpr int kAmpleMoves = 80;
constexpr int kFewestMoves = 15;
constexpr int kNewcomersMoves = 5;  // on top of what the bot needs, in the gentle levels

const fs::path kAssets = fs::path(CORVALINTH_SOURCE_DIR) / "assets";
const fs::path kReports = fs::path(CORVALINTH_SOURCE_DIR) / "docs" / "campaign";

struct Request {
    std::vector<int> levels;
    bool again = false;
    int plays = 60;
    int mode = LEVEL_MODE_HARD;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::string out = "sheet.png";
};

std::optional<Request> parseRequest(const std::vector<std::string>& words) {
    const std::map<std::string, int Request::*> numbers = {
        {"--plays", &Request::plays}, {"--mode", &Request::mode}, {"--jobs", &Request::jobs}};
    Request request;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const bool hasValue = word + 1 != words.end();
        int first = 0, last = 0;
        if (*word == "--again") {
            request.again = true;
        } else if (*word == "--out" && hasValue) {
            request.out = *++word;
        } else if (numbers.contains(*word) && hasValue) {
            int& option = request.*numbers.at(*word);
            option = std::atoi((++word)->c_str());
        } else if (const int read = std::sscanf(word->c_str(), "%d-%d", &first, &last); read > 0) {
            const size_t before = request.levels.size();
            std::ranges::copy_if(allLevels(), std::back_inserter(request.levels),
                                 [&](int level) { return level >= first && level <= (read == 1 ? first : last); });
            if (request.levels.size() == before) return {};
        } else {
            return {};
        }
    }
    if (request.levels.empty()) request.levels = allLevels();
    if (request.plays < 1 || request.jobs < 1 || request.mode < 0 || request.mode >= kModeCount) return {};
    return request;
}

void print(int level, const std::string& answer) {
    std::cout << format("%4d  ", level) << answer << std::endl;
}

int movesNeeded(Trial& trial, int number, int plays) {
    trial.playUpTo(plays);
    const std::optional<int> needed = trial.movesFor(targetWinRate(number));
    if (!needed) throw std::runtime_error(format("the bot wins only %.0f %%", 100 * trial.winRateWith(kAmpleMoves)));
    return *needed;
}

bool exists(int level) {
    return fs::exists(pack::stageSource(kAssets, level, 0));
}

void writeHardMarks() {
    std::string table =
        "# The levels that are marked as hard. corvalinth-levels generate writes this from tools/levels/Plan.cpp.\n"
        "level, difficulty\n";
    for (const int level : allLevels()) table += isHard(level) ? format("%d, 1\n", level) : "";
    pack::writeFile(kAssets / "tables" / "btn_mission.csv", table);
}

bool generateLevels(Request request) {
    writeHardMarks();
    std::erase_if(request.levels, [&](int number) { return isHandMade(number) || (exists(number) && !request.again); });
    // Levels made in one run do not know of each other. The campaign's test names any that need to be made again.
    std::map<int, Level> others;
    for (const auto& [number, files] : pack::listLevelSources(kAssets)) others[number] = pack::readLevel(files);
    const auto task = [&](Table& table, int number) {
        const Level level = generate(table, number, others, request.plays);
        pack::saveLevel(kAssets, number, level);
        return format("%d moves. ", movesOf(level, LEVEL_MODE_HARD)) + level.front().note;
    };
    return runOnWorkers(request.levels, request.jobs, task, print);
}

bool tuneLevels(const Request& request) {
    const auto task = [&](Table& table, int number) {
        const Level level = pack::loadLevel(kAssets, number);
        Trial trial(table, number, level, kAmpleMoves);
        int needed = movesNeeded(trial, number, request.plays);
        // A level with a lesson always deals the same gems. Its moves must also do for a player who strays from the
        // bot's way through that deal, so it is tried as well under a number that has no lesson.
        if (DataMgr::s_pDataMgr->IsLevelTutorial(number)) {
            Trial freshDeals(table, kLastLevel, level, kAmpleMoves);
            needed = std::max(needed, movesNeeded(freshDeals, number, request.plays));
        }
        const int moves = std::max(needed, kFewestMoves) + (number <= kLastGentleLevel ? kNewcomersMoves : 0);
        pack::saveLevel(kAssets, number, trial.tuned(moves));
        return format("%d moves win %.0f %%", moves, 100 * trial.winRateWith(moves)) +
               (needed < kFewestMoves ? format("; too easy: %d would do", needed) : "");
    };
    return runOnWorkers(request.levels, request.jobs, task, print);
}

bool rateLevels(Request request) {
    const fs::path tableFile = kReports / "ratings.csv";
    const bool recorded = request.mode == LEVEL_MODE_HARD;
    Ratings ratings = recorded && fs::exists(tableFile) ? parseRatings(pack::readFile(tableFile)) : Ratings();
    std::erase_if(request.levels, [&](int number) {
        return !request.again && ratings.contains(number) && ratings[number].rating.plays >= request.plays &&
               ratings[number].checksum == checksumOf(pack::loadLevel(kAssets, number));
    });
    const auto task = [&](Table& table, int number) {
        const Level level = pack::loadLevel(kAssets, number);
        table.replace(number, level);
        RatedLevel rated{.rating = rate(table, number, request.plays, request.mode), .checksum = checksumOf(level)};
        rated.moves = movesOf(level, request.mode);
        return ratingsTable({{number, rated}});
    };
    const auto collect = [&](int number, const std::string& answer) {
        const auto& [moves, rating, checksum] = ratings[number] = parseRatings(answer).at(number);
        print(number,
              format("%d moves: won %d %% (planned %.0f %%), %d of %d wins with three stars", moves,
                     100 * rating.wins / rating.plays, 100 * targetWinRate(number), rating.threeStars, rating.wins));
        if (recorded) pack::writeFile(tableFile, ratingsTable(ratings));
    };
    const bool allDone = runOnWorkers(request.levels, request.jobs, task, collect);
    if (recorded) pack::writeFile(kReports / "win-rates.svg", ratingsPlot(ratings));
    return allDone;
}

bool drawSheet(const Request& request) {
    std::map<int, Level> boards;
    for (const int number : request.levels) boards[number] = pack::loadLevel(kAssets, number);
    saveContactSheet(boards, request.out);
    return true;
}

const std::map<std::string, std::function<bool(const Request&)>> kVerbs = {
    {"generate", generateLevels}, {"tune", tuneLevels}, {"rate", rateLevels}, {"sheet", drawSheet}};

}  // namespace

int main(int argc, char** argv) {
    const auto request = argc > 1 && kVerbs.contains(argv[1]) ? parseRequest({argv + 2, argv + argc}) : std::nullopt;
    if (!request) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    try {
        return kVerbs.at(argv[1])(*request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
