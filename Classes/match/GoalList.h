// Up to four goals with their targets and claimed counts: what a stage's counters and the mission bar share.
#pragma once

#include <array>

#include "Classes/match/MatchTypes.h"

class GoalList {
public:
    static constexpr int kNoGoal = -1;

    // The first slot of this kind and sub-kind, or kNoGoal.
    int GetCollectIndex(int kind, int sub) const;
    bool IsFinished(int slot) const { return m_iClaimed[slot] >= m_iTarget[slot]; }

    int m_iCount = 0;
    std::array<int, kMaxGoals> m_iKind = {GOAL_NONE, GOAL_NONE, GOAL_NONE, GOAL_NONE};
    std::array<int, kMaxGoals> m_iTarget{};
    std::array<int, kMaxGoals> m_iClaimed{};
    std::array<int, kMaxGoals> m_iSub{};

protected:
    // Both give the slot, or kNoGoal when the list is full or no unfinished goal takes the unit.
    int AppendGoal(int kind, int sub, int target);
    int Claim(int kind, int sub);
};
