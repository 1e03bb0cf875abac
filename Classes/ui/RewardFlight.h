#pragma once

// What the two reward flights, BezierCoin and BezierItemMove, have in common.

#include <algorithm>

#include "Classes/core/ZOrder.h"

// What flies and where to; the scene's GetRewardPos answers by it.
enum eREWARD_FLY_KIND {
    REWARD_FLY_LOGIN = 1,
    REWARD_FLY_DAILY_FREE = 2,
    REWARD_FLY_COIN = 3,
    REWARD_FLY_SAVE_BANK = 4,
    REWARD_FLY_COLLECT_FIRST = 5,  // The items of the weekday events, Sunday to Saturday.
    REWARD_FLY_COLLECT_LINE = 7,
    REWARD_FLY_COLLECT_LAST = 11,
    REWARD_FLY_RESULT = 13,
    REWARD_FLY_BANK = 14,
    REWARD_FLY_SEASON_OFFER = 17,
    REWARD_FLY_SEASON = 18,
    REWARD_FLY_OFFER = 19,
    REWARD_FLY_EVENT_LEVEL = 22,
};

// Flying coins are drawn over the reward popups, level with the coin button they land in.
inline constexpr int kFlyingCoinLayer = Z_MESSAGE;

// A weekday item's flight kind is its event type plus this.
inline constexpr int kCollectFlyKindOffset = 2;

// An amount as flying coins: one per unit up to ten, then ten of equal value. The last to land carries what remains.
struct CoinSplit {
    static constexpr int kMostCoins = 10;

    explicit constexpr CoinSplit(int amount)
        : count(std::clamp(amount, 0, kMostCoins)), value(std::max(1, amount / kMostCoins)) {}

    int count;
    int value;
};
