#include "tools/pack/sound/Recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/pack/sound/Reverb.h"

namespace pack {
namespace {

// An effect ends where it has fallen this far below its peak, which frees its mixer channel early.
constexpr double kInaudibleDecibels = -50;
constexpr double kFadeOutSeconds = 0.05;
// Silence before an effect, in which the codec's pre-echo can begin at zero.
constexpr double kLeadInSeconds = 0.004;
// The codec takes a loop's ends for steps from silence and ticks at them. A dip this short hides under the downbeat.
constexpr double kSeamSeconds = 0.002;

// Given a reverse iterator, it fades out.
template <class Iterator>
void fadeIn(Iterator frame, size_t length) {
    for (size_t i = 0; i < length; ++i, ++frame) *frame = *frame * (static_cast<float>(i) / static_cast<float>(length));
}

// What rings past the end of the loop is heard over its beginning.
void wrapAround(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
    const size_t seam = std::min(framesIn(kSeamSeconds), length);
    fadeIn(signal.begin(), seam);
    fadeIn(signal.rbegin(), seam);
}

void trimEnds(Signal& signal) {
    const float inaudible = peakOf(signal) * gainOf(kInaudibleDecibels);
    while (std::max(std::abs(signal.back().left), std::abs(signal.back().right)) < inaudible) signal.pop_back();
    fadeIn(signal.rbegin(), std::min(framesIn(kFadeOutSeconds), signal.size() / 2));
    signal.insert(signal.begin(), framesIn(kLeadInSeconds), Frame());
}

void setLoudness(Signal& signal, double decibels) {
    const float gain = gainOf(decibels) / loudnessOf(signal);
    for (Frame& frame : signal) frame = frame * gain;
    if (const float excess = peakOf(signal) / kHighestPeak; excess > 1) {
        const auto loudest = static_cast<int>(std::floor(decibels - 20 * std::log10(excess)));
        throw std::invalid_argument("peaks too high: its loudness can be " + std::to_string(loudest) + " at most");
    }
}

}  // namespace

Signal render(const Recipe& recipe) {
    Signal signal;
    Chance chance;
    for (const Part& part : recipe.parts) {
        for (const Note& note : part.notes) playNote(part.instrument, note, chance, signal);
    }
    if (peakOf(signal) == 0) throw std::invalid_argument("is silent");

    addReverb(signal, recipe.reverb, recipe.hallSeconds);
    if (recipe.loopSeconds > 0) {
        wrapAround(signal, framesIn(recipe.loopSeconds));
    } else {
        trimEnds(signal);
    }
    setLoudness(signal, recipe.loudness);
    return signal;
}

}  // namespace pack
