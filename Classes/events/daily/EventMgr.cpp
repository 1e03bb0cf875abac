/*
 * Holds the bounds of the current day, owns the event objects and carries them from one day to the
 * next. ReadClock sets the bounds, while m_tEventDay says which day the events' progress belongs
 * to; a difference between the two is what makes a new day. ChangeDayRefesh acts on it, then
 * refreshes the other managers and the open pages. Loading fills the existing objects and ends
 * with the same comparison, so a record from an earlier day is rolled over at once.
 */
#include "Classes/events/daily/EventMgr.h"

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/RecordTime.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/ShopPage.h"
#include "Classes/meta/shop/ShopPopup.h"

using json98::Json;

namespace {

// The free videos are offered unasked at most this often.
constexpr int kDailyFreeOfferSeconds = calendar::kSecondsPerHour;
// XORed into one of the two copies of the event day in the record; the same XOR again gives the
// day back.
constexpr int64_t kEventDayMask = 0x2C6B'5E37'A80F;

void RefreshHomeAndShops() {
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->RefreshEventBtn();
    if (ShopPage::s_pShopPage) ShopPage::s_pShopPage->RefreshShop();
    if (ShopPopup::s_pShopPopup) ShopPopup::s_pShopPopup->RefreshShop();
}

}  // namespace

EventMgr* EventMgr::s_pEventMgr = nullptr;

EventMgr::EventMgr() {
    s_pEventMgr = this;
    // The weekday has to be known before AddEventToday chooses a type by it.
    ReadClock();
    // New events belong to today, so no new day is seen until a record with another day is loaded.
    m_tEventDay = m_tTodayTime;
    for (const int type : {EVENT_FREE_VIDEO, EVENT_LOGIN}) m_mapEventData[type] = std::make_unique<EventData>(type);
    AddEventToday();
}

EventMgr::~EventMgr() {
    s_pEventMgr = nullptr;
}

void EventMgr::ReadClock() {
    m_tTodayTime = DataMgr::GetTodayTime(m_iWeekDay);
    m_tTomorrowTime = calendar::AddDays(m_tTodayTime, 1);
}

int64_t EventMgr::GetRemainTime() const {
    return m_tTomorrowTime - DataMgr::GetCurTime();
}

bool EventMgr::IsDayOver() const {
    const int64_t now = DataMgr::GetCurTime();
    // The start of tomorrow already counts as over, while the start of today still belongs to the
    // day.
    return now < m_tTodayTime || now >= m_tTomorrowTime;
}

void EventMgr::ChangeDayRefesh(bool skipReset, bool forceWeekday, bool keepDaily) {
    ReadClock();
    // Needs the fresh clock and the old m_tEventDay, which is why that field is assigned only at
    // the end.
    const bool newDay = m_tEventDay != m_tTodayTime;
    // Without skipReset the events are always reset. With it, they are reset only on a new day and
    // only if forceWeekday is off.
    if (!skipReset || (newDay && !forceWeekday)) ResetEventsForNewDay(keepDaily);
    // The object changes its type but keeps its map key: made on weekday 2 and changed on weekday
    // 3, it sits under EVENT_WEEKDAY_FIRST + 2 with the type EVENT_WEEKDAY_FIRST + 3.
    if (forceWeekday || newDay) m_pWeekEventData->ChangeWeekDayRefesh(EVENT_WEEKDAY_FIRST + m_iWeekDay);

    if (IapManager::s_pIapManager) IapManager::s_pIapManager->ChangeRefesh();
    if (SeasonManager::s_pSeasonManager) SeasonManager::s_pSeasonManager->ChangeRefesh();
    if (EventLevelManager::s_pEventLevelManager) EventLevelManager::s_pEventLevelManager->ChangeRefesh();
    RefreshHomeAndShops();
    // The new day reaches the file with the next save.
    m_tEventDay = m_tTodayTime;
}

void EventMgr::ResetEventsForNewDay(bool keepDaily) {
    for (const auto& [type, event] : m_mapEventData) event->ChangeDayRefesh(keepDaily);
}

void EventMgr::CheckLoadEventData(bool keepDaily) {
    if (m_tEventDay != m_tTodayTime) ChangeDayRefesh(false, true, keepDaily);
}

void EventMgr::SetEvnetDay(int64_t /*masked*/, int64_t plain) {
    m_tEventDay = plain;
}

void EventMgr::Reset(bool keep) {
    for (const auto& [type, event] : m_mapEventData) event->Reset();
    m_tDailyFreeTime = 0;
    // Zero differs from today's start, so CheckLoadEventData below does a full refresh and stores
    // today. With keep, the zero stays until a later load or day refresh.
    m_tEventDay = 0;
    if (keep) return;
    CheckLoadEventData(false);
    if (EventPage::s_pEventPage) EventPage::s_pEventPage->RefreshEvent();
    RefreshHomeAndShops();
}

void EventMgr::AddEventToday() {
    const int type = EVENT_WEEKDAY_FIRST + m_iWeekDay;
    std::unique_ptr<EventData>& event = m_mapEventData[type];
    if (!event) event = std::make_unique<EventData>(type);
    m_pWeekEventData = event.get();
}

EventData* EventMgr::FindEventData(int type) const {
    const auto found = m_mapEventData.find(type);
    return found == m_mapEventData.end() ? nullptr : found->second.get();
}

bool EventMgr::IsShowDailyRewardPopup() const {
    const EventData* login = FindEventData(EVENT_LOGIN);
    return login && login->IsShowHomePage();
}

bool EventMgr::IsShowWeekDayPopup() const {
    return m_pWeekEventData->IsShowHomePage();
}

bool EventMgr::IsShowDailyFreePopup() const {
    const EventData* videos = FindEventData(EVENT_FREE_VIDEO);
    // Shown at 10:00, the popup is offered again from 11:00. A time of 0, never shown, passes at
    // once.
    return videos && videos->IsShowHomePage() && DataMgr::GetCurTime() >= m_tDailyFreeTime + kDailyFreeOfferSeconds;
}

void EventMgr::SaveShowDailyFreePopupTime() {
    m_tDailyFreeTime = DataMgr::GetCurTime();
    // Saved right away, so that the wait also holds after a restart.
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
}

void EventMgr::LoadDataByJson(const Json& section, bool cloudRestore) {
    SetEvnetDay(ReadRecordTime(section["day"]["enc64"]), ReadRecordTime(section["day"]["ori64"]));
    for (const Json& entry : section["data"].array_items()) LoadEvent(entry);
    m_tDailyFreeTime = ReadRecordTime(section["dailyfree"]);
    // Comes last, because it may reset the progress that was just loaded.
    CheckLoadEventData(cloudRestore);
}

void EventMgr::LoadEvent(const Json& entry) {
    const int type = entry["type"].int_value();
    // The record may hold another weekday than today's, and there is only one weekday event to
    // take it.
    EventData* event = IsWeekDayEvent(type) ? m_pWeekEventData : FindEventData(type);
    if (!event) return;
    // Changing the type resets the event and brings the goal that SetCurCount clamps to, so it
    // precedes the two loaded values.
    if (event->m_iType != type) event->ChangeWeekDayRefesh(type);
    event->m_bGet = entry["get"].bool_value();
    event->SetCurCount(entry["count"].int_value());
    // Every box opened, yet none today: there is no eighth box, so the next cycle has begun.
    if (type == EVENT_LOGIN && !event->m_bGet && event->GetCollectRemainCount() == 0) event->Reset();
}

void EventMgr::SaveDataByJson(Json& section) const {
    section["day"] =
        Json::object{{"enc64", WriteRecordTime(m_tEventDay ^ kEventDayMask)}, {"ori64", WriteRecordTime(m_tEventDay)}};
    Json::array events;
    for (const auto& [key, event] : m_mapEventData) {
        // The type is taken from the event, because the weekday event's key may be that of another
        // day.
        events.push_back(
            Json::object{{"get", event->m_bGet}, {"type", event->m_iType}, {"count", event->GetCurCount()}});
    }
    section["data"] = std::move(events);
    section["dailyfree"] = WriteRecordTime(m_tDailyFreeTime);
}
