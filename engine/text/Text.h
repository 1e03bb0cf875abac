// Shaping, measuring and rendering of text; the backend supplies the two functions.
// "fonts/families.json" in the package maps a font's name to installed families; a real file of that name wins.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Everything that decides how a text looks. Lengths are design units.
struct TextBlock {
    struct Span {
        int first = 0, last = 0;  // letters, the last excluded
        Color color;
        bool operator==(const Span&) const = default;
    };

    std::string text;
    std::string font;
    float fontSize = 12;
    float wrapWidth = 0;  // 0: lines break only at "\n"
    float lineSpacing = 0;
    HAlign align = HAlign::Left;
    Color color;
    std::vector<Span> spans;
    Color outlineColor = kTransparent;
    float outlineWidth = 0;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset;

    bool operator==(const TextBlock&) const = default;
};

struct TextImage {
    Bitmap bitmap;
    Vec2 origin;  // the top left of the text's lines, in pixels from the bitmap's top left
};

// The size of the lines; wider than wrapWidth when a word does not fit in it.
Size measureText(const TextBlock& block);
TextImage renderText(const TextBlock& block, float pixelsPerUnit);

}  // namespace engine
