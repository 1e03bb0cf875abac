// The game's day clock, and the owner of the three timed events of a day. Every daily rule (offers, season pass,
// weekend chain) reads today from here and is refreshed from here.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Classes/events/daily/EventData.h"

namespace json98 {
class Json;
}

class EventMgr {
public:
    static EventMgr* s_pEventMgr;

    EventMgr();
    virtual ~EventMgr();

    // The clock, as of the last day refresh.
    int64_t GetTodayStartTime() const { return m_tTodayTime; }
    int64_t GetTomorrowStartTime() const { return m_tTomorrowTime; }
    int GetWeekDay() const { return m_iWeekDay; }
    // Seconds until tomorrow's start; out of range once the device clock has left today.
    int64_t GetRemainTime() const;
    // The device clock has passed tomorrow's start, or was set back before today's.
    bool IsDayOver() const;
    // The device clock is the only one the game has, so there is nothing to set.
    void SetServerTime() {}

    // Reads the clock and refreshes everything that follows the day. With skipReset the events are reset only if the
    // stored day is not today; keepDaily spares the videos and the login reward.
    void ChangeDayRefesh(bool skipReset, bool forceWeekday, bool keepDaily);
    void CheckLoadEventData(bool keepDaily);
    void SetEvnetDay(int64_t masked, int64_t plain);
    void Reset(bool keep);

    void AddEventToday();
    // For the free videos and the login reward; the weekday event keeps the key of the day it was made on.
    EventData* FindEventData(int type) const;
    EventData* FindWeekEventData() const { return m_pWeekEventData; }

    bool IsShowDailyRewardPopup() const;
    bool IsShowWeekDayPopup() const;
    bool IsShowDailyFreePopup() const;
    void SaveShowDailyFreePopupTime();

    // Both take the "event" section of the player record.
    void LoadDataByJson(const json98::Json& section, bool cloudRestore);
    void SaveDataByJson(json98::Json& section) const;

    std::map<int, std::unique_ptr<EventData>> m_mapEventData;
    EventData* m_pWeekEventData = nullptr;

private:
    void ReadClock();
    void ResetEventsForNewDay(bool keepDaily);
    void LoadEvent(const json98::Json& entry);

    int m_iWeekDay = 0;
    int64_t m_tTodayTime = 0;
    int64_t m_tTomorrowTime = 0;
    int64_t m_tEventDay = 0;       // the day for which the events were last refreshed
    int64_t m_tDailyFreeTime = 0;  // when the free-video popup was last shown
};
