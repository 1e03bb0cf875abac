/*
 * Keeps the saved state of the chain together with the attempt in progress, which lives in memory.
 * Loading a record ends in the day check, which keeps a chain whose dates cover today and
 * otherwise opens, closes or resets one. An attempt goes through SetEventPlay,
 * SaveEventLevelPlayGame, SaveClearStep after a win, and CheckMapScenePlayStep back on the map. A
 * saved play step above the clear step marks an attempt that was started and not won. The refills
 * do nothing while plays are left.
 */
#include "Classes/events/chain/EventLevelManager.h"

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/RecordTime.h"
#include "Classes/events/chain/EventLevelMap.h"
#include "Classes/events/daily/EventMgr.h"

using json98::Json;

namespace {

constexpr int kFirstUnlockedLevel = 31;
constexpr int kRowCycle = 48;
constexpr int kMaxPlays = stEventLevelSave::kMaxPlays;
constexpr int kFreePlaySeconds = 90 * calendar::kSecondsPerMinute;
constexpr int kVideoRefillSeconds = calendar::kSecondsPerHour;
constexpr int kFirstRefillPrice = 450;
constexpr int kRefillPriceStep = 150;
constexpr int kHighestRefillPrice = 1500;
// Far above any real count of chains or refills, and far below where arithmetic on them overflows.
constexpr int kCounterLimit = 1'000'000;

// The length of a chain that opens on that day; 0 when none does.
constexpr int DaysUntilMonday(int weekDay) {
    // Each count ends the chain at the same Monday: a chain first seen on Saturday gets 2 days,
    // one first seen on Friday gets 3.
    switch (weekDay) {
        case calendar::FRIDAY: return 3;
        case calendar::SATURDAY: return 2;
        case calendar::SUNDAY: return 1;
        default: return 0;
    }
}

bool IsUnlocked() {
    return DataMgr::s_pDataMgr->m_iUnlockLevel >= kFirstUnlockedLevel;
}

void SaveRecord() {
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
}

}  // namespace

EventLevelManager* EventLevelManager::s_pEventLevelManager = nullptr;

EventLevelManager::EventLevelManager() {
    s_pEventLevelManager = this;
}

EventLevelManager::~EventLevelManager() {
    s_pEventLevelManager = nullptr;
}

void EventLevelManager::LoadDataByJson(const Json& section) {
    if (!section.is_null()) {
        // Values from the record are forced into range, because steps are later used as array
        // indexes and the counters go into arithmetic.
        m_Save.m_iRank = std::clamp(section["rank"].int_value(), 0, kCounterLimit);
        m_Save.m_bClose = section["close"].bool_value(false);
        m_Save.m_bFirstShow = section["show"].bool_value(true);
        m_Save.m_tStartTime = ReadRecordTime(section["start"]);
        m_Save.m_tEndTime = ReadRecordTime(section["end"]);
        m_Save.m_tResetTime = ReadRecordTime(section["reset"]);
        m_Save.m_tAdTime = ReadRecordTime(section["ad"]);
        m_Save.m_iPlayCount = std::clamp(section["count"].int_value(kMaxPlays), 0, kMaxPlays);
        m_Save.m_iPlayStep = std::clamp(section["play"].int_value(), 0, kStepCount);
        m_Save.m_iClearStep = std::clamp(section["clear"].int_value(), 0, kStepCount);
        // Paid steps are limited by won steps, so the clear step has to be read first.
        m_Save.m_iRewardStep = std::clamp(section["reward"].int_value(), 0, m_Save.m_iClearStep);
        m_Save.m_iTryCount = std::clamp(section["try"].int_value(), 0, kCounterLimit);
        // The row pointer is not part of the record; it is looked up again from the rank, which
        // must be loaded by now.
        m_Save.m_pEventLevel = DataMgr::s_pDataMgr->GetEvevtLevelData(GetEventLevelIndex());
    }
    // This also runs for a null section, so a record without chain data can still open its first
    // chain.
    ChangeRefesh();
}

void EventLevelManager::SaveDataByJson(Json& section) const {
    section["rank"] = m_Save.m_iRank;
    section["close"] = m_Save.m_bClose;
    section["show"] = m_Save.m_bFirstShow;
    section["start"] = WriteRecordTime(m_Save.m_tStartTime);
    section["end"] = WriteRecordTime(m_Save.m_tEndTime);
    section["reset"] = WriteRecordTime(m_Save.m_tResetTime);
    section["ad"] = WriteRecordTime(m_Save.m_tAdTime);
    section["count"] = m_Save.m_iPlayCount;
    section["play"] = m_Save.m_iPlayStep;
    section["clear"] = m_Save.m_iClearStep;
    section["reward"] = m_Save.m_iRewardStep;
    section["try"] = m_Save.m_iTryCount;
}

void EventLevelManager::ChangeRefesh() {
    const int64_t today = EventMgr::s_pEventMgr->GetTodayStartTime();
    const bool running =
        IsUnlocked() && m_Save.m_tStartTime != 0 && m_Save.m_tStartTime <= today && today < m_Save.m_tEndTime;
    // SetEventLevelData runs just when no chain is running, so a reload during the weekend keeps
    // its progress. The end is exclusive: on Monday today equals m_tEndTime and the chain is over.
    // Without a row the chain stays hidden even if its dates fit.
    m_bShowHomePage = (running || SetEventLevelData()) && m_Save.m_pEventLevel;
}

bool EventLevelManager::SetEventLevelData() {
    if (!IsUnlocked()) {
        // Below the unlock level the whole state returns to its defaults, the rank included.
        m_Save = {};
        return false;
    }
    if (const int days = DaysUntilMonday(EventMgr::s_pEventMgr->GetWeekDay())) {
        OpenChain(days);
        return true;
    }
    // The flag makes the closing write happen once; later weekday checks find it set and save
    // nothing.
    if (!m_Save.m_bClose) {
        m_Save.m_bClose = true;
        SaveRecord();
    }
    return false;
}

void EventLevelManager::OpenChain(int days) {
    const int64_t today = EventMgr::s_pEventMgr->GetTodayStartTime();
    // The fields not named here fall back to their defaults: three plays, no steps won or paid, no
    // refills bought, and the first notice due again. The rank alone carries over from the old
    // chain.
    m_Save = {.m_iRank = m_Save.m_iRank + 1,
              .m_bClose = false,
              .m_tStartTime = today,
              .m_tEndTime = calendar::AddDays(today, days)};
    // The row index comes from the rank, so this has to follow the assignment above.
    m_Save.m_pEventLevel = DataMgr::s_pDataMgr->GetEvevtLevelData(GetEventLevelIndex());
    SaveRecord();
    if (EventLevelMap::s_pEventLevelMap) EventLevelMap::s_pEventLevelMap->ChangeEventLevelMap();
}

bool EventLevelManager::IsShowReward() const {
    return m_Save.m_pEventLevel && m_Save.m_iClearStep > m_Save.m_iRewardStep;
}

void EventLevelManager::SetFirstShowDisable() {
    if (!m_Save.m_bFirstShow) return;
    m_Save.m_bFirstShow = false;
    SaveRecord();
}

int EventLevelManager::GetEventLevelIndex() const {
    // Rows repeat after 48 chains: rank 48 gives row 48 and rank 49 gives row 1. Rank 0, before
    // the first chain, gives 0.
    return (m_Save.m_iRank - 1) % kRowCycle + 1;
}

int EventLevelManager::GetEventLevelThema() const {
    return m_Save.m_pEventLevel ? m_Save.m_pEventLevel->theme : THEMA_NONE;
}

std::string EventLevelManager::GetEventTitle() const {
    return m_Save.m_pEventLevel ? DataMgr::s_pDataMgr->GetShortString(m_Save.m_pEventLevel->title) : "";
}

void EventLevelManager::SetEventPlay() {
    m_iEventPlayThema = GetEventLevelThema();
    // After six wins this becomes 7, for which GetEventPlayLevel returns 0 and CanStartPlay
    // refuses.
    m_iEventPlayStep = m_Save.m_iClearStep + 1;
    m_iEventPlayLevel = 0;
}

int EventLevelManager::GetEventPlayLevel() const {
    // A started level is remembered by its id, so a chain that opens during play does not change
    // it.
    if (IsEventLevelPlay()) return m_iEventPlayLevel;
    const bool hasStep = m_Save.m_pEventLevel && m_iEventPlayStep >= 1 && m_iEventPlayStep <= kStepCount;
    return hasStep ? m_Save.m_pEventLevel->level[m_iEventPlayStep - 1] : 0;
}

bool EventLevelManager::CanStartPlay() const {
    return IsOpen() && GetEventPlayLevel() != 0;
}

bool EventLevelManager::SaveEventLevelPlayGame() {
    if (!CanStartPlay()) return false;
    // Saving the step at the start lets a loss be charged even if the game is closed in the middle
    // of the level.
    m_Save.m_iPlayStep = m_iEventPlayStep;
    m_iEventPlayLevel = GetEventPlayLevel();
    DataMgr::s_pDataMgr->m_iPlayLevel = m_iEventPlayLevel;
    SaveRecord();
    return true;
}

void EventLevelManager::SaveClearStep() {
    // The win counts if it is the next step of the current chain. A win of step 4 is dropped when
    // a new chain has meanwhile reset the clear step to 0. The exchange zeroes the played step, so
    // a repeated call fails this test. The record is not written here.
    if (m_iEventPlayStep != m_Save.m_iClearStep + 1 || m_iEventPlayStep > kStepCount) return;
    m_Save.m_iClearStep = std::exchange(m_iEventPlayStep, 0);
}

bool EventLevelManager::CheckMapScenePlayStep() {
    m_iEventPlayThema = THEMA_NONE;
    m_iEventPlayStep = 0;
    m_iEventPlayLevel = 0;
    // With 2 steps won, a lost step 3 leaves 3 > 2 and costs a play; after a win the clear step is
    // 3 too and nothing is charged.
    if (m_Save.m_iPlayStep <= m_Save.m_iClearStep) return false;

    // Zeroing the step keeps the next arrival at the map from charging the same attempt again.
    m_Save.m_iPlayStep = 0;
    m_Save.m_iPlayCount = std::max(m_Save.m_iPlayCount - 1, 0);
    // The wait for a free play starts when the last play is spent, not at each loss.
    if (m_Save.m_iPlayCount == 0) m_Save.m_tResetTime = DataMgr::GetCurTime() + kFreePlaySeconds;
    SaveRecord();
    return true;
}

void EventLevelManager::SaveRewardStep(int step) {
    // Payment cannot run ahead of the wins. The caller writes the record.
    if (m_Save.m_iClearStep >= step) m_Save.m_iRewardStep = step;
}

int EventLevelManager::GetTryPrice() const {
    // The price goes 450, 600, 750 and so on, and reaches the cap of 1500 after seven refills.
    return std::min(kFirstRefillPrice + kRefillPriceStep * m_Save.m_iTryCount, kHighestRefillPrice);
}

void EventLevelManager::SetAddPlayCountResetTime() {
    if (m_Save.m_iPlayCount != 0 || m_Save.m_tResetTime == 0) return;
    m_Save.m_iPlayCount = 1;
    m_Save.m_tResetTime = 0;
    SaveRecord();
}

bool EventLevelManager::SetAddPlayCountTryCoin() {
    if (!IsTryCoin()) return false;
    // The coins themselves are taken by the caller, which must also save.
    m_Save.m_iPlayCount = kMaxPlays;
    m_Save.m_tResetTime = 0;
    ++m_Save.m_iTryCount;
    return true;
}

bool EventLevelManager::SetAddPlayCountAd() {
    if (!IsShowAd()) return false;
    m_Save.m_iPlayCount = 1;
    m_Save.m_tResetTime = 0;
    m_Save.m_tAdTime = DataMgr::GetCurTime() + kVideoRefillSeconds;
    return true;
}

void EventLevelManager::CheckAdTime() {
    // IsShowAd tests for zero and does not look at the clock, so a finished wait keeps the video
    // hidden until this call clears it.
    if (m_Save.m_tAdTime == 0 || DataMgr::GetCurTime() < m_Save.m_tAdTime) return;
    m_Save.m_tAdTime = 0;
    SaveRecord();
}
