// One stage file as plain data, for the tools that make, check and pack levels. The game has its own, forgiving reader.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/formats/Json.h"
#include "Classes/match/MatchTypes.h"

namespace levels {

inline constexpr int kFormatVersion = 4;
inline constexpr int kModeCount = LEVEL_MODE_EASY + 1;
inline constexpr const char* kPlainLanes = "_default";

struct Cell {
    friend auto operator<=>(const Cell&, const Cell&) = default;

    int panel = PANEL_BASIC;
    int strength = 0;
    int piece = PIECE_NORMAL;
    int color = COLOR_NONE;
    int shade = 0;
    int gravity = GRAVITY_FROM_ABOVE;
    int startsFilled = 1;
};

// The file's arrays of 81 entries. A source file may leave out one that holds only defaults; a packed one has all.
inline constexpr std::pair<const char*, int Cell::*> kCellArrays[] = {
    {"panels", &Cell::panel},
    {"strengths", &Cell::strength},
    {"pieces", &Cell::piece},
    {"colors", &Cell::color},
    {"dropDirections", &Cell::gravity},
    {"shaded", &Cell::shade},
    {"startPieces", &Cell::startsFilled},
};

struct Goal {
    friend auto operator<=>(const Goal&, const Goal&) = default;

    int kind = GOAL_NONE;
    int sub = kPlainGoalSub;
    int count = 0;
};

struct SpawnRule {
    bool enable = false;
    int max = 0, min = 0, per = 0, spawn = 0;
    int prob = 0;  // mysteries only
    int time = 0;  // time bombs only
};

struct Portal {
    int cell = 0, type = PORTAL_NONE, pair = 0;
};

// One cell of a belt or of the road.
struct Segment {
    int cell = 0, panel = 0, type = 0, in = 0, out = 0;
};

struct Hidden {
    // The cells that it lies under; kOffBoard for those beyond the grid.
    std::vector<int> cells() const;

    int anchor = 0, type = HIDDEN_1X2, turns = 0;
};

struct Stage {
    static Stage fromJson(const json98::Json& file);
    // With every cell array, as the game loads it.
    json98::Json toJson() const;
    // For people: a board row to a line, and nothing that only repeats a default.
    std::string toText() const;

    SpawnRule rule(const std::string& name) const { return rules.contains(name) ? rules.at(name) : SpawnRule{}; }
    bool hasLane(const std::string& name, int lane) const;
    int countPanels(int kind) const;
    int countPieces(int kind) const;

    int version = kFormatVersion;
    std::string note;  // for readers of the file; the game ignores it
    int nextDir = NEXT_STAGE_NONE, frogCount = 0, waterRows = 0, dolphinOrder = 0;
    bool sideDrops = true;
    std::vector<int> moves, stars;
    std::array<std::vector<int>, kModeCount> colorWeights;
    std::vector<Goal> goals;
    std::map<std::string, std::vector<int>> lanes;
    std::map<std::string, SpawnRule> rules;
    std::array<Cell, kCellCount> cells;
    std::vector<int> gold, treasureExits, monkeyNests;
    std::vector<Portal> portals;
    std::vector<Segment> belts, road;
    std::vector<Hidden> hidden;
};

using Level = std::vector<Stage>;

int movesOf(const Level& level, int mode);

// The name of a piece kind's spawn rule and lanes; null for a kind without one.
const char* spawnName(int pieceKind);

}  // namespace levels
