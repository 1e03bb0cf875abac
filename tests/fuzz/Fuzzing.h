// What the fuzzers share. Each input gets a game of its own, so that a finding replays from its file alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/soak/Session.h"
#include "tests/support/TempDir.h"

namespace fuzz {

inline std::string textOf(const uint8_t* bytes, size_t size) {
    return {bytes, bytes + size};
}

// Keeps the game's log out of the fuzzer's, and puts its folders "data" and "overlay" below this one.
drive::Options optionsIn(const TempDir& folder);

// Perhaps a level, and a random walk through the screens: the same for the same input. Odd data may make an odd game,
// so only a crash or a map that never takes input is a finding.
void lookAround(soak::Session& session, std::string_view input);

// For LLVMFuzzerCustomMutator. Random bytes are seldom JSON, so this mostly changes values and keeps the syntax.
size_t mutateJson(uint8_t* bytes, size_t size, size_t maxSize, unsigned seed);

}  // namespace fuzz
