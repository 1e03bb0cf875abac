/*
 * Plays the game for a long time without a person, either at random from a seed or level by level
 * with the bot, and prints the game time that passed. Both ways write a save into the work folder
 * where one is needed, then play through a Session that records its replay there. A broken promise
 * is thrown as a Fault through either of them up to main, which names the replay and returns
 * failure.
 */
#include <iostream>
#include <optional>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "hosts/options/CommandLine.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/Saves.h"

namespace fs = std::filesystem;
using namespace soak;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerYear = 365 * 24 * 60 * 60;
constexpr int kActionsBetweenChecks = 100;
constexpr int kMostChecksPerSession = 6;
constexpr int kOneInDraws = 12;  // of the seeds
constexpr int kActionsBetweenDraws = 20;
constexpr int kMostBotMoves = 400;

// Both ends belong to the range.
struct Progress {
    int fewestCleared, mostCleared;
};
// The seed's remainder picks the entry, so any five consecutive seeds cover all of them. The first
// stands for a new player, for whom no save is written.
constexpr Progress kProgress[] = {{0, 0}, {1, 30}, {30, 300}, {300, kLastLevel}, {kLastLevel - 2, kLastLevel}};
constexpr Wealth kWealth[] = {{0, 0, 0, 0}, {300, 4'000, 1, 5}, {5'000, 500, 0, 40}, {50'000, 9'000, 9, 400}};
constexpr engine::Size kScreens[] = {{640, 1138}, {640, 960}, {720, 1600}, {768, 1024}};
// "en" stands twice and so is drawn twice as often as any other.
constexpr const char* kLanguageCodes[] = {"en", "en", "de", "ko", "ja", "ru", "th", "zh_TW"};
// POSIX rules, which need no zone database. Their sign is turned round: IST-5:30 is five and a
// half hours ahead of UTC. The third changes its clocks at 24 hours, that is, at midnight.
constexpr const char* kTimeZones[] = {"GMT0", "CET-1CEST,M3.5.0,M10.5.0/3", "<-04>4<-03>,M9.1.6/24,M4.1.6/24",
                                      "IST-5:30"};

void requireNothingMissing(const Session& session) {
    for (const std::string& name : engine::missingNames()) session.require(false, name + " is missing");
}

// What a player would miss after a restart.
std::string possessions() {
    // Reads the running game's data, so it may be called only while a Session is alive.
    const DataMgr& data = *DataMgr::s_pDataMgr;
    std::string list = engine::format("level %d, %d stars, %d coins, %d in the bank, boosters", data.m_iUnlockLevel,
                                      data.m_iTotalStar, data.GetCoin(), data.GetBankCoin());
    for (const int count : data.m_iItem) list += " " + std::to_string(count);
    for (const int count : data.m_iReadyItem) list += " " + std::to_string(count);
    return list;
}

// The seed decides the save, the device and every deed. Answers the seconds played.
double playAtRandom(unsigned seed, double seconds, const fs::path& work) {
    // Every choice below comes from this one sequence, so one more draw, or another order, changes
    // what a given seed plays from there on.
    std::mt19937 chance(seed);
    const auto anyOf = [&](const auto& list) { return list[chance() % std::size(list)]; };
    // Set before any session starts; prepareReplay also takes the zone for the replay from here.
    setenv("TZ", anyOf(kTimeZones), 1);
    tzset();
    drive::Options options{.data = work / "data", .size = anyOf(kScreens), .language = anyOf(kLanguageCodes)};
    options.draw = seed % kOneInDraws == 0;
    options.now += chance() % kSecondsPerYear;
    const auto [fewest, most] = kProgress[seed % std::size(kProgress)];
    // For seed 7 the entry is 7 % 5 = 2, {30, 300}; the remainder of 271 is 0 to 270, which gives
    // 30 to 300 levels.
    const int cleared = fewest + static_cast<int>(chance() % (most - fewest + 1));
    if (cleared > 0) writeSave(options, cleared, anyOf(kWealth));

    double played = 0;
    std::optional<std::string> owned;
    // Sessions are played to their end, so the total may exceed the seconds asked for.
    while (played < seconds) {
        Session session(options, work);
        // There is nothing to compare in the first session or after one that ended in a quit. The
        // message is built even when the check passes, hence value_or.
        session.require(!owned || owned == possessions(),
                        "a restart made " + possessions() + " of " + owned.value_or(""));
        // Forgotten before play starts, so that a quit in mid-session does not leave an outdated
        // list for the next one.
        owned.reset();
        RandomPlayer player(session, chance());
        try {
            for (int checks = 1 + chance() % kMostChecksPerSession; checks > 0; --checks) {
                for (int action = 0; action < kActionsBetweenChecks; ++action) {
                    player.act();
                    // Draws the picture and throws it away: actions 0, 20, 40, 60 and 80 of each
                    // hundred.
                    if (options.draw && action % kActionsBetweenDraws == 0) session.run("shot /dev/null");
                }
                player.checkWayBack();
            }
            // Noted while the game still runs; the next session must load exactly this. The clock
            // is carried over too, so that time goes on across the restart.
            owned = possessions();
            options.now = DataMgr::GetCurTime();
        } catch (Ended) {
            // The next session starts at the same time of day again, as after a clock set back.
        }
        requireNothingMissing(session);
        played += session.gameSeconds();
    }
    return played;
}

// The bot plays until the level's result or its offer to continue. Answers the seconds played.
double playLevels(int first, int last, const fs::path& work) {
    const drive::Options options{.data = work / "data"};
    // With the levels before it cleared, the first level is the next to play. The cap keeps the
    // save within the last level even when play starts beyond it.
    writeSave(options, std::min(first, kLastLevel) - 1);
    Session session(options, work);
    session.settle();
    for (int level = first; level <= last; ++level) {
        const std::string name = "level " + std::to_string(level);
        session.run("level %d", level);
        session.settle();
        session.require(session.isOnBareBoard(), name + " did not open");
        for (int move = 0; session.isOnBareBoard(); ++move) {
            // At the limit the left side fails first and the bot is not asked again, so a level
            // gets at most 400 moves. A bot command that fails counts as stuck as well.
            session.require(move < kMostBotMoves && session.run("bot"), name + " is stuck");
        }
        requireNothingMissing(session);
    }
    return session.gameSeconds();
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(argc, argv, "Plays at random, or plays levels, and prints the seconds of game time played.",
                           {{"--work", "DIR", "a new folder; a failure leaves its replay there (required)"},
                            {"--seed", "N", "play at random"},
                            {"--minutes", "N", "for at least this much game time (10)"},
                            {"--first", "N", "play the levels from this one"},
                            {"--last", "N", "to this one"}});
    // The two are equal when both are given and when neither is.
    if (!line.has("--work") || line.has("--seed") == line.has("--first")) {
        line.refuse("--work is required, and either --seed or --first");
    }
    const fs::path work = fs::absolute(line.text("--work"));
    // Also false when the folder is there already, which keeps old saves and replays out of this
    // run.
    if (!fs::create_directories(work)) line.refuse(work.string() + " exists already");

    engine::setLogEnabled(false);
    try {
        const int first = line.number("--first", 0);
        // Without --last only the first level is played.
        const double played = line.has("--seed") ? playAtRandom(line.number("--seed", 0),
                                                                line.number("--minutes", 10) * kSecondsPerMinute, work)
                                                 : playLevels(first, line.number("--last", first), work);
        std::cout << std::lround(played) << '\n';
    } catch (const Fault& fault) {
        std::cerr << "Fault: " << fault.what() << "\nReplay: " << (work / "replay").string() << '\n';
        return EXIT_FAILURE;
    }
}
