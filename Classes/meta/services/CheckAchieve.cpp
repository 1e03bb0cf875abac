/*
 * Unlocks the achievements whose targets a progress value reaches. Entries are built from the
 * table and keyed by its id, while reports from the service are matched by online id. SetAchieve
 * marks an entry before sending the unlock, and LoadAchieve overwrites the marks with the reported
 * states.
 */
#include "Classes/meta/services/CheckAchieve.h"

#include "Classes/core/DataMgr.h"
#include "Classes/meta/services/GpgManager.h"

CheckAchieve::CheckAchieve() {
    for (const stAchieveData* row : DataMgr::s_pDataMgr->m_pAchieveData->GetRows<stAchieveData>()) {
        m_mapEntry[row->m_iId] = {row};
    }
}

void CheckAchieve::SetAchieve(int type, int value) {
    for (auto& [id, entry] : m_mapEntry) {
        if (entry.unlocked || entry.row->m_iAchieveType != type) continue;
        // Within a kind the targets rise with the id.
        if (entry.row->m_iTarget > value) return;
        entry.unlocked = true;
        if (GpgManager::s_pGpgManager) GpgManager::s_pGpgManager->UnlockAchievement(entry.row->m_szOnlineId.str());
    }
}

void CheckAchieve::LoadAchieve(const json98::Json& json) {
    AchieveStates states;
    for (const json98::Json& item : json.array_items()) {
        states.push_back({item["id"].string_value(), item["state"].int_value(stAchieveState::kLocked)});
    }
    LoadAchieve(states);
}

void CheckAchieve::LoadAchieve(const AchieveStates& states) {
    for (const stAchieveState& reported : states) {
        // Unknown ids are skipped. A locked report clears the mark, so SetAchieve can send that
        // unlock again.
        if (Entry* entry = FindCheckAcieveData(reported.id))
            entry->unlocked = reported.state == stAchieveState::kUnlocked;
    }
}

CheckAchieve::Entry* CheckAchieve::FindCheckAcieveData(std::string_view onlineId) {
    for (auto& [id, entry] : m_mapEntry) {
        if (onlineId == entry.row->m_szOnlineId.c_str()) return &entry;
    }
    return nullptr;
}
