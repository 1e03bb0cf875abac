// Stereo sound in memory, and the measures by which its level is set.
#pragma once

#include <cstddef>
#include <vector>

namespace pack {

constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
};

// Full scale is 1.
using Signal = std::vector<Frame>;

size_t framesIn(double seconds);
float gainOf(double decibels);

float peakOf(const Signal& signal);
// The RMS of the loudest tenth of a second, with the bass discounted as the ear discounts it.
float loudnessOf(const Signal& signal);

}  // namespace pack
