// Reads a line of music such as "C5 - E5+G5 . | A4>A5", which assets/sounds/README.md explains.
#pragma once

#include <string_view>

#include "tools/pack/sound/Instrument.h"

namespace pack {

struct Phrase {
    // Their starts and lengths count steps.
    std::vector<Note> notes;
    int steps = 0;
};

// Throws std::invalid_argument for a word that is no note, and for bars of unequal length.
Phrase parsePhrase(std::string_view text);

}  // namespace pack
