#include "Classes/core/Calendar.h"

#include <ctime>

namespace calendar {

int64_t StartOfDay(int64_t time) {
    // Bisection, because mktime has no defined answer for a midnight that is skipped or repeated.
    const WeekDay day = GetWeekDay(time);
    int64_t before = time - 2 * kSecondsPerDay;
    int64_t within = time;
    while (within - before > 1) {
        const int64_t middle = before + (within - before) / 2;
        (GetWeekDay(middle) == day ? within : before) = middle;
    }
    return within;
}

int64_t AddDays(int64_t dayStart, int days) {
    // Aiming at noon lands on the right day whichever way the clocks have changed in between.
    return StartOfDay(dayStart + int64_t{days} * kSecondsPerDay + kSecondsPerDay / 2);
}

WeekDay GetWeekDay(int64_t time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<WeekDay>(local.tm_wday);
}

}  // namespace calendar
