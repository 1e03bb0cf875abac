#pragma once

#include <vector>

#include "Classes/screen/popups/GoalList.h"
#include "engine/Engine.h"

class CollectSpr;

// The icons of a GoalList, side by side and centred on a point.
class GoalRow : public engine::Node {
public:
    explicit GoalRow(engine::Vec2 centre);

    void ShowCounts(const GoalList& goals);
    void ShowMissed(const GoalList& goals);  // A cross in place of each number.

private:
    void MakeIcons(const GoalList& goals);

    std::vector<CollectSpr*> m_pMissionSpr;
};
