/*
 * Sets the process's zone and turns calendar fields into seconds since the epoch; tm_isdst = -1
 * leaves daylight saving for mktime to work out.
 */
#include "tests/support/LocalTime.h"

#include <cstdlib>
#include <ctime>

void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

int64_t LocalTime::Epoch() const {
    std::tm time{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900,
                 .tm_isdst = -1};
    return std::mktime(&time);
}
