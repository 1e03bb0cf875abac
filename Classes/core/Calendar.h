// Days of the device's local calendar. A day is 23, 24 or 25 hours long and need not begin at 00:00 (some zones
// skip or repeat midnight), so days are counted here and never by adding 86400 seconds.
#pragma once

#include <cstdint>

namespace calendar {

enum WeekDay { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

constexpr int kDaysPerWeek = 7;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// The first second of the local day that holds `time`. All times are seconds since the epoch.
int64_t StartOfDay(int64_t time);

// The start of the day `days` calendar days after the one that begins at `dayStart`.
int64_t AddDays(int64_t dayStart, int days);

WeekDay GetWeekDay(int64_t time);

}  // namespace calendar
