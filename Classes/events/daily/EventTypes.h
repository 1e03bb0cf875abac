// The timed events, and the booster rewards that they and the weekend chain pay.
#pragma once

// The key of an event's row. The collect event of a day is EVENT_WEEKDAY_FIRST + its weekday (0 Sunday).
enum eEVENT_TYPE {
    EVENT_NONE = 0,
    EVENT_FREE_VIDEO = 1,
    EVENT_LOGIN = 2,
    EVENT_COLLECT_STAR = 3,
    EVENT_COLLECT_RED = 4,
    EVENT_COLLECT_LINE = 5,
    EVENT_COLLECT_DOLPHIN = 6,
    EVENT_COLLECT_BOMB = 7,
    EVENT_COLLECT_RAINBOW = 8,
    EVENT_COLLECT_MOVE = 9,

    EVENT_WEEKDAY_FIRST = EVENT_COLLECT_STAR,
    EVENT_WEEKDAY_LAST = EVENT_COLLECT_MOVE,
};

constexpr bool IsWeekDayEvent(int type) {
    return type >= EVENT_WEEKDAY_FIRST && type <= EVENT_WEEKDAY_LAST;
}

enum eEVENT_ITEM {
    EVENT_ITEM_NONE = 0,
    EVENT_ITEM_HAMMER = 1,
    EVENT_ITEM_CROSS_BOMB = 2,
    EVENT_ITEM_LIGHTNING = 3,
    EVENT_ITEM_LINE = 4,
    EVENT_ITEM_BOMB = 5,
    EVENT_ITEM_RAINBOW = 6,
    EVENT_ITEM_ALL = 7,  // one of each; only the weekend chain pays it
};

constexpr bool IsInGameEventItem(int item) {
    return item >= EVENT_ITEM_HAMMER && item <= EVENT_ITEM_LIGHTNING;
}

constexpr bool IsReadyEventItem(int item) {
    return item >= EVENT_ITEM_LINE && item <= EVENT_ITEM_RAINBOW;
}

constexpr bool IsEventItem(int item) {
    return IsInGameEventItem(item) || IsReadyEventItem(item);
}
