// The hall that every sound is played in.
#pragma once

#include "tools/pack/sound/Signal.h"

namespace pack {

// Adds echoes at the strength `amount` that die away in `seconds`; the signal grows by as much.
void addReverb(Signal& signal, double amount, double seconds);

}  // namespace pack
