// Times in the player record: seconds since the epoch as decimal text, because a JSON number cannot hold 64 bits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/core/formats/Json.h"

// 0 for anything but a number's text. A damaged time is cut down to where arithmetic on it cannot overflow.
inline int64_t ReadRecordTime(const json98::Json& text) {
    constexpr int64_t kLimit = int64_t{1} << 48;
    return std::clamp<int64_t>(std::strtoll(text.string_value().c_str(), nullptr, 10), -kLimit, kLimit);
}

inline json98::Json WriteRecordTime(int64_t time) {
    return std::to_string(time);
}
