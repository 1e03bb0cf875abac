// The mission bar in the level's header: one icon and count for each goal, summed over the level's stages.
// It only displays; the stages' own counters decide when play ends.
#pragma once

#include <array>

#include "Classes/match/GoalList.h"
#include "engine/Engine.h"

class CollectSpr;

class Mission : public engine::Node, public GoalList {
public:
    // Equal goals merge into one; an unknown kind or a fifth distinct goal is ignored.
    void AddMission(int kind, int sub, int count);
    void UpdateMission();
    void AddCollect(int slot, int count);
    void ClearMissionForce(int kind, int sub, int count);

    // Claims one unit for a flight. Gives the goal's slot, or kNoGoal when none takes it.
    int GetCollectIndexAndSetCurrentCount(int kind, int sub) { return Claim(kind, sub); }
    // One unit has arrived.
    void Collect(int slot);
    // The world position of a goal's icon.
    engine::Vec2 GetTargetPosition(int slot);

    engine::Vec2 m_ptTarget;
    std::array<int, kMaxGoals> m_iRemain{};
    std::array<CollectSpr*, kMaxGoals> m_pCollectSpr{};

private:
    void ChangeRemain(int slot, int change);
};
