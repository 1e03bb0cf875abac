#pragma once

#include <array>
#include <span>

class Mission;

// Up to four goals of a level, as a popup shows them.
class GoalList {
public:
    static constexpr int kMostGoals = 4;

    struct Goal {
        int type = -1;
        int image = 0;
        int count = 0;
    };

    // The goals in a stage's level file; none when it cannot be read.
    static GoalList GetLevelMission(int level, int stage);
    // The goals of the running level that are not met yet, each with what is still missing.
    static GoalList GetOpenMission(const Mission& mission);

    // A goal listed already grows by `count`; a fifth goal is dropped.
    void AddMission(int type, int image, int count);
    int GetCollectIndex(int type, int image) const;  // -1 when not listed.

    std::span<const Goal> GetGoals() const { return std::span(m_Mission).first(m_iMissionCount); }

private:
    int m_iMissionCount = 0;
    std::array<Goal, kMostGoals> m_Mission;
};
