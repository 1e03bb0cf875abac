#include "tests/fuzz/Fuzzing.h"

#include "engine/base/Log.h"
#include "tests/soak/RandomPlayer.h"

namespace fuzz {
namespace {

// These are short and have lessons, and a result adds to most of the record's numbers.
void playEarlyLevel(soak::Session& session, size_t lot) {
    constexpr int kEarlyLevels = 8, kMostMoves = 15;
    session.run("level %zu", 1 + lot % kEarlyLevels);
    for (int move = 0; move < kMostMoves && session.run("bot");) ++move;
}

}  // namespace

drive::Options optionsIn(const TempDir& folder) {
    constexpr std::int64_t kSaturday = 1768046400;  // when the weekend events are open
    engine::setLogEnabled(false);
    return {.data = folder / "data", .overlay = folder / "overlay", .now = kSaturday};
}

void lookAround(soak::Session& session, std::string_view input) {
    constexpr int kTaps = 12;
    const size_t lot = std::hash<std::string_view>()(input);
    soak::RandomPlayer player(session, lot);
    try {
        session.settle();
        if (lot % 3 == 0) playEarlyLevel(session, lot);
        for (int tap = 0; tap < kTaps; ++tap) {
            player.tapButton();
            session.run("frames 40");
        }
    } catch (soak::Ended) {
    }
}

}  // namespace fuzz
