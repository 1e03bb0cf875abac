// The device clock as the game sees it.
#include <ctime>

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"

// Reads the engine's device clock once per question, so that GetTodayTime draws its weekday and
// its start of day from the same moment.
int64_t DataMgr::GetCurTime() {
    return engine::deviceClock().now();
}

int64_t DataMgr::GetTodayTime(int& weekday) {
    const int64_t now = GetCurTime();
    weekday = calendar::GetWeekDay(now);
    return calendar::StartOfDay(now);
}

const char* DataMgr::GetlDateString(const int64_t* time) {
    const std::time_t seconds = *time;
    char text[32];
    // ctime_r ends its text with a newline, which is dropped below. The string is shared, so the
    // next call overwrites the text behind an earlier pointer.
    s_strDate = ctime_r(&seconds, text) ? text : "";
    if (s_strDate.ends_with('\n')) s_strDate.pop_back();
    return s_strDate.c_str();
}
