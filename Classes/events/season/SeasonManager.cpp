/*
 * Holds the season record and the parsed rank table, and moves both along with the calendar.
 * Loading and a first run both end in ChangeRefesh, which starts a season when one is due and
 * tells the home page and the season screen. Stars move from r_star to m_iPendingStar and then to
 * star. After each table load SetCurRank must run, since loading clears the current rank's
 * pointer, and it must come before SetStar, which takes its limit from that rank.
 */
#include "Classes/events/season/SeasonManager.h"

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/RecordTime.h"
#include "Classes/events/RewardItems.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/season/Season.h"
#include "Classes/meta/map/HomePage.h"

using json98::Json;
using Claims = stSeasonSave::Claims;

namespace {

constexpr int kOpenDays = 21;
constexpr int kCycleDays = 28;
constexpr int kTableCycle = 5;
constexpr int kPoolSize = 3;
// Stars are pooled one level before the pass appears, so that it opens with a flight of stars.
constexpr int kFirstPoolingLevel = 10;
constexpr int kFirstShownLevel = 11;
// Older records kept the number of claimed rewards instead of a flag for each.
constexpr int kFirstVersionWithFlags = 3;
// Far above any real season, and far below where counting on overflows.
constexpr int kSeasonLimit = 1'000'000;

constexpr bool IsRank(int rank) {
    return rank >= 1 && rank <= kSeasonRankCount;
}

bool IsClaimed(const Claims& claims, int rank) {
    return IsRank(rank) && claims[rank - 1] == 1;
}

void ReadClaimFlags(Claims& claims, const Json& text) {
    GameConst::sGetStringToCount(claims.data(), text.string_value().c_str(), kSeasonRankCount, "&");
    // Any value other than 1 counts as not claimed.
    for (int& flag : claims) flag = flag == 1;
}

void ReadClaimCount(Claims& claims, const Json& count) {
    // An old count of 4 marks ranks 1 to 4 as claimed; a count of 40 marks all 30.
    std::fill_n(claims.begin(), std::clamp(count.int_value(), 0, kSeasonRankCount), 1);
}

std::string WriteClaimFlags(const Claims& claims) {
    std::string text;
    for (const int flag : claims) text += (text.empty() ? "" : "&") + std::to_string(flag);
    return text;
}

void SaveRecord() {
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
}

}  // namespace

// Replaces the whole record, so rank, claims, stars and pool fall back to their defaults. Day 0 is
// today, the pass closes on day 21 and the next season is due on day 28.
void stSeasonSave::InitSeasonSave(int number) {
    const int64_t today = EventMgr::s_pEventMgr->GetTodayStartTime();
    *this = {.season = number,
             .start = today,
             .end = calendar::AddDays(today, kOpenDays),
             .next = calendar::AddDays(today, kCycleDays)};
}

SeasonManager* SeasonManager::s_pSeasonManager = nullptr;

SeasonManager::SeasonManager() {
    s_pSeasonManager = this;
    // Season 0 makes the first ChangeRefesh begin season 1, unless a loaded record replaces it.
    // The event manager must already exist, because the start day comes from it.
    m_stSave.InitSeasonSave(0);
}

SeasonManager::~SeasonManager() {
    s_pSeasonManager = nullptr;
}

// ---- The record and the table

void SeasonManager::SetInit() {
    m_bLoaded = true;
    m_bActive = false;
    m_iPendingStar = 0;
    ChangeRefesh();
}

void SeasonManager::LoadDataByJson(int version, const Json& section) {
    if (!section.is_null()) ReadSection(version, section);
    m_bLoaded = true;
    m_iPendingStar = 0;
    ChangeRefesh();
}

void SeasonManager::ReadSection(int version, const Json& section) {
    // A record without a season number counts as season 1. Season 0 loads no table and leaves it
    // to ChangeRefesh to begin the first season.
    m_stSave.season = std::clamp(section["season"].int_value(1), 0, kSeasonLimit);
    if (m_stSave.season > 0) LoadSeasonCsvData(m_stSave.season);
    SetCurRank(std::clamp(section["rank"].int_value(1), 1, kSeasonRankCount));
    // The last rank is the only one that stays current once it is cleared.
    const int mostCleared = m_stSave.rank == kSeasonRankCount ? kSeasonRankCount : m_stSave.rank - 1;
    // With rank 12 current, a saved value of 20 is cut to 11.
    m_stSave.clear = std::clamp(section["clear"].int_value(), 0, mostCleared);
    if (version >= kFirstVersionWithFlags) {
        ReadClaimFlags(m_stSave.f_get, section["f_get"]);
        ReadClaimFlags(m_stSave.p_get, section["p_get"]);
    } else {
        ReadClaimCount(m_stSave.f_get, section["f_reward"]);
        ReadClaimCount(m_stSave.p_get, section["p_reward"]);
    }
    SetStar(section["star"].int_value());
    m_stSave.r_star = std::clamp(section["r_star"].int_value(), 0, kPoolSize);
    m_stSave.start = ReadRecordTime(section["start"]);
    m_stSave.end = ReadRecordTime(section["end"]);
    m_stSave.next = ReadRecordTime(section["next"]);
}

void SeasonManager::SaveDataByJson(Json& section) const {
    section["season"] = m_stSave.season;
    section["rank"] = m_stSave.rank;
    section["clear"] = m_stSave.clear;
    section["f_get"] = WriteClaimFlags(m_stSave.f_get);
    section["p_get"] = WriteClaimFlags(m_stSave.p_get);
    section["star"] = m_stSave.star;
    section["r_star"] = m_stSave.r_star;
    section["start"] = WriteRecordTime(m_stSave.start);
    section["end"] = WriteRecordTime(m_stSave.end);
    section["next"] = WriteRecordTime(m_stSave.next);
}

void SeasonManager::LoadSeasonCsvData(int season) {
    // The pointer and the parsed ranks are dropped before the database is replaced, because they
    // refer to its rows.
    m_pCurSeasonData = nullptr;
    m_pSeasonData = {};
    // Five tables take turns: season 5 reads season_5, season 6 reads season_1 and season 7 reads
    // season_2. Only season 1 itself uses the file without a number.
    const std::string file =
        season == 1 ? "data/season.data" : engine::format("data/season_%d.data", (season - 1) % kTableCycle + 1);
    m_pSeasonDB = std::make_unique<KxDataBase>();
    m_pSeasonDB->init(file.c_str(), sizeof(stSeason));

    for (int rank = 1; rank <= kSeasonRankCount; ++rank) {
        const auto* row = m_pSeasonDB->GetRow<stSeason>(rank);
        // One missing row, or one that needs no stars, discards the whole table. That keeps the
        // pass closed and spares GetCurRankPercent a division by zero.
        if (!row || row->need < 1) {
            m_pSeasonData = {};
            return;
        }
        m_pSeasonData[rank - 1] = std::make_unique<SeasonData>(row);
    }
}

// ---- The calendar

void SeasonManager::ChangeRefesh() {
    // Before loading, the record is still the blank season 0; going on would begin season 1 and
    // save it over the player's progress.
    if (!m_bLoaded) return;
    const int64_t today = EventMgr::s_pEventMgr->GetTodayStartTime();
    // However long the player was away, the number rises by one and the new season starts today.
    // Someone due on day 28 who returns on day 40 gets the full 21 days from day 40.
    const bool begins = m_stSave.season == 0 || today >= m_stSave.next;
    if (begins) BeginSeason(m_stSave.season + 1);

    const bool wasActive = m_bActive;
    // The end day itself is already closed. A season without a table never becomes active, so code
    // behind m_bActive can count on a current rank.
    m_bActive = m_pCurSeasonData && m_stSave.start <= today && today < m_stSave.end;
    if (begins || m_bActive != wasActive) RefeshSeason();
}

void SeasonManager::BeginSeason(int season) {
    LoadSeasonCsvData(season);
    m_stSave.InitSeasonSave(season);
    SetCurRank(1);
    SetStar(0);
    // Stars still in flight belong to the old season and must not land in the new one.
    m_iPendingStar = 0;
    if (season > 1) DataMgr::s_pDataMgr->SetBankSizeUp(false);
    SaveRecord();
}

void SeasonManager::RefeshSeason() {
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->SetSeasonBtn();
    if (Season::s_pSeason) Season::s_pSeason->ChangeSeason();
}

bool SeasonManager::IsShowHompage() const {
    return m_bActive && DataMgr::s_pDataMgr->m_iUnlockLevel >= kFirstShownLevel;
}

bool SeasonManager::IsCollectStar() const {
    return m_bActive && DataMgr::s_pDataMgr->m_iUnlockLevel >= kFirstPoolingLevel;
}

// ---- Ranks and rewards

void SeasonManager::SetCurRank(int rank) {
    m_stSave.rank = rank;
    m_pCurSeasonData = GetSeasonData(rank);
}

void SeasonManager::SetStar(int stars) {
    // Keeps the stars between 0 and the rank's need: 12 stars on a rank that needs 10 become 10.
    // Without a table only the lower limit holds.
    m_stSave.star = std::max(m_pCurSeasonData ? std::min(stars, GetCurRankNeedStar()) : stars, 0);
    m_strCurRankStar = engine::format("%d / %d", m_stSave.star, GetCurRankNeedStar());
}

int SeasonManager::GetCurRankNeedStar() const {
    return m_pCurSeasonData ? m_pCurSeasonData->GetNeedStar() : 0;
}

float SeasonManager::GetCurRankPercent() const {
    return m_pCurSeasonData ? m_stSave.star * 100.f / GetCurRankNeedStar() : 0;
}

SeasonData* SeasonManager::GetSeasonData(int rank) const {
    return IsRank(rank) ? m_pSeasonData[rank - 1].get() : nullptr;
}

// Ranks up to the highest cleared one can be claimed, in any order, each lane by its own flags.
bool SeasonManager::IsClaimable(const Claims& claims, int rank) const {
    return IsRank(rank) && rank <= m_stSave.clear && !IsClaimed(claims, rank);
}

bool SeasonManager::IsFreeRewardGet(int rank) const {
    return IsShowHompage() && IsClaimed(m_stSave.f_get, rank);
}

bool SeasonManager::IsPremiumRewardGet(int rank) const {
    return IsShowHompage() && IsClaimed(m_stSave.p_get, rank);
}

bool SeasonManager::IsGetReward() const {
    for (int rank = 1; rank <= m_stSave.clear; ++rank) {
        if (IsShowFreeBtn(rank) || IsShowPremiumBtn(rank)) return true;
    }
    return false;
}

bool SeasonManager::SetRewardedItem(const SeasonData* data, bool free) {
    if (!IsShowHompage()) return false;
    (free ? m_stSave.f_get : m_stSave.p_get)[data->GetRank() - 1] = 1;
    const stSeason_Item& lane = data->GetLane(free);
    for (int i = 0; i < lane.count; ++i) {
        DataMgr::s_pDataMgr->AddSeasonItem(lane.kind[i], lane.amount[i], lane.minutes[i]);
    }
    SaveRecord();
    reward_item::RefreshCounters();
    return true;
}

// ---- Stars

void SeasonManager::AddReaminStarCount(int stars) {
    if (IsCollectStar() && !IsAllClear()) m_stSave.r_star = std::clamp(m_stSave.r_star + stars, 0, kPoolSize);
}

int SeasonManager::GetRemainAddStarCount() {
    if (!IsShowHompage()) return 0;
    const int shortfall = GetCurRankNeedStar() - m_stSave.star;
    // With 8 of 10 stars and 3 in the pool, 2 take off and 1 stays. SetApplyStarCount has to
    // follow before the next call, which overwrites the pending number.
    m_iPendingStar = std::min(m_stSave.r_star, shortfall);
    // A rank that is full already discards the pool.
    m_stSave.r_star = shortfall == 0 ? 0 : m_stSave.r_star - m_iPendingStar;
    return m_iPendingStar;
}

void SeasonManager::SetApplyStarCount() {
    if (!IsShowHompage()) return;
    // The exchange empties the pending count, so a second call adds nothing.
    SetStar(m_stSave.star + std::exchange(m_iPendingStar, 0));
    SaveRecord();
}

bool SeasonManager::IsCurRankStarAllCollect() const {
    // Without a table the need is 0 and any star count would pass; IsShowHompage rules that out
    // first.
    return IsShowHompage() && !IsAllClear() && m_stSave.star >= GetCurRankNeedStar();
}

void SeasonManager::AddCurStar() {
    if (IsShowHompage()) SetStar(GetCurRankNeedStar());
}

void SeasonManager::SetClearRank(int season) {
    // The caller passes the season its screen was made for, so a clear that began before a season
    // change does not touch the new season.
    if (!IsShowHompage() || season != m_stSave.season) return;
    // Clearing rank 4 makes 4 the highest cleared and 5 the current rank with 0 stars. Clearing
    // rank 30 leaves it current with a full gauge and an empty pool. Nothing is saved until
    // GetRemainAddStarCountApplyRank.
    m_stSave.clear = m_stSave.rank;
    if (IsAllClear()) {
        m_stSave.r_star = 0;
        SetStar(GetCurRankNeedStar());
    } else {
        SetCurRank(m_stSave.rank + 1);
        SetStar(0);
    }
}

int SeasonManager::GetRemainAddStarCountApplyRank() {
    if (!IsShowHompage()) return 0;
    // Sets the stars instead of adding them, because SetClearRank has just reset them to 0. Pool
    // stars beyond the new rank's need are lost. After the last rank the full gauge is left alone.
    if (!IsAllClear()) SetStar(std::exchange(m_stSave.r_star, 0));
    SaveRecord();
    return m_stSave.star;
}
