// Sums of amounts that came from a file or from the cloud, and so may lie anywhere in an int's range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Adds to `total`, stopping at the ends of its range instead of wrapping round.
constexpr void AddSaturated(int& total, int amount) {
    using Limits = std::numeric_limits<int>;
    total = static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, Limits::min(), Limits::max()));
}
