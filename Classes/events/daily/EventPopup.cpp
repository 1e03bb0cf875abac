/*
 * Runs the shared course of the event popups: sliding in, a countdown ticking once a second, and
 * the return to the map's arrival chain after closing. The derived popup has to place
 * m_pRemainLabel before StartCountdown, which writes to it at once.
 */
#include "Classes/events/daily/EventPopup.h"

#include "Classes/core/KxSound.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/meta/map/MapScene.h"

namespace {

constexpr std::string_view kTimer = "countdown";

}  // namespace

EventPopup::EventPopup(KxScene* scene, int layer, engine::Size panel, EventData* event)
    : Popup(scene, layer, panel), m_pEventData(event) {}

void EventPopup::Present() {
    HoldCoinBtn();
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}

void EventPopup::StartClose() {
    // Clears the flag as it reads it, so the timer is stopped once at most.
    if (std::exchange(m_bRemainTime, false)) unschedule(kTimer);
    Popup::StartClose();
}

void EventPopup::EndClose() {
    Popup::EndClose();
    MapScene::sContinueArrival(this);
}

void EventPopup::StartCountdown() {
    m_bRemainTime = true;
    schedule(kTimer, 1, [this](float) { RemainTime(); });
    RemainTime();
}

void EventPopup::RemainTime() {
    const EventMgr& clock = *EventMgr::s_pEventMgr;
    const int64_t dayLength = clock.GetTomorrowStartTime() - clock.GetTodayStartTime();
    const int64_t remaining = clock.GetRemainTime();
    // More than a day's length left means the clock stands before today's start; the label then
    // keeps its last text.
    if (remaining <= dayLength) m_pRemainLabel->setText(ui::ClockText(remaining));
}
