/*
 * Converts times between 64-bit integers and decimal text, bounding them only on reading.
 */
#include "Classes/core/RecordTime.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/core/DataMgr.h"

int64_t ReadRecordTime(const json98::Json& text) {
    constexpr int64_t kLimit = int64_t{1} << 48;
    // strtoll saturates on overflow, so a 30-digit text ends at 2^48 and not at a wrapped value.
    return std::clamp<int64_t>(std::strtoll(text.string_value().c_str(), nullptr, 10), -kLimit, kLimit);
}

json98::Json WriteRecordTime(int64_t time) {
    char digits[64];
    DataMgr::Converti64toa(time, digits, sizeof digits);
    return digits;
}
