// The six boosters, and the three ways in which the record, the events and the season pass number them.
#pragma once

// Used during a level: indexes of DataMgr::m_iItem.
enum eUSE_ITEM { USE_ITEM_HAMMER = 0, USE_ITEM_CROSS_BOMB = 1, USE_ITEM_LIGHTNING = 2, USE_ITEM_COUNT };

// Chosen before a level: indexes of DataMgr::m_iReadyItem and DataMgr::m_TimeReady.
enum eREADY_ITEM { READY_ITEM_LINE = 0, READY_ITEM_BOMB = 1, READY_ITEM_RAINBOW = 2, READY_ITEM_COUNT };

// All six in one row, as the booster shop sells them.
enum eBOOSTER {
    BOOSTER_HAMMER = 0,
    BOOSTER_CROSS_BOMB = 1,
    BOOSTER_LIGHTNING = 2,
    BOOSTER_LINE = 3,
    BOOSTER_BOMB = 4,
    BOOSTER_RAINBOW = 5,
    BOOSTER_COUNT
};

// The item kinds of the timed events' and the level chain's rewards.
enum eREWARD_ITEM {
    REWARD_ITEM_NONE = 0,
    REWARD_ITEM_HAMMER = 1,
    REWARD_ITEM_CROSS_BOMB = 2,
    REWARD_ITEM_LIGHTNING = 3,
    REWARD_ITEM_LINE = 4,
    REWARD_ITEM_BOMB = 5,
    REWARD_ITEM_RAINBOW = 6,
    REWARD_ITEM_ALL = 7,  // one of each; only the level chain pays it
};

// The reward kinds of the season pass.
enum eSEASON_ITEM {
    SEASON_ITEM_COIN = 1,
    SEASON_ITEM_COIN_AND_BANK = 2,  // coins, and the larger coin bank
    SEASON_ITEM_HAMMER = 3,
    SEASON_ITEM_CROSS_BOMB = 4,
    SEASON_ITEM_LIGHTNING = 5,
    SEASON_ITEM_LINE = 6,
    SEASON_ITEM_BOMB = 7,
    SEASON_ITEM_RAINBOW = 8,
};

// How many of a booster one purchase gives.
inline constexpr int kBoostersPerPurchase = 4;

// The level that introduces each in-game booster: it unlocks there and is free while that level is played.
inline constexpr int kUseItemIntroLevel[USE_ITEM_COUNT] = {12, 15, 20};
