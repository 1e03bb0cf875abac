/*
 * Turns measured ratings into a CSV table and back, draws them as an SVG plot and saves pictures
 * of opening boards as one PNG. The table is the lasting form: ratingsTable and parseRatings must
 * agree on the order and number of columns, and the checksum column ties each row to the stage
 * data that was rated. The plot leaves out the chain levels and draws ordinary and hard levels as
 * two series over shared axes. The contact sheet plays each level's opening on a single reused
 * table and copies the screens into a grid.
 */
#include "tools/levels/Report.h"

#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "tools/levels/Plan.h"

namespace levels {
namespace {

using engine::format;

constexpr int kPlotWidth = 1000, kPlotHeight = 400, kPlotMargin = 48;
constexpr int kLevelsPerTick = 100, kPercentPerTick = 20;
constexpr int kTrendLevels = 60;
constexpr const char* kOrdinaryColor = "#2a78c2";
constexpr const char* kHardColor = "#d1495b";

constexpr int kSheetColumns = 6;
constexpr float kOpeningEffectsSeconds = 4;
constexpr engine::Size kSheetScreen{320, 480};

// Level 0 falls on the left margin at 48 and kLastLevel on the right one at 952.
double plotX(double level) {
    return kPlotMargin + level / kLastLevel * (kPlotWidth - 2 * kPlotMargin);
}

// SVG counts y downwards, so the rate is subtracted: 0 lands at 352 and 1 at 48.
double plotY(double rate) {
    return kPlotHeight - kPlotMargin - rate * (kPlotHeight - 2 * kPlotMargin);
}

std::string plotAxes() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += kPercentPerTick) {
        const double y = plotY(percent / 100.);
        svg += format("<path d='M%d %.0fH%.0f' stroke='#ddd'/><text x='%d' y='%.0f' text-anchor='end'>%d%%</text>\n",
                      kPlotMargin, y, plotX(kLastLevel), kPlotMargin - 6, y + 4, percent);
    }
    for (int level = kLevelsPerTick; level <= kLastLevel; level += kLevelsPerTick) {
        svg += format("<text x='%.0f' y='%.0f' text-anchor='middle'>%d</text>\n", plotX(level), plotY(0) + 18, level);
    }
    return svg;
}

// A dot for each level, and a line through the means of stretches of levels.
std::string plotSeries(const Ratings& ratings, bool hard, const char* color) {
    std::string dots, trend;
    std::map<int, Rating> stretches;
    for (const auto& [level, rated] : ratings) {
        if (isChainLevel(level) || isHard(level) != hard) continue;
        // A path of no length still shows as a round dot, because the group sets round line caps.
        dots += format("M%.0f %.0fh0", plotX(level), plotY(1. * rated.rating.wins / rated.rating.plays));
        // Levels 1 to 60 share stretch 0 and 61 starts stretch 1. Plays and wins are summed before
        // dividing, so a level with more plays weighs more in the trend.
        stretches[(level - 1) / kTrendLevels].plays += rated.rating.plays;
        stretches[(level - 1) / kTrendLevels].wins += rated.rating.wins;
    }
    for (const auto& [stretch, sum] : stretches) {
        // The point sits in the middle of its stretch: stretch 0 is drawn at level 30.
        trend += format("%.0f,%.0f ", plotX((stretch + 0.5) * kTrendLevels), plotY(1. * sum.wins / sum.plays));
    }
    return format("<g stroke='%s' fill='none' stroke-linecap='round'>\n", color) + "<path d='" + dots +
           "' stroke-width='4' opacity='.45'/>\n<polyline points='" + trend + "' stroke-width='3'/>\n</g>\n";
}

}  // namespace

unsigned checksumOf(const Level& level) {
    unsigned hash = 2166136261;  // FNV-1a
    for (const Stage& stage : level) {
        // Hashes the bytes of each stage's JSON in stage order, so a change in the dumped text or
        // in the order of stages alters the result. The cast keeps bytes above 127 from being
        // sign-extended where char is signed.
        for (const char byte : stage.toJson().dump()) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619;
    }
    return hash;
}

std::string ratingsTable(const Ratings& ratings) {
    std::string table = "level,moves,plays,wins,three_stars,checksum\n";
    for (const auto& [level, rated] : ratings) {
        table += format("%d,%d,%d,%d,%d,%08x\n", level, rated.moves, rated.rating.plays, rated.rating.wins,
                        rated.rating.threeStars, rated.checksum);
    }
    return table;
}

Ratings parseRatings(const std::string& table) {
    constexpr int kColumns = 6;
    Ratings ratings;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        int level = 0;
        RatedLevel rated;
        const int read = std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%x", &level, &rated.moves, &rated.rating.plays,
                                     &rated.rating.wins, &rated.rating.threeStars, &rated.checksum);
        // The header yields no number at all and a cut-off row fewer than six, so both are
        // dropped. If a level occurs twice, its later row wins.
        if (read == kColumns) ratings[level] = rated;
    }
    return ratings;
}

std::string ratingsPlot(const Ratings& ratings) {
    return format(
               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %d %d' font-family='sans-serif' font-size='13'>\n"
               "<rect width='100%%' height='100%%' fill='white'/>\n"
               "<text x='%d' y='28' font-size='16' xml:space='preserve'>The bot's win rate at a first attempt, by "
               "level: "
               "<tspan fill='%s'>ordinary</tspan> and <tspan fill='%s'>hard</tspan></text>\n",
               kPlotWidth, kPlotHeight, kPlotMargin, kOrdinaryColor, kHardColor) +
           plotAxes() + plotSeries(ratings, false, kOrdinaryColor) + plotSeries(ratings, true, kHardColor) + "</svg>\n";
}

void saveContactSheet(const std::map<int, Level>& boards, const std::filesystem::path& pngFile) {
    const int width = static_cast<int>(kSheetScreen.width), height = static_cast<int>(kSheetScreen.height);
    // Rounds up, so 13 boards take 3 rows.
    const int rows = (static_cast<int>(boards.size()) + kSheetColumns - 1) / kSheetColumns;
    engine::Bitmap sheet{width * kSheetColumns, height * rows};
    sheet.pixels.resize(sheet.width * sheet.height);

    Table table({.size = kSheetScreen, .draw = true});
    for (int place = 0; const auto& [number, level] : boards) {
        table.replace(number, level);
        table.open(number, {});
        table.driver().seconds(kOpeningEffectsSeconds);
        const engine::Bitmap screen = table.driver().screen();
        // Index of the place's first pixel in the sheet, which is 1920 wide: place 7 is row 1,
        // column 1, so 1 * 480 * 1920 + 320 = 921920.
        const int corner = place / kSheetColumns * height * sheet.width + place % kSheetColumns * width;
        for (int y = 0; y < screen.height; ++y) {
            // Copies a row at a time because the two bitmaps differ in width. The screen must come
            // out no larger than kSheetScreen, or it would run into its neighbours or past the end
            // of the sheet.
            std::copy_n(&screen.pixels[y * screen.width], screen.width, &sheet.pixels[corner + y * sheet.width]);
        }
        ++place;
    }
    if (!engine::savePng(sheet, pngFile)) throw std::runtime_error("cannot write " + pngFile.string());
}

}  // namespace levels
