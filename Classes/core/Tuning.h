// The records of the tuning files in play/: how coins fly, bubbles rise and fish swim. What a file does not name keeps
// its default.
#pragma once

#include <array>
#include <vector>

#include "Classes/core/formats/Json.h"
#include "engine/Engine.h"

// "play/coin.json": one entry for each flying coin.
struct stBezierCoin {
    static constexpr int kCount = 10;

    // Relative to the coin's start.
    struct Path {
        engine::Vec2 end, control1, control2;
    };

    stBezierCoin();
    void Read(const json98::Json& json);
    json98::Json Write() const;

    std::array<int, kCount> opacity;
    std::array<int, kCount> scale;  // percent
    std::array<int, kCount> delay;  // ms
    std::array<int, kCount> time;   // ms
    std::array<Path, kCount> path;
};

// A number of spline paths, each with its own look and timing.
template <int Count>
struct stSplineSet {
    static constexpr int kCount = Count;

    explicit stSplineSet(int defaultTime);
    void Read(const json98::Json& json);
    json98::Json Write() const;

    std::array<int, Count> scale;  // percent
    std::array<int, Count> delay;  // ms
    std::array<int, Count> time;   // ms
    std::array<int, Count> count;
    std::array<std::vector<engine::Vec2>, Count> points;
};

// "play/bubble.json": the four kinds of rising bubble.
struct stSplineBubble : stSplineSet<4> {
    stSplineBubble();
};

// "play/spline_%d.json": the two lanes of a school of fish.
struct stSpline : stSplineSet<2> {
    stSpline();
};
