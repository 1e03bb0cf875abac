#include "Classes/match/GoalList.h"

int GoalList::GetCollectIndex(int kind, int sub) const {
    for (int slot = 0; slot < m_iCount; ++slot) {
        if (m_iKind[slot] == kind && m_iSub[slot] == sub) return slot;
    }
    return kNoGoal;
}

int GoalList::AppendGoal(int kind, int sub, int target) {
    if (m_iCount == kMaxGoals) return kNoGoal;
    const int slot = m_iCount++;
    m_iKind[slot] = kind;
    m_iSub[slot] = sub;
    m_iTarget[slot] = target;
    return slot;
}

// Finished goals are passed over, so a goal that a stage lists twice is claimed in turn.
int GoalList::Claim(int kind, int sub) {
    for (int slot = 0; slot < m_iCount; ++slot) {
        if (m_iKind[slot] == kind && m_iSub[slot] == sub && !IsFinished(slot)) {
            ++m_iClaimed[slot];
            return slot;
        }
    }
    return kNoGoal;
}
