// Coloured skins are named by a prefix and the colour, as in "n_red".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// None for a number that is not one of the six colours.
inline std::optional<std::string> ColorSkinName(std::string_view prefix, int color) {
    constexpr std::array<std::string_view, 6> kNames = {"red", "yellow", "green", "blue", "purple", "orange"};
    if (color < 1 || color > static_cast<int>(kNames.size())) return std::nullopt;
    return std::string(prefix).append(kNames[color - 1]);
}
