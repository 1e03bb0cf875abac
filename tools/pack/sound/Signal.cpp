/*
 * Converts seconds to frames and decibels to linear gain, and measures a signal by its highest
 * sample or by the loudest stretch of a sliding window; an empty signal measures 0.
 */
#include "tools/pack/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kBassHertz = 150;

}  // namespace

size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float gainOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const Frame& frame : signal) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

float loudnessOf(const Signal& signal) {
    constexpr double kBassRate = 2 * std::numbers::pi * kBassHertz / kSampleRate;
    std::vector<double> window(framesIn(kLoudnessWindowSeconds));
    double bass = 0;
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double heard = (signal[i].left + signal[i].right) / 2 - bass;
        bass += kBassRate * heard;
        // This slot holds the square from 4410 frames ago, or 0 at first, so swapping it keeps
        // `energy` the sum of the window.
        double& oldest = window[i % window.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        loudest = std::max(loudest, energy);
    }
    // A signal shorter than the window is still divided by all 4410 frames, so a brief click
    // measures quiet.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window.size())));
}

}  // namespace pack
