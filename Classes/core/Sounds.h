// The ids of the sound effects and music tracks, and the reasons for which sound is suspended.
#pragma once

// Each effect is named after its file in sound_ogg/.
enum eSOUND_TYPE {
    SOUND_BUTTON_CLICK = 0,
    SOUND_PLAY_CLICK = 1,
    SOUND_CLEAR = 2,  // level won
    SOUND_GAMEOVER = 3,
    SOUND_STAR1 = 4,  // a star of the result popup
    SOUND_GAME_RESULT = 5,
    SOUND_SHUFFLE = 6,
    SOUND_GROWS = 7,  // chocolate grows
    SOUND_POPUP = 8,
    SOUND_BUY = 9,
    SOUND_COIN = 10,
    SOUND_BLOCK_MOVE = 11,  // swap
    SOUND_DROP = 12,
    SOUND_OBJECT_DOWN = 13,    // an object is collected
    SOUND_BLOCK_DESTROY = 14,  // match
    SOUND_DEFENSE_DESTROY = 15,
    SOUND_STONE_CRUSH = 16,
    SOUND_CAGE_DESTROY = 17,
    SOUND_ICE_DESTROY = 18,
    SOUND_SKELETON_DESTROY = 19,
    SOUND_EAGLE = 20,
    SOUND_COLLECT_ITEM = 21,
    SOUND_BLOCKCHANGE = 22,
    SOUND_BOMB = 23,
    SOUND_LINE = 24,
    SOUND_PAGE_OPEN = 25,
    SOUND_LIGHTNING = 26,
    SOUND_MONKEY_JUMP = 27,
    SOUND_MONKEY_DESTROY = 28,
    SOUND_MONKEY_GOAL = 29,
    SOUND_TIMEBOMB_DESTROY = 30,
    SOUND_TIMEBOMB_EXPLODE = 31,
    SOUND_TIMEBOMB_TICKING = 32,
    SOUND_FROG_EAT = 33,
    SOUND_FROG_JUMP = 34,
    SOUND_GENERATOR = 35,  // an axe arrives
    SOUND_OCEAN_BOTTLE = 36,
    SOUND_OCEAN_RISE = 37,
    SOUND_OCEAN_RISE2 = 38,  // the water is cleared
    SOUND_POPCORN = 39,
    SOUND_OCEAN_GOAL = 40,
    SOUND_ETC_GOAL = 41,  // a goal lands, a button pops in
    SOUND_SEASON_OPEN = 42,
    SOUND_FISH_CREATE = 43,  // a dolphin is made
    SOUND_FISH_FLYING1 = 44,
    SOUND_FISH_FLYING2 = 45,
    SOUND_WOOD_AXE_COLLECT = 46,
    SOUND_CAVE_OPEN = 47,  // a gate opens
    SOUND_CAVE_PASS = 48,
    SOUND_WALKING_WOOD = 49,
    SOUND_MEET_TOTEM = 50,  // the walker reaches its goal
    SOUND_STAR_MOVING = 51,
    SOUND_STAR_COLLECT = 52,
    SOUND_APPEAR_LOCKER = 53,  // a chest opens
    SOUND_OPEN_LOCKER = 54,
    SOUND_ITEM_ENTER = 55,
    SOUND_GAUGING = 56,  // a gauge fills
    SOUND_HIDDEN = 57,   // a buried object is found
    SOUND_FIRE_ON = 58,  // a lamp is lit
    SOUND_FIRE_BREAK = 59,
    SOUND_GOLD_GROWS = 60,
    SOUND_COUNT
};

enum eMUSIC_TYPE { MUSIC_INTRO = 0, MUSIC_PLAY = 1, MUSIC_COUNT };

enum eSUSPEND_REASON { SUSPEND_BACKGROUND = 0, SUSPEND_ADVERTISEMENT = 1, SUSPEND_PAUSE_POPUP = 2 };
