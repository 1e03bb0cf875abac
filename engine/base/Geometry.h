// Points, sizes, rectangles, colours and transforms. Lengths are design units, with the origin at the bottom left.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180.f);
}
constexpr float toDegrees(float radians) {
    return radians * (180.f / kPi);
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    // Takes any mix of integers and floats, so that {column * 35, y} needs no cast.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance, so values reached by different arithmetic may differ.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // The zero vector has no direction and is returned as it is, which avoids dividing by a zero
    // length.
    Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
    // t is not clamped: 0 gives this point, 1 gives `to`, and values outside that range continue
    // along the same line.
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

namespace anchor {
// Fractions of a box's width and height, measured from its bottom left corner.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // The offset from a box's bottom left corner to its middle. Subtracting it from a centre gives
    // the corner, as Transform::apply does.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    // Goes through Vec2 and Size so that their templates convert any mix of number types.
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : Rect(Vec2{x, y}, Size{width, height}) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    // The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that merely touch count as intersecting, in keeping with contains.
    constexpr bool intersects(const Rect& o) const {
        return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
    }
    // Rectangles that lie apart give a zero size rather than a negative one: spans 0 to 10 and 15
    // to 20 give left 15 and width max(0, 10 - 15) = 0. Touching ones give zero as well, so use
    // intersects to tell the two cases apart.
    constexpr Rect intersection(const Rect& o) const {
        const float left = std::max(x, o.x), bottom = std::max(y, o.y);
        return {left, bottom, std::max(0.f, std::min(right(), o.right()) - left),
                std::max(0.f, std::min(top(), o.top()) - bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Bitmaps pass arrays of this struct to SDL as RGBA32 pixels, so the order of the fields and the
// size of four bytes must not change.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kYellow{255, 255, 0}, kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0}, kBlue{0, 0, 255}, kGray{166, 166, 166}, kTransparent{0, 0, 0, 0};

// Channel by channel, as a tint acts on a picture.
constexpr Color operator*(Color p, Color q) {
    // The product is computed as int, where 255 * 255 cannot overflow, and the division rounds
    // down. White leaves a colour unchanged, since 200 * 255 / 255 = 200, while 128 * 128 / 255
    // gives 64.
    auto times = [](int m, int n) { return static_cast<std::uint8_t>(m * n / 255); };
    return {times(p.r, q.r), times(p.g, q.g), times(p.b, q.b), times(p.a, q.a)};
}

constexpr Color blend(Color from, Color to, float t) {
    // Clamping keeps a t outside 0 to 1 from wrapping a channel round. The fraction is dropped, so
    // halfway from 0 to 255 is 127.
    auto mix = [t](int m, int n) { return static_cast<std::uint8_t>(std::clamp(m + (n - m) * t, 0.f, 255.f)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity. (a, b) is where the x axis's unit vector goes, (c, d) where
    // the y axis's goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns counter-clockwise, then moves.
    static Transform from(Vec2 translation, float radians = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // `inner` acts first.
    constexpr Transform operator*(const Transform& inner) const {
        // The combined translation is where this transform puts the inner one's origin. If this
        // one doubles and moves by 10 in x, and the inner one moves by 5, the result moves by 2 *
        // 5 + 10 = 20.
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The inverse of a flattened transform sends every point far outside the screen.
    Transform inverse() const;
};

}  // namespace engine
