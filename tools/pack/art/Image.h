// Pixels in memory, and their encoding as a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct Image {
    static constexpr int kChannels = 4;

    Image(int width, int height) : width(width), height(height), bytes(size_t{kChannels} * width * height) {}

    uint8_t* pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }

    std::string toPng() const;
    // Drops the alpha channel.
    std::string toJpeg() const;

    int width;
    int height;
    std::vector<uint8_t> bytes;  // red, green, blue and straight alpha; the top row first
};

}  // namespace pack
