// How design units map to the window's pixels. The mapping is fixed at start-up; a host whose window changes size
// scales the finished picture.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,    // the design area is stretched to the window
    FixedWidth,  // the width is kept; the height follows the window, rounded up to a whole unit
};

class View {
public:
    View(Size pixels, float dotsPerInch) : pixels_(pixels), size_(pixels), dotsPerInch_(dotsPerInch) {}

    void setDesignResolution(Size design, ResolutionPolicy policy);
    // Picture pixels to a design unit; set before any picture is loaded.
    void setContentScale(float scale) { contentScale_ = scale; }
    float contentScale() const { return contentScale_; }

    Size pixelSize() const { return pixels_; }
    // In design units; in pixels until the design resolution is set.
    Size size() const { return size_; }
    // Pixels to a unit.
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    float dotsPerInch() const { return dotsPerInch_; }

private:
    Size pixels_;
    Size size_;
    Vec2 scale_{1, 1};
    float contentScale_ = 2;
    float dotsPerInch_;
};

}  // namespace engine
