// The engine's own chance. It never touches rand(), so that effects cannot change the game that a seed gives.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Uniform in [low, high).
    float between(float low, float high) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return low + (high - low) * static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
    }

private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

// Uniform in [low, high), from the running engine's generator.
float randomBetween(float low, float high);

}  // namespace engine
