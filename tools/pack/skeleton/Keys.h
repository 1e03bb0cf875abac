// The short notation for the keys of one timeline: "0, 20, 0" or "0: 1 1 out, .3: 1.2 .8". See
// assets/skeletons/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/core/formats/Json.h"

namespace pack {

struct Key {
    double time = 0;
    std::string value;
    json98::Json curve;  // towards the next key, as the engine reads it; null is an even pace
};

// The last key is always at `seconds`, which is how the engine knows an animation's length.
// Faults throw std::invalid_argument.
std::vector<Key> parseKeys(std::string_view text, double seconds);

}  // namespace pack
