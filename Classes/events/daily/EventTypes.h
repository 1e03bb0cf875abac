// The types of the timed events.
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
