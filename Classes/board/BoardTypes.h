// The small value types and numberings of the board. The numbers appear in level files and must not change.
#pragma once

#include <functional>
#include <vector>

class Board;

inline constexpr int kBoardSize = 9;  // cells along one side
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr float kCellSize = 35.f;  // design units
inline constexpr float kBoardExtent = kBoardSize * kCellSize;

using BoardList = std::vector<Board*>;

// Runs when an operation on a cell, a piece or a panel has finished. May be empty.
using Completion = std::function<void()>;

// A cell coordinate: the column from the left and the row from the bottom.
struct PT {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(PT, PT) = default;
};

enum eGM_DIR : int {
    DIR_NONE,
    DIR_UP,
    DIR_DOWN,
    DIR_LEFT,
    DIR_RIGHT,
    DIR_UP_RIGHT,
    DIR_UP_LEFT,
    DIR_DOWN_LEFT,
    DIR_DOWN_RIGHT,
};

inline constexpr eGM_DIR kStraightDirs[] = {DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT};

// One step in a direction; no step for a value that names none.
constexpr PT DirStep(eGM_DIR dir) {
    constexpr PT kSteps[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    return dir >= DIR_NONE && dir <= DIR_DOWN_RIGHT ? kSteps[dir] : PT{};
}

enum ePIECE_TYPE : int {
    PIECE_NONE = -1,
    PIECE_RAINBOW_BOMB = 0,
    PIECE_RAINBOW_CROSS = 1,
    PIECE_NORMAL = 2,
    PIECE_HORIZONTAL = 3,
    PIECE_VERTICAL = 4,
    PIECE_BOMB = 5,
    PIECE_CROSS = 6,
    PIECE_RAINBOW = 7,
    PIECE_TIME_BOMB = 8,
    PIECE_SPIRAL = 9,
    PIECE_MONKEY = 10,
    PIECE_MYSTERY = 11,
    PIECE_CHAMELEON = 12,
    PIECE_FROG = 13,
    PIECE_GHOST = 14,
    PIECE_COOKIE = 15,
    PIECE_TREASURE_1 = 16,
    PIECE_TREASURE_2 = 17,
    PIECE_TREASURE_3 = 18,
    PIECE_TREASURE_4 = 19,
    PIECE_BOTTLE = 20,
    PIECE_DOLPHIN = 21,
    PIECE_KEY = 22,
    // 23 and 24 name no kind.
    PIECE_AXE = 25,
    PIECE_WOOD = 26,
    PIECE_INDIAN = 27,  // the road walker
    PIECE_GOAL = 28,    // the flag at the road's end
    PIECE_TYPE_COUNT = 29,
};

inline constexpr int kTreasureTypeCount = 4;

constexpr bool IsLinePiece(int kind) {
    return kind == PIECE_HORIZONTAL || kind == PIECE_VERTICAL;
}
constexpr bool IsTreasurePiece(int kind) {
    return kind >= PIECE_TREASURE_1 && kind <= PIECE_TREASURE_4;
}

enum ePANEL_TYPE : int {
    PANEL_BASIC = 0,
    PANEL_EMPTY = 1,  // a hole outside the board's shape
    PANEL_BLOCKED = 2,
    PANEL_FROST = 3,
    PANEL_LOCKED = 4,
    PANEL_WAFFLE = 5,
    PANEL_CHOCOLATE = 6,
    PANEL_CAGE = 7,
    PANEL_FACTORY = 8,
    PANEL_CONVEYOR = 9,
    PANEL_CREATOR = 10,
    PANEL_CREATOR_BOMB = 11,
    PANEL_CREATOR_SPIRAL = 12,
    PANEL_CREATOR_TREASURE = 13,
    PANEL_CREATOR_SPIRAL_BOMB = 14,
    PANEL_CREATOR_TREASURE_BOMB = 15,
    PANEL_CREATOR_TREASURE_SPIRAL = 16,
    PANEL_CAKE_TOP_LEFT = 17,  // the cake's root
    PANEL_CAKE_TOP_RIGHT = 18,
    PANEL_CAKE_BOTTOM_RIGHT = 19,
    PANEL_CAKE_BOTTOM_LEFT = 20,
    PANEL_CREATOR_KEY = 21,
    PANEL_CREATOR_KEY_TREASURE = 22,
    PANEL_CREATOR_KEY_BOMB = 23,
    PANEL_LOCKBOX = 24,
    PANEL_FRAME_RANDOM = 25,  // only in level files; a frame's kind is this plus its colour
    PANEL_FRAME_RED = 26,
    PANEL_FRAME_YELLOW = 27,
    PANEL_FRAME_GREEN = 28,
    PANEL_FRAME_BLUE = 29,
    PANEL_FRAME_PURPLE = 30,
    PANEL_FRAME_ORANGE = 31,
    PANEL_CHANGER = 32,
    // A gate's quarters run clockwise from the bottom left.
    PANEL_GATE_IN_A = 33,
    PANEL_GATE_IN_B = 34,
    PANEL_GATE_IN_C = 35,
    PANEL_GATE_IN_D = 36,
    PANEL_GATE_OUT_A = 37,
    PANEL_GATE_OUT_B = 38,
    PANEL_GATE_OUT_C = 39,
    PANEL_GATE_OUT_D = 40,
    PANEL_LAMP = 41,
    PANEL_POPCORN = 42,
    PANEL_CURTAIN = 43,
    PANEL_TYPE_COUNT = 44,
};

constexpr bool IsCakePanel(int kind) {
    return kind >= PANEL_CAKE_TOP_LEFT && kind <= PANEL_CAKE_BOTTOM_LEFT;
}
constexpr bool IsColorFramePanel(int kind) {
    return kind >= PANEL_FRAME_RED && kind <= PANEL_FRAME_ORANGE;
}

// A lamp keeps its state in its panel's strength.
inline constexpr int kLampUnlit = 1;
inline constexpr int kLampLit = 2;

enum ePIECE_COLOR : int {
    COLOR_ANY = -1,  // as an argument: no colour is excluded or asked for
    COLOR_NONE = 0,
    COLOR_RED,
    COLOR_YELLOW,
    COLOR_GREEN,
    COLOR_BLUE,
    COLOR_PURPLE,
    COLOR_ORANGE,
    COLOR_AXE,   // axes match only axes,
    COLOR_WOOD,  // and wood only wood
};

inline constexpr int kColorCount = 6;  // red to orange

// Where a cell's pieces come from.
enum eGRAVITY : int { GRAVITY_FROM_ABOVE, GRAVITY_FROM_BELOW, GRAVITY_FROM_LEFT, GRAVITY_FROM_RIGHT, GRAVITY_COUNT };

enum ePORTAL_TYPE : int { PORTAL_NONE, PORTAL_ENTRY, PORTAL_EXIT };

enum eBOARD_STATE : int { BOARD_STABLE = 0, BOARD_BUSY = 1, BOARD_UNSTABLE = 3 };

enum eSIDE : int { SIDE_LEFT, SIDE_DOWN, SIDE_RIGHT, SIDE_UP };

// The direction of the neighbour on a side of a cell.
constexpr eGM_DIR SideDir(int side) {
    constexpr eGM_DIR kDirs[] = {DIR_LEFT, DIR_DOWN, DIR_RIGHT, DIR_UP};
    return side >= SIDE_LEFT && side <= SIDE_UP ? kDirs[side] : DIR_NONE;
}

// A belt runs from an entry to an exit (through portals), or from a plain start to a plain end.
enum eBELT_SEGMENT : int { BELT_ENTRY, BELT_MIDDLE, BELT_EXIT, BELT_START, BELT_END };
enum eROAD_SEGMENT : int { ROAD_START, ROAD_MIDDLE, ROAD_END };
enum eROAD_SHAPE : int { ROAD_STRAIGHT = 1, ROAD_CORNER = 2 };

// One cell of a conveyor belt or of the road.
struct PANEL_INFO {
    int ptype = 0;  // the panel kind described
    int type = 0;   // eBELT_SEGMENT or eROAD_SEGMENT
    int in_d = 0;   // eSIDE
    int out_d = 0;  // eSIDE
};

enum eHIDDEN_TYPE : int { HIDDEN_1X2 = 1, HIDDEN_2X2, HIDDEN_2X3 };

// An object buried under the shade of several cells.
struct HiddenInfo {
    int type = 0;  // eHIDDEN_TYPE
    int rot = 0;   // clockwise quarter turns
};

// What a flying dolphin clears where it lands.
enum eDOLPHIN_LINE_TYPE : int { DOLPHIN_PLAIN, DOLPHIN_ROW, DOLPHIN_COLUMN, DOLPHIN_CROSS };
