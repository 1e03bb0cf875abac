#pragma once

#include <vector>

#include "engine/Engine.h"

class CollectSpr;
class GoalList;

// The icons of a level's goals, side by side and centred on a point.
class GoalRow : public engine::Node {
public:
    explicit GoalRow(engine::Vec2 centre);

    void ShowCounts(const GoalList& goals);     // Every goal with its target.
    void ShowRemaining(const GoalList& goals);  // The open goals with what they lack.
    void ShowMissed(const GoalList& goals);     // The open goals, crossed out.

private:
    void Clear();
    CollectSpr* Append(const GoalList& goals, int slot);

    std::vector<CollectSpr*> m_pMissionSpr;
};
