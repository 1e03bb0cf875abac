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
    Clear();
    for (int slot = 0; slot < goals.m_iCount; ++slot) Append(goals, slot)->SetCollectCount(goals.m_iTarget[slot]);
}

void GoalRow::ShowRemaining(const GoalList& goals) {
    Clear();
    for (int slot = 0; slot < goals.m_iCount; ++slot) {
        if (!goals.IsFinished(slot)) Append(goals, slot)->SetCollectCount(goals.m_iTarget[slot] - goals.m_iClaimed[slot]);
    }
}

void GoalRow::ShowMissed(const GoalList& goals) {
    Clear();
    for (int slot = 0; slot < goals.m_iCount; ++slot) {
        if (!goals.IsFinished(slot)) Append(goals, slot)->SetFailedSpr();
    }
}

void GoalRow::Clear() {
    m_pMissionSpr.clear();
    removeAllChildren();
}

// The icons already there make room by half a step, which keeps the row centred.
CollectSpr* GoalRow::Append(const GoalList& goals, int slot) {
    const int kind = goals.m_iKind[slot];
    auto* icon = add<CollectSpr>(0, DataMgr::s_pDataMgr->GetMissionSpriteFileName(kind, goals.m_iSub[slot]), kind);
    icon->setScale(kIconScale);
    icon->setPositionX(kIconSpacing / 2 * m_pMissionSpr.size());
    for (CollectSpr* earlier : m_pMissionSpr) earlier->setPositionX(earlier->position().x - kIconSpacing / 2);
    return m_pMissionSpr.emplace_back(icon);
}
