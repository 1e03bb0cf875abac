// The measured difficulty of the campaign, kept as a table and a plot, and pictures of its boards.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/levels/play/Tuning.h"

namespace levels {

struct RatedLevel {
    int moves = 0;
    Rating rating;
    unsigned checksum = 0;  // of the files that were rated; a resumed run skips a level that has not changed
};

using Ratings = std::map<int, RatedLevel>;

unsigned checksumOf(const Level& level);

std::string ratingsTable(const Ratings& ratings);
// Lines that are no rows are skipped.
Ratings parseRatings(const std::string& table);
// The win rates of the campaign as SVG.
std::string ratingsPlot(const Ratings& ratings);

// The opening screens of the levels side by side, as the game draws them.
void saveContactSheet(const std::map<int, Level>& boards, const std::filesystem::path& pngFile);

}  // namespace levels
