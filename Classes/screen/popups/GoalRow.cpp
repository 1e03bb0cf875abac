/*
 * Turns a goal list into a centred row of icons. SetMission copies the wanted goals and rebuilds
 * the icons; only then can its callers write counts on them or mark them as failed, since both
 * work on the new icons.
 */
#include "Classes/screen/popups/GoalRow.h"

#include "Classes/core/DataMgr.h"
#include "Classes/match/GoalList.h"
#include "Classes/screen/popups/CollectSpr.h"

namespace {

constexpr float kIconScale = 1.3f;
constexpr float kIconSpacing = 50;

}  // namespace

GoalRow::GoalRow(engine::Vec2 centre) {
    setPosition(centre);
}

void GoalRow::ShowCounts(const GoalList& goals) {
    SetMission(goals, Listed::All);
    WriteCounts();
}

void GoalRow::ShowRemaining(const GoalList& goals) {
    SetMission(goals, Listed::Open);
    WriteCounts();
}

void GoalRow::ShowMissed(const GoalList& goals) {
    SetMission(goals, Listed::Open);
    for (int i = 0; i < m_iMissionCount; ++i) m_pMissionSpr[i]->SetFailedSpr();
}

void GoalRow::SetMission(const GoalList& goals, Listed listed) {
    m_iMissionCount = 0;
    m_Mission = {};
    for (int slot = 0; slot < goals.m_iCount; ++slot) {
        if (listed == Listed::Open && goals.IsFinished(slot)) continue;
        // A target of 20 with 14 claimed gives 6. Skipped goals leave no gap, as the index moves
        // on just for goals that are kept.
        m_Mission[m_iMissionCount++] = {goals.m_iKind[slot], goals.m_iSub[slot],
                                        goals.m_iTarget[slot] - goals.m_iClaimed[slot]};
    }
    AddIcons();
}

void GoalRow::AddIcons() {
    removeAllChildren();
    // The old icons have been removed, so their pointers must go too.
    m_pMissionSpr = {};
    for (int i = 0; i < m_iMissionCount; ++i) {
        const Goal& goal = m_Mission[i];
        auto* icon =
            add<CollectSpr>(0, DataMgr::s_pDataMgr->GetMissionSpriteFileName(goal.type, goal.image), goal.type);
        icon->setScale(kIconScale);
        // Three icons land at -50, 0 and 50, two at -25 and 25; 2.f keeps the half that integer
        // division would drop.
        icon->setPositionX(kIconSpacing * (i - (m_iMissionCount - 1) / 2.f));
        m_pMissionSpr[i] = icon;
    }
}

void GoalRow::WriteCounts() {
    for (int i = 0; i < m_iMissionCount; ++i) m_pMissionSpr[i]->SetCollectCount(m_Mission[i].count);
}
