/*
 * Keeps two numbers per goal beside its target: the claimed count, which decides whether a goal
 * still takes units, and the remaining count shown at the icon. An ordinary unit is claimed first
 * and leaves the remaining count only in Collect, when its flight arrives. ChangeRemain is the one
 * path by which a remaining count reaches an icon.
 */
#include "Classes/match/Mission.h"

#include <algorithm>

#include "Classes/core/DataMgr.h"
#include "Classes/screen/popups/CollectSpr.h"

namespace {

constexpr int kIconSpacing = 48;

}  // namespace

void Mission::AddMission(int kind, int sub, int count) {
    if (kind < 0 || kind >= GOAL_KIND_COUNT) return;
    int slot = GetCollectIndex(kind, sub);
    if (slot == kNoGoal) {
        // The target starts at 0 because the lines below add the count for new and merged goals
        // alike: 10 and then 5 of one colour give a single icon with 15.
        slot = AppendGoal(kind, sub, 0);
        if (slot == kNoGoal) return;
        const char* picture = DataMgr::s_pDataMgr->GetMissionSpriteFileName(kind, sub);
        m_pCollectSpr[slot] = add<CollectSpr>(kMaxGoals - slot, picture, kind);  // the first icon on top
        m_pCollectSpr[slot]->setPosition({slot * kIconSpacing, 0});
    }
    m_iTarget[slot] += count;
    m_iRemain[slot] += count;
}

// A change of 0 leaves the counts alone and only redraws them, which AddMission does not do
// itself.
void Mission::UpdateMission() {
    for (int slot = 0; slot < m_iCount; ++slot) ChangeRemain(slot, 0);
}

void Mission::AddCollect(int slot, int count) {
    m_iTarget[slot] += count;
    ChangeRemain(slot, count);
    m_pCollectSpr[slot]->AnimateGain(false);
}

// Takes units off without a flight, so claimed and remaining move together here.
void Mission::ClearMissionForce(int kind, int sub, int count) {
    const int slot = GetCollectIndex(kind, sub);
    if (slot == kNoGoal || IsFinished(slot)) return;
    m_iClaimed[slot] += count;
    ChangeRemain(slot, -count);
}

void Mission::Collect(int slot) {
    ChangeRemain(slot, -1);
    m_pCollectSpr[slot]->AnimateGain(false);
}

engine::Vec2 Mission::GetTargetPosition(int slot) {
    return m_ptTarget = toWorld({slot * kIconSpacing, 0});
}

void Mission::ChangeRemain(int slot, int change) {
    // Stops at zero, so 2 remaining with a change of -5 shows 0.
    m_iRemain[slot] = std::max(m_iRemain[slot] + change, 0);
    m_pCollectSpr[slot]->SetRemainCount(m_iRemain[slot], m_iTarget[slot]);
}
