// The goal counters of one stage, which decide when that stage is done. A unit is claimed the moment it is
// destroyed; the wait count then holds the stage open until the unit's picture has reached the mission bar.
#pragma once

#include <array>
#include <string_view>

#include "Classes/board/BoardTypes.h"
#include "Classes/match/GoalList.h"

class StageMission : public GoalList {
public:
    // L line, B bomb, X cross, R rainbow, by eSPECIAL_EFFECT.
    static constexpr std::array<std::string_view, SPECIAL_EFFECT_COUNT> strSpecials = {
        "L", "L_L", "L_B", "L_X", "L_R", "B", "B_B", "B_X", "B_R", "X", "X_X", "X_R", "R", "R_R"};

    virtual ~StageMission() = default;

    // Appends a goal and notes its slot when a spawn rule depends on it. A fifth goal is ignored.
    void AddMission(int kind, int sub, int target);
    void UpdateMission();
    void AddCollect(int slot, int count);
    void ClearMissionForce();

    // Claims one unit and starts waiting for its flight. Gives the goal's slot, or kNoGoal when none takes it.
    int GetCollectIndexAndSetCurrentCount(int kind, int sub);
    void AddMissionWaitCount() { ++m_iWaitCount; }
    void EndMissionWait() { --m_iWaitCount; }
    int GetMissionWaitCount() const { return m_iWaitCount; }

    bool IsAllClaimed() const;
    bool HasUnfinishedGoal(int kind) const;
    bool IsTreasureMission() const { return m_bTreasureMission; }
    bool IsBottleMission() const;

    // Target and claimed count; 0 for kNoGoal.
    int GetCollectCountByIndex(int slot) const;
    int GetCurrentCountByInex(int slot) const;
    int GetCollectTreasure(int treasureType) const;
    int GetCurrentTreasure(int treasureType) const;
    int GetNormalMissionCount(int color) const;

    // Whether an unfinished special-effect goal names these letters: alone, or in a combination.
    bool IsSpecialMission(std::string_view letter) const;
    bool IsSpecialMissionCombine_One(std::string_view letter) const;
    bool IsSpecialMissionCombine_Two(std::string_view first, std::string_view second) const;

    int m_iWaitCount = 0;
    int m_iMonkeyGoal = kNoGoal;
    int m_iAxeGoal = kNoGoal;
    std::array<int, kTreasureTypeCount> m_iTreasureGoal = {kNoGoal, kNoGoal, kNoGoal, kNoGoal};
    bool m_bTreasureMission = false;

private:
    bool HasUnfinishedSpecial(bool combination, std::string_view first, std::string_view second) const;
};
