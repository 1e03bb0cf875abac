// The time left in a season or a weekend chain, on its plate: whole days refreshed hourly, then the last day's clock.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

class Countdown : public engine::Node {
public:
    enum Schedule { SCHEDULE_OFF, SCHEDULE_SECONDS, SCHEDULE_HOURS };

    Countdown(engine::Vec2 at, float fontSize);

    void Start(int64_t endTime);
    // Shows the time left and chooses the pace of the next refresh.
    void RemainTime();
    void StartSchedule(int type);
    void EndSchedule() { StartSchedule(SCHEDULE_OFF); }

private:
    engine::Label* m_pTimeLabel;
    int64_t m_tEndTime = 0;
    int64_t m_tRemainTime = 0;
    int m_iScheduleType = SCHEDULE_OFF;
};
