// The hand-drawn board shapes and motifs in tools/levels/patterns/.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/board/BoardTypes.h"

namespace levels {

struct Pattern {
    static constexpr char kNothing = '.', kBlock = 'X';

    std::string name;
    std::array<char, kCellCount> marks{};
};

const std::vector<Pattern>& shapes();
const std::vector<Pattern>& motifs();

}  // namespace levels
