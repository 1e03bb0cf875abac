/*
 * Keeps the highest value per leaderboard and passes on only improvements.
 */
#include "Classes/meta/services/CheckLeaderboard.h"

#include "Classes/core/DataMgr.h"
#include "Classes/meta/services/GpgManager.h"

CheckLeaderboard::CheckLeaderboard() {
    for (const int type : {LEADERBOARD_SCORE, LEADERBOARD_LEVEL, LEADERBOARD_STAR}) {
        // A type without a table row gets no entry, and SetLeaderboard then ignores it.
        if (const stLeaderData* row = DataMgr::s_pDataMgr->GetLeaderBoardData(type)) m_mapEntry[type] = {row};
    }
}

void CheckLeaderboard::SetLeaderboard(int type, int value) {
    const auto found = m_mapEntry.find(type);
    // The best starts at 0, so zero and negative values are not submitted.
    if (found == m_mapEntry.end() || value <= found->second.best) return;
    Entry& entry = found->second;
    entry.best = value;
    if (GpgManager::s_pGpgManager) GpgManager::s_pGpgManager->ldbSubmitScore(entry.row->m_szOnlineId.str(), value);
}
