// The season pass: 30 ranks climbed with the stars won in levels, open for 21 days out of every 28. Stars wait in a
// small pool until the map flies them to the banner; a full rank is cleared on the season screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/events/season/SeasonData.h"

namespace json98 {
class Json;
}
class KxDataBase;

constexpr int kSeasonRankCount = 30;

struct stSeasonSave {
    using Claims = std::array<int, kSeasonRankCount>;  // 1 where the reward of rank index + 1 was claimed

    // A blank record of that season, starting today.
    void InitSeasonSave(int number);

    int season = 0;  // 0 before the first
    int rank = 1;    // the one collecting stars
    int clear = 0;   // the highest cleared
    Claims f_get{};
    Claims p_get{};
    int star = 0;
    int r_star = 0;  // the pool
    int64_t start = 0;
    int64_t end = 0;
    int64_t next = 0;
};

class SeasonManager {
public:
    static SeasonManager* s_pSeasonManager;

    SeasonManager();
    virtual ~SeasonManager();

    // A first run, without a player record.
    void SetInit();
    // Both take the "season" section of the player record; version is the record's format.
    void LoadDataByJson(int version, const json98::Json& section);
    void SaveDataByJson(json98::Json& section) const;
    void LoadSeasonCsvData(int season);

    // The calendar step: opens and closes the window, and begins the next season when it is due.
    void ChangeRefesh();
    // Rebuilds the home banner and removes the season screen.
    static void RefeshSeason();
    bool IsShowHompage() const;
    bool IsCollectStar() const;
    // 0 while the pass is hidden.
    int GetSeaseon() const { return IsShowHompage() ? m_stSave.season : 0; }
    int64_t GetSeasonEndDay() const { return m_stSave.end; }

    int GetCurRank() const { return m_stSave.rank; }
    int GetClearRank() const { return m_stSave.clear; }
    int GetCurRankStar() const { return m_stSave.star; }
    int GetCurRankNeedStar() const;
    const std::string& GetCurRankStarString() const { return m_strCurRankStar; }
    float GetCurRankPercent() const;
    SeasonData* GetSeasonData(int rank) const;

    bool IsShowFreeBtn(int rank) const { return IsClaimable(m_stSave.f_get, rank); }
    bool IsShowPremiumBtn(int rank) const { return IsClaimable(m_stSave.p_get, rank); }
    bool IsFreeRewardGet(int rank) const;
    bool IsPremiumRewardGet(int rank) const;
    // Some reward waits to be claimed.
    bool IsGetReward() const;
    bool SetRewardedItem(const SeasonData* data, bool free);

    // Stars: into the pool after a level, out of it for the map's flight, onto the rank when the flight has landed.
    void AddReaminStarCount(int stars);
    int GetRemainStarCount() const { return IsShowHompage() ? m_stSave.r_star : 0; }
    int GetRemainAddStarCount();
    void SetApplyStarCount();
    bool IsCurRankStarAllCollect() const;

    // The three steps of a rank clear: fill the rank, move on to the next, carry the pool into it.
    void AddCurStar();
    void SetClearRank(int season);
    int GetRemainAddStarCountApplyRank();

private:
    void ReadSection(int version, const json98::Json& section);
    void BeginSeason(int season);
    void SetCurRank(int rank);
    void SetStar(int stars);
    bool IsClaimable(const stSeasonSave::Claims& claims, int rank) const;
    bool IsAllClear() const { return m_stSave.clear == kSeasonRankCount; }

    bool m_bLoaded = false;
    bool m_bActive = false;  // the window is open and the season has its table
    int m_iPendingStar = 0;  // taken out of the pool and still in flight
    std::unique_ptr<KxDataBase> m_pSeasonDB;
    stSeasonSave m_stSave;
    SeasonData* m_pCurSeasonData = nullptr;
    std::string m_strCurRankStar;
    std::array<std::unique_ptr<SeasonData>, kSeasonRankCount> m_pSeasonData;  // all of them or none
};
