/*
 * Places pictures on one shared page and draws them there. The constructor fixes the page size and
 * the frame positions from the pictures' sizes alone, so fingerprint() and render() only walk the
 * finished frames. A frame's position is that of the picture's own top left pixel, inside its
 * border.
 */
#include "tools/pack/art/Atlas.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pack {
namespace {

// Around each frame its edge pixels are repeated, so that filtering never reaches a neighbour.
constexpr int kBorder = 2;

void paste(const Image& image, Image& page, int left, int top) {
    for (int y = -kBorder; y < image.height + kBorder; ++y) {
        for (int x = -kBorder; x < image.width + kBorder; ++x) {
            // Coordinates outside the image are clamped to its nearest edge pixel: x = -2 copies
            // column 0.
            const uint8_t* from = image.pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            std::copy_n(from, Image::kChannels, page.pixel(left + x, top + y));
        }
    }
}

}  // namespace

// Shelves, tallest pictures first, on a roughly square page.
Atlas::Atlas(std::vector<Picture> pictures) {
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::height);
    std::set<std::string> names;
    double area = 0;
    for (const Picture& picture : pictures) {
        if (!names.insert(picture.name).second) throw Error(picture.place, "a second picture named " + picture.name);
        area += (picture.width + 2 * kBorder) * (picture.height + 2 * kBorder);
        width_ = std::max(width_, picture.width + 2 * kBorder);
    }
    // The widest cell sets the least width, so a picture always fits on an empty shelf. Two 10 by
    // 10 pictures need 14 by 14 cells, an area of 392 and thus a width of 20: the second starts a
    // shelf at 14, with its frame at 2, 16.
    width_ = std::max(width_, static_cast<int>(std::ceil(std::sqrt(area))));

    int x = 0;
    int shelf = 0;
    for (Picture& picture : pictures) {
        const int cellWidth = picture.width + 2 * kBorder;
        if (x + cellWidth > width_) {
            x = 0;
            shelf = height_;
        }
        height_ = std::max(height_, shelf + picture.height + 2 * kBorder);
        frames_.push_back({std::move(picture), x + kBorder, shelf + kBorder});
        x += cellWidth;
    }
}

std::string Atlas::fingerprint() const {
    std::string text;
    for (const Frame& frame : frames_) text += frame.picture.name + frame.picture.svg;
    return text;
}

Image Atlas::render() const {
    Image page(width_, height_);
    for (const Frame& frame : frames_) paste(frame.picture.render(), page, frame.x, frame.y);
    return page;
}

}  // namespace pack
