#pragma once

#include <array>

#include "Classes/match/MatchTypes.h"
#include "engine/Engine.h"

class CollectSpr;
class GoalList;

// The icons of a level's goals, side by side and centred on a point.
class GoalRow : public engine::Node {
public:
    explicit GoalRow(engine::Vec2 centre);

    void ShowCounts(const GoalList& goals);     // Every goal of a level that has not begun.
    void ShowRemaining(const GoalList& goals);  // The open goals with what they lack.
    void ShowMissed(const GoalList& goals);     // The open goals, crossed out.

private:
    struct Goal {
        int type = GOAL_NONE;
        int image = 0;
        int count = 0;  // What is still to be collected.
    };
    enum class Listed { All, Open };

    void SetMission(const GoalList& goals, Listed listed);
    void AddIcons();
    void WriteCounts();

    int m_iMissionCount = 0;
    std::array<Goal, kMaxGoals> m_Mission{};
    std::array<CollectSpr*, kMaxGoals> m_pMissionSpr{};
};
