// What the line-based sources (tables and texts) have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/frame/Error.h"
#include "tools/pack/frame/Files.h"

namespace pack {

struct Line {
    Place place;
    std::string text;
};

// The trimmed lines of a file, without the empty ones and the comments, which begin with "#".
std::vector<Line> readLines(const fs::path& file);

std::string trimmed(std::string_view text);
// The trimmed parts; an empty text has none.
std::vector<std::string> splitAt(std::string_view text, char separator);
// Throws unless the whole text is a 32-bit integer.
int parseInteger(std::string_view text, const Place& place);

}  // namespace pack
