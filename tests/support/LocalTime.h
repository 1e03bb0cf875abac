// Local times and time zones for the tests of the daily rules.
#pragma once

#include <cstdint>

inline constexpr char kPlainZone[] = "GMT0";

// Moves the whole process into that zone.
void SetZone(const char* zone);

// A time of the process's zone. Fields may run over: day 32 of December is New Year's Day.
struct LocalTime {
    int year, month, day;
    int hour = 12, minute = 0, second = 0;

    int64_t Epoch() const;
    LocalTime Plus(int days) const { return {year, month, day + days, hour, minute, second}; }
    LocalTime At(int h, int m = 0, int s = 0) const { return {year, month, day, h, m, s}; }
};

// A weekend on which the calendar misbehaves.
struct OddWeekend {
    const char* name;
    const char* zone;
    LocalTime friday;
};

inline constexpr OddWeekend kOddWeekends[] = {
    {"BerlinSpring", "Europe/Berlin", {2026, 3, 27}},
    {"BerlinAutumn", "Europe/Berlin", {2026, 10, 23}},
    {"SantiagoSkipsMidnight", "America/Santiago", {2026, 9, 4}},
    {"SantiagoRepeatsLastHour", "America/Santiago", {2026, 4, 3}},
    {"HavanaRepeatsMidnight", "America/Havana", {2026, 10, 30}},
    {"NewYear", "UTC", {2027, 12, 31}},
};
