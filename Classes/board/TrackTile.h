// How the picture of a belt or road cell is laid. Both come as a straight piece that enters on the left, and as a
// corner from the left to the bottom.
#pragma once

#include "Classes/board/BoardTypes.h"

struct TrackTile {
    bool straight = false;
    bool mirrored = false;  // flipped vertically: a corner that bends the other way
    float degrees = 0.f;
};

constexpr TrackTile TileOf(const PANEL_INFO& track) {
    constexpr int kSideCount = 4;
    constexpr float kDegreesPerSide = -90.f;  // the sides are numbered counter-clockwise
    const int sidesOn = (track.out_d % kSideCount - track.in_d % kSideCount + kSideCount) % kSideCount;
    const bool straight = sidesOn == kSideCount / 2;
    return {straight, !straight && sidesOn != 1, kDegreesPerSide * static_cast<float>(track.in_d)};
}
