/*
 * Turns one table row into two parsed reward lanes; the object keeps the row pointer and reads
 * rank and need through it, so the row must outlive it.
 */
#include "Classes/events/season/SeasonData.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/TableRows.h"

namespace {

stSeason_Item ParseLane(int box, int count, const char* kinds, const char* amounts, const char* minutes) {
    constexpr int kMax = stSeason_Item::kMaxEntries;
    // A count of 0 becomes 1 and a count of 7 becomes 5, so loops up to count stay inside the
    // arrays and entry 0 can be read.
    stSeason_Item lane{.box = box, .count = std::clamp(count, 1, kMax)};
    GameConst::sGetStringToCount(lane.kind.data(), kinds, kMax, "&");
    GameConst::sGetStringToCount(lane.amount.data(), amounts, kMax, "&");
    GameConst::sGetStringToCount(lane.minutes.data(), minutes, kMax, "&");
    return lane;
}

}  // namespace

// Box 4 gives its own picture, while 0 or 9 gives picture 1.
std::string stSeason_Item::GetBoxPicture(bool open) const {
    return engine::format(open ? "map/season_box_%d_2.png" : "map/season_box_%d_1.png", HasBoxPicture() ? box : 1);
}

SeasonData::SeasonData(const stSeason* row) : m_pRow(row) {
    SetSeasonItem();
}

void SeasonData::SetSeasonItem() {
    const stSeason& row = *m_pRow;
    m_stPremium = ParseLane(row.p_box, row.p_count, row.p_kind.c_str(), row.p_amount.c_str(), row.p_minutes.c_str());
    m_stFree = ParseLane(row.f_box, row.f_count, row.f_kind.c_str(), row.f_amount.c_str(), row.f_minutes.c_str());
}

int SeasonData::GetRank() const {
    return m_pRow->rank;
}

int SeasonData::GetNeedStar() const {
    return m_pRow->need;
}
