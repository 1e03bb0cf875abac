#include "tests/fuzz/Fuzzing.h"

#include "engine/base/Log.h"
#include "tests/soak/RandomPlayer.h"

namespace fuzz {

drive::Options optionsIn(const TempDir& folder) {
    constexpr std::int64_t kSaturday = 1768046400;  // when the weekend events are open
    engine::setLogEnabled(false);
    return {.data = folder / "data", .overlay = folder / "overlay", .now = kSaturday};
}

void lookAround(soak::Session& session, std::string_view input) {
    constexpr int kTaps = 12;
    soak::RandomPlayer player(session, std::hash<std::string_view>()(input));
    try {
        session.settle();
        for (int tap = 0; tap < kTaps; ++tap) {
            player.tapButton();
            session.run("frames 40");
        }
    } catch (soak::Ended) {
    }
}

}  // namespace fuzz
