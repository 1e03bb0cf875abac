/*
 * Holds the functions that expressions call by name, in a table of name, argument count and code.
 * callFunction finds the entry and checks the count before the call, which is why the functions
 * index their arguments unchecked. Arguments and results are texts: numbers pass through toNumber
 * and toText, while colours are split into four channels, changed and written back. Results follow
 * from the arguments alone, except that textwidth also depends on the fonts Pango finds.
 */
#include "tools/pack/markup/Functions.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "tools/pack/markup/Expression.h"

namespace pack {
namespace {

using Arguments = const std::vector<std::string>&;
using Channels = std::array<double, 4>;  // red, green, blue, alpha: 0 to 255

// Expressions give angles in degrees, so sin and cos multiply by this, and atan2 divides by it.
constexpr double kDegree = std::numbers::pi / 180;

Channels toChannels(const std::string& colour) {
    const bool isHex = colour.starts_with('#') && colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos;
    // For an empty text this wraps around to a huge number, but isHex is false then and the test
    // below throws.
    const size_t digits = colour.size() - 1;
    if (!isHex || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        throw std::invalid_argument("'" + colour + "' is not a colour");
    }
    // Up to four digits mean one digit per channel, which 0x11 doubles: #f80 gives 255, 136 and 0,
    // the same as #ff8800. Without digits for alpha the channel keeps its 255.
    const size_t width = digits > 4 ? 2 : 1;
    Channels channels{0, 0, 0, 255};
    for (size_t i = 0; i < digits / width; ++i) {
        channels[i] = std::stoi(colour.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 0x11 : 1);
    }
    return channels;
}

// Rounding and clamping happen only here, so channels may leave their range on the way. Alpha is
// always written: a colour that came in as #fff goes out as #ffffffff, and == sees two different
// texts.
std::string toColour(const Channels& channels) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string colour = "#";
    for (const double channel : channels) {
        const long byte = std::clamp(std::lround(channel), 0L, 255L);
        colour += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return colour;
}

std::string mix(const std::string& from, const std::string& to, const std::string& share) {
    Channels channels = toChannels(from);
    const Channels target = toChannels(to);
    // With #000, #fff and 0.25 a colour channel becomes 63.75, rounds to 64 and is written as 40.
    // Alpha is mixed as well, so lighten and darken, whose targets are opaque, also make a
    // translucent colour more opaque.
    for (size_t i = 0; i < channels.size(); ++i) channels[i] = std::lerp(channels[i], target[i], toNumber(share));
    return toColour(channels);
}

std::string withAlpha(Arguments a) {
    Channels channels = toChannels(a[0]);
    // Replaces the old alpha and does not scale it: 0.5 gives 127.5, written as 80.
    channels.back() = 255 * toNumber(a[1]);
    return toColour(channels);
}

// A number between two bounds that depends on the seed alone, so that a picture is the same in every build.
std::string scatter(Arguments a) {
    // The bounds are hashed along with the seed, as texts. The same seed with other bounds
    // therefore gives an unrelated position between them, not the old one rescaled. The arithmetic
    // relies on unsigned 32-bit wrap-around.
    uint32_t bits = 0x811c9dc5;
    for (const unsigned char c : a[0] + " " + a[1] + " " + a[2]) bits = (bits ^ c) * 0x01000193;
    bits = (bits ^ bits >> 16) * 0x85ebca6b;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35;
    // Dividing by 2 to the power of 32 gives a share from 0 up to but not including 1.
    return toText(std::lerp(toNumber(a[1]), toNumber(a[2]), (bits ^ bits >> 16) / 0x1p32));
}

std::string item(Arguments a) {
    const std::vector<std::string> words = splitList(a[0]);
    if (words.empty()) throw std::invalid_argument("the list is empty");
    const long count = std::ssize(words);
    // The index wraps in both directions. In C++ % keeps the sign of its left side, hence the
    // added count: with three words, -1 gives (-1 + 3) % 3 = 2, the last word, and 3 gives 0.
    return words[(std::lround(toNumber(a[1])) % count + count) % count];
}

// The width of an extra-bold text at font size 1.
std::string textWidth(Arguments a) {
    constexpr int kSize = 100 * PANGO_SCALE;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, a[1].c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_ULTRABOLD);
    // An absolute size keeps the resolution of the context out of the result.
    pango_font_description_set_absolute_size(font, kSize);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, a[0].c_str(), -1);
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    // The layout has its own copy of the description. These three objects belong to this call and
    // are released here; the default font map belongs to Pango and is not.
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    // Both numbers are in Pango units, so the scale cancels out: a text 250 wide at size 100 gives
    // 2.5.
    return toText(static_cast<double>(width) / kSize);
}

struct Function {
    std::string_view name;
    size_t arity;
    std::string (*call)(Arguments);
};

// Results outside a function's domain need no check here: sqrt of -1 is NaN, which toText refuses.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) { return toText(std::sin(toNumber(a[0]) * kDegree)); }},
    {"cos", 1, [](Arguments a) { return toText(std::cos(toNumber(a[0]) * kDegree)); }},
    {"atan2", 2, [](Arguments a) { return toText(std::atan2(toNumber(a[0]), toNumber(a[1])) / kDegree); }},
    {"sqrt", 1, [](Arguments a) { return toText(std::sqrt(toNumber(a[0]))); }},
    {"abs", 1, [](Arguments a) { return toText(std::abs(toNumber(a[0]))); }},
    {"floor", 1, [](Arguments a) { return toText(std::floor(toNumber(a[0]))); }},
    {"min", 2, [](Arguments a) { return toText(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](Arguments a) { return toText(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"rnd", 3, scatter},
    {"item", 2, item},
    {"count", 1, [](Arguments a) { return std::to_string(splitList(a[0]).size()); }},
    {"mix", 3, [](Arguments a) { return mix(a[0], a[1], a[2]); }},
    {"lighten", 2, [](Arguments a) { return mix(a[0], "#fff", a[1]); }},
    {"darken", 2, [](Arguments a) { return mix(a[0], "#000", a[1]); }},
    {"alpha", 2, withAlpha},
    {"textwidth", 2, textWidth},
};

}  // namespace

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw std::invalid_argument("unknown function '" + name + "'");
    if (arguments.size() != function->arity) {
        throw std::invalid_argument(name + " takes " + std::to_string(function->arity) + " arguments");
    }
    return function->call(arguments);
}

}  // namespace pack
