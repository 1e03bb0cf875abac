// The rows of the product table that the game knows by id.
#pragma once

enum ePRODUCT {
    PRODUCT_NONE = 0,
    PRODUCT_STARTER = 1,
    PRODUCT_SEASON_FIRST = 2,
    PRODUCT_SEASON_LAST = 5,
    PRODUCT_WEEKEND = 6,
    PRODUCT_DAILY_FREE = 12,
    PRODUCT_COIN_PACK_FIRST = 13,
    PRODUCT_COIN_PACK_LAST = 18,
    PRODUCT_UNLISTED_FIRST = 19,  // the two ids that the shop never lists, whatever their flags
    PRODUCT_BANK = 20,
    PRODUCT_HARD_LEVEL = 21,
    PRODUCT_GIVE_UP = 22,
    PRODUCT_UNLISTED_SECOND = 23,
};

constexpr bool IsSeasonProduct(int product) {
    return product >= PRODUCT_SEASON_FIRST && product <= PRODUCT_SEASON_LAST;
}

// The offers that leave the lists once taken.
constexpr bool IsOneTimeProduct(int product) {
    return product >= PRODUCT_STARTER && product <= PRODUCT_WEEKEND;
}
