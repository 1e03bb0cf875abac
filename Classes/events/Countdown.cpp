/*
 * Shows the time left until an end time and refreshes itself by a named timer. Start shows it at
 * once; each refresh then reads the clock anew and may change the timer's pace, so a late tick
 * adds no error.
 */
#include "Classes/events/Countdown.h"

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr std::string_view kTimer = "countdown";

}  // namespace

Countdown::Countdown(engine::Vec2 at, float fontSize) {
    setPosition(at);
    ui::AddPicture(this, "map/bg_season_time.png", {});
    m_pTimeLabel = ui::AddText(this, ui::ClockText(0), {}, ui::ButtonStyle(fontSize));
}

void Countdown::Start(int64_t endTime) {
    m_tEndTime = endTime;
    RemainTime();
}

void Countdown::RemainTime() {
    m_tRemainTime = std::max<int64_t>(m_tEndTime - DataMgr::GetCurTime(), 0);
    m_pTimeLabel->setText(ui::CountdownText(m_tRemainTime));
    // Exactly one day left still counts as hourly. At zero the pace stays as it is, and
    // EndSchedule stops the timer.
    if (m_tRemainTime > 0) StartSchedule(m_tRemainTime < calendar::kSecondsPerDay ? SCHEDULE_SECONDS : SCHEDULE_HOURS);
}

void Countdown::StartSchedule(int type) {
    // The timer itself comes through here on each refresh; an unchanged pace must not restart it.
    if (type == m_iScheduleType) return;
    m_iScheduleType = type;
    unschedule(kTimer);
    if (type == SCHEDULE_SECONDS || type == SCHEDULE_HOURS) {
        schedule(kTimer, type == SCHEDULE_SECONDS ? 1 : calendar::kSecondsPerHour, [this](float) { RemainTime(); });
    }
}
