// The numberings that a running level shares with the board, the screens and the level files.
#pragma once

constexpr int kMaxStages = 4;
constexpr int kMaxGoals = 4;
constexpr int kStarCount = 3;

// The states of the turn machine; each has a class GM_STATE_ of the same name.
enum eTURN_STATE : int {
    TURN_NONE = 0,
    TURN_START_MATCH,
    TURN_DROP,
    TURN_LAMP,
    TURN_MATCH,
    TURN_HIDDEN,
    TURN_CAKE,
    TURN_SKULL,
    TURN_CONVEYOR,
    TURN_CHAMELEON,
    TURN_MONKEYJUMP,
    TURN_MONKEYSPAWN,
    TURN_MOVE_INDIAN,
    TURN_TIMEBOMB,
    TURN_BOTTLE,
    TURN_WAIT_MISSION_END,
    TURN_CLEAR_GAME_STAGE,
    TURN_CLEAR,
    TURN_FAIL,
    TURN_DETECT_SWAP,
    TURN_SHUFFLE,
    TURN_IDLE,
    TURN_SWAP,
    TURN_WAIT_STABLE,
    TURN_STATE_COUNT
};

enum ePLAY_STATE : int {
    PLAY_LOADING = 0,
    PLAY_PLAYING,
    PLAY_PAUSED,
    PLAY_SHUFFLING,
    PLAY_CLEAR_ANIMATION,
    PLAY_BONUS_TIME,
    PLAY_OVER
};

enum eFAIL_REASON : int {
    FAIL_NONE = 0,
    FAIL_NO_POSSIBLE_MOVE,
    FAIL_OUT_OF_MOVES,
    FAIL_TIME_BOMB,
    FAIL_MONKEY_ESCAPED
};

// Which of a stage file's move counts and colour weights apply: a level eases as the player keeps failing it.
enum eLEVEL_MODE : int { LEVEL_MODE_HARD = 0, LEVEL_MODE_NORMAL, LEVEL_MODE_EASY };

// Where the following stage of a level lies.
enum eNEXT_STAGE_DIR : int { NEXT_STAGE_NONE = 0, NEXT_STAGE_UP, NEXT_STAGE_DOWN, NEXT_STAGE_LEFT, NEXT_STAGE_RIGHT };

// What a goal counts. The comments give its sub-kind where that is not kPlainGoalSub.
enum eGOAL_KIND : int {
    GOAL_NONE = -1,
    GOAL_COLOR = 0,  // the colour
    GOAL_SPECIAL,    // eSPECIAL_EFFECT + 1
    GOAL_MONKEY,
    GOAL_SHADE,
    GOAL_TREASURE,  // the treasure's piece kind
    GOAL_CHOCOLATE,
    GOAL_COOKIE,
    GOAL_SPIRAL,
    GOAL_WAFFLE,
    GOAL_CAGE,
    GOAL_FROST,
    GOAL_CAKE,
    GOAL_HIDDEN,
    GOAL_GOLD,
    GOAL_BOTTLE,
    GOAL_DOLPHIN,
    GOAL_AXE = 18,
    GOAL_FLAG,
    GOAL_KIND_COUNT
};

constexpr int kPlainGoalSub = 1;

// The power of one special piece or of two that were merged.
enum eSPECIAL_EFFECT : int {
    SPECIAL_LINE = 0,
    SPECIAL_LINE_LINE,
    SPECIAL_LINE_BOMB,
    SPECIAL_LINE_CROSS,
    SPECIAL_LINE_RAINBOW,
    SPECIAL_BOMB,
    SPECIAL_BOMB_BOMB,
    SPECIAL_BOMB_CROSS,
    SPECIAL_BOMB_RAINBOW,
    SPECIAL_CROSS,
    SPECIAL_CROSS_CROSS,
    SPECIAL_CROSS_RAINBOW,
    SPECIAL_RAINBOW,
    SPECIAL_RAINBOW_RAINBOW,
    SPECIAL_EFFECT_COUNT
};

// What a flying dolphin looks for, as a level's "dolphinOrder" numbers it.
enum eDOLPHIN_TARGET : int {
    DOLPHIN_TARGET_TIMEBOMB = 0,
    DOLPHIN_TARGET_CHOCOLATE,
    DOLPHIN_TARGET_SHADE,
    DOLPHIN_TARGET_TREASURE,
    DOLPHIN_TARGET_KEY,
    DOLPHIN_TARGET_CAKE,
    DOLPHIN_TARGET_CAGE,
    DOLPHIN_TARGET_LOCK,
    DOLPHIN_TARGET_BOTTLE,
    DOLPHIN_TARGET_SPIRAL,
    DOLPHIN_TARGET_MONKEY,
    DOLPHIN_TARGET_WAFFLE,
    DOLPHIN_TARGET_COLOR_FRAME,
    DOLPHIN_TARGET_FROST,
    DOLPHIN_TARGET_GOLD,
    DOLPHIN_TARGET_COOKIE,
    DOLPHIN_TARGET_AXE,
    DOLPHIN_TARGET_WOOD,
    DOLPHIN_TARGET_LAMP,
    DOLPHIN_TARGET_COUNT
};

// The full-screen messages of a level.
enum eTEXT_SPRITE : int { TEXT_SPRITE_SHUFFLING = 0, TEXT_SPRITE_ANGRY, TEXT_SPRITE_COUNT };

// The parts of the screen at which a tutorial step can point.
enum eTUTORIAL_TARGET : int {
    TUTORIAL_TARGET_FIRST_GOAL = 2,
    TUTORIAL_TARGET_MOVES,
    TUTORIAL_TARGET_HAMMER,
    TUTORIAL_TARGET_CROSS_BOMB,
    TUTORIAL_TARGET_LIGHTNING,
    TUTORIAL_TARGET_SECOND_GOAL
};
