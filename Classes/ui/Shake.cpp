/*
 * Moves a node along a random path through two-dimensional noise and applies the result as an
 * additional transform. Each start picks a new seed; update then walks the noise from there, reads
 * one value for each axis and scales both by the magnitude and a damping factor. The noise itself
 * is a pure function over fixed tables, so the path depends only on seed, speed and progress.
 */
#include "Classes/ui/Shake.h"

#include <numbers>

namespace {

constexpr float kSeedRange = 1000;
constexpr float kAxisDistance = 1000;  // So far apart in the noise that the two axes move independently.

// The permutation of improved gradient noise.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// A cast truncates toward zero, so negative values need one less: -2.3 is cut to -2 and gives -3.
int FastFloor(float value) {
    return value > 0 ? static_cast<int>(value) : static_cast<int>(value) - 1;
}

// What a corner of the grid, whose gradient is `gradient`, adds to the noise at `offset` from it.
float CornerShare(int gradient, engine::Vec2 offset) {
    const float falloff = 0.5f - offset.x * offset.x - offset.y * offset.y;
    // Beyond a distance of about 0.707 the corner has no effect. The cut must come before the
    // fourth power, which would turn a negative falloff positive.
    if (falloff < 0) return 0;
    const engine::Vec2 edge = Shake::grad3[gradient];
    return falloff * falloff * falloff * falloff * (edge.x * offset.x + edge.y * offset.y);
}

}  // namespace

// The largest index used by noise is 255 + 1 + 255 = 511, which just fits the doubled table.
const std::array<std::uint8_t, 512> Shake::perm = [] {
    std::array<std::uint8_t, 512> twice{};
    for (size_t i = 0; i < twice.size(); ++i) twice[i] = kPermutation[i % std::size(kPermutation)];
    return twice;
}();

const engine::Vec2 Shake::grad3[12] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0},
                                       {1, 0}, {-1, 0}, {0, 1},  {0, -1},  {0, 1}, {0, -1}};

const float Shake::F2 = (std::numbers::sqrt3_v<float> - 1) / 2;
const float Shake::G2 = (3 - std::numbers::sqrt3_v<float>) / 6;

Shake* Shake::create(float duration, float speed, float magnitude) {
    return engine::create<Shake>(duration, speed, magnitude);
}

void Shake::initWithDuration(float duration, float speed, float magnitude) {
    setDuration(duration);
    m_fSpeed = speed;
    m_fMagnitude = magnitude;
}

void Shake::onStart() {
    m_fSeed = engine::randomBetween(-kSeedRange, kSeedRange);
}

void Shake::update(float t) {
    if (t >= 1) {
        // Ends the shake with no offset left; onStop does the same for one that is cut short.
        target()->clearAdditionalTransform();
        return;
    }
    // Full strength up to t = 0.5, then a straight fall: 0.5 at t = 0.75 and 0 at the end.
    const float damping = std::min(1.f, 2 - 2 * t);
    const float u = m_fSeed + m_fSpeed * t;
    const float v = u + kAxisDistance;
    const engine::Vec2 offset = engine::Vec2{noise(u, v), noise(v, u)} * (damping * m_fMagnitude);
    target()->setAdditionalTransform(engine::Transform::from(offset));
}

// Skews the point to find its grid cell, then adds up the shares of the three corners of the
// triangle it lies in. For (0.5, 0.2) the cell is (0, 0) and x exceeds y, so the middle corner is
// the right one, at an offset of about (-0.29, 0.41).
float Shake::noise(float x, float y) {
    constexpr int kGradients = std::size(grad3);
    constexpr float kToUnitRange = 70;
    const float skew = (x + y) * F2;
    const int i = FastFloor(x + skew);
    const int j = FastFloor(y + skew);
    const float unskew = (i + j) * G2;
    const engine::Vec2 first{x - (i - unskew), y - (j - unskew)};
    // The middle corner is to the right in the cell's lower triangle, and above in its upper one.
    const int right = first.x > first.y ? 1 : 0;
    const int up = 1 - right;
    // The mask keeps negative cells in range too, -1 becoming 255, and makes the pattern of
    // gradients repeat every 256 cells.
    const int ii = i & 255;
    const int jj = j & 255;
    return kToUnitRange *
           (CornerShare(perm[ii + perm[jj]] % kGradients, first) +
            CornerShare(perm[ii + right + perm[jj + up]] % kGradients, first + engine::Vec2{G2 - right, G2 - up}) +
            CornerShare(perm[ii + 1 + perm[jj + 1]] % kGradients, first + engine::Vec2{2 * G2 - 1, 2 * G2 - 1}));
}
