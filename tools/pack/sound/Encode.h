// Compresses a signal into the bytes of a sound file. Failures throw std::runtime_error.
#pragma once

#include <string>

#include "tools/pack/sound/Signal.h"

namespace pack {

std::string encodeOgg(const Signal& signal);
// The first frame tells how much the encoder added at both ends, so a player can loop the file without a gap.
std::string encodeMp3(const Signal& signal);

}  // namespace pack
