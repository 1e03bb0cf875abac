// The synthesiser. An instrument is a few layers, each a sine or a band of noise with an envelope of its own.
// assets/sounds/README.md explains the fields.
#pragma once

#include <random>

#include "tools/pack/sound/Signal.h"

namespace pack {

// The standard fixes this generator's numbers, so a recipe sounds the same wherever it is packed.
using Chance = std::minstd_rand;
// Evenly between -1 and 1.
double drawSigned(Chance& chance);

// Times are in seconds, intervals in semitones, rates in hertz.
struct Layer {
    bool isNoise = false;
    double ratio = 1;
    double q = 2;
    double gain = 1;
    double attack = 0.003;
    double decay = 0;
    double release = 0;
    double bend = 0;
    double glide = 0.05;
    double vibrato = 0;
    double tremolo = 0;
    double rate = 5;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;  // seconds
    double length = 0;
    double pitch = 0;  // semitones; 69 is 440 Hz
    double slide = 0;  // semitones gained over the length
    double gain = 1;
    double pan = 0;  // -1 left to 1 right
};

// Adds the note to the signal, which grows to hold it.
void playNote(const Instrument& instrument, const Note& note, Chance& chance, Signal& signal);

}  // namespace pack
