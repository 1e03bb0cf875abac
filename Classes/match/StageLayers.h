// What is drawn over what while a level runs, and the tags of the actions that are stopped from outside.
#pragma once

// Depths inside a stage's board layer.
enum eBOARD_DEPTH : int {
    BOARD_DEPTH_FLOOR = 0,
    BOARD_DEPTH_WATER = 1,
    BOARD_DEPTH_HIDDEN = 2,
    BOARD_DEPTH_SHADE = 3,
    BOARD_DEPTH_GOLD = 3,
    BOARD_DEPTH_BLOCK = 4,
    BOARD_DEPTH_ROAD = 4,
    BOARD_DEPTH_PANEL = 5,
    BOARD_DEPTH_SWAP_FLASH = 5,
    BOARD_DEPTH_PIECE = 6,
    BOARD_DEPTH_UPPER_PANEL = 7,
    BOARD_DEPTH_BOMB_DANGER = 7,
    BOARD_DEPTH_PORTAL = 8,
    BOARD_DEPTH_BOMB_LABEL = 9,
    BOARD_DEPTH_DROP_LINE = 10
};

// Depths inside the game manager.
enum eLEVEL_DEPTH : int {
    LEVEL_DEPTH_STAGES = 0,
    LEVEL_DEPTH_HEADER = 1,
    LEVEL_DEPTH_UPPER_LAYER = 2,
    LEVEL_DEPTH_EFFECTS = 3,
    LEVEL_DEPTH_MESSAGE = 4,
    LEVEL_DEPTH_SCORE = 5
};

// The depth, inside the game scene, of what flies over the whole level: beams, dolphins and wood.
constexpr int kSceneFlightDepth = 5;

enum eSTAGE_ACTION_TAG : int {
    ACTION_TAG_HINT = 2,
    ACTION_TAG_SHUFFLE = 3,
    ACTION_TAG_SWAP = 4,
    ACTION_TAG_INVALID_SWAP = 5,
    ACTION_TAG_SCORE = 6,
    ACTION_TAG_BOARD_SHAKE = 7,
    ACTION_TAG_PULSE = 9,
    ACTION_TAG_IMPACT_SHAKE = 10
};
