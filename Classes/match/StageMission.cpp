/*
 * Counts a stage's goals from the moment units are claimed, while the wait count tracks those
 * whose pictures are still flying. Goals are added first, then UpdateMission derives the treasure
 * flag from the noted slots. After that, claims raise the counts and the queries compare them with
 * the targets. A forced clear also passes the missing units on to the game manager.
 */
#include "Classes/match/StageMission.h"

#include <algorithm>

#include "Classes/match/GameManager.h"

void StageMission::AddMission(int kind, int sub, int target) {
    const int slot = AppendGoal(kind, sub, target);
    if (slot == kNoGoal) return;
    if (kind == GOAL_MONKEY) m_iMonkeyGoal = slot;
    if (kind == GOAL_AXE) m_iAxeGoal = slot;
    // The sub-kind is a piece kind, so subtracting PIECE_TREASURE_1 turns the first treasure into
    // index 0.
    if (kind == GOAL_TREASURE && IsTreasurePiece(sub)) m_iTreasureGoal[sub - PIECE_TREASURE_1] = slot;
}

void StageMission::UpdateMission() {
    // The flag is a snapshot: it stays false until this runs after the AddMission calls.
    m_bTreasureMission = std::ranges::any_of(m_iTreasureGoal, [](int slot) { return slot != kNoGoal; });
}

void StageMission::AddCollect(int slot, int count) {
    m_iTarget[slot] += count;
}

void StageMission::ClearMissionForce() {
    for (int slot = 0; slot < m_iCount; ++slot) {
        // Units already claimed but still in flight are left out. With a target of 10 and 7
        // claimed, only 3 are passed on.
        const int missing = m_iTarget[slot] - m_iClaimed[slot];
        if (missing == 0) continue;
        m_iClaimed[slot] = m_iTarget[slot];
        GameManager::s_pGM->ClearMissionForce(m_iKind[slot], m_iSub[slot], missing);
    }
}

int StageMission::GetCollectIndexAndSetCurrentCount(int kind, int sub) {
    const int slot = Claim(kind, sub);
    // Waits only for a unit that a goal took. Each such claim needs one EndMissionWait, or the
    // count never returns to zero.
    if (slot != kNoGoal) AddMissionWaitCount();
    return slot;
}

// True for an empty list. Flights still under way are not considered; GetMissionWaitCount tells of
// those.
bool StageMission::IsAllClaimed() const {
    for (int slot = 0; slot < m_iCount; ++slot) {
        if (!IsFinished(slot)) return false;
    }
    return true;
}

bool StageMission::HasUnfinishedGoal(int kind) const {
    for (int slot = 0; slot < m_iCount; ++slot) {
        if (m_iKind[slot] == kind && !IsFinished(slot)) return true;
    }
    return false;
}

bool StageMission::IsBottleMission() const {
    // Searches unused slots too, which is harmless as they hold GOAL_NONE. A finished bottle goal
    // still counts.
    return std::ranges::find(m_iKind, GOAL_BOTTLE) != m_iKind.end();
}

int StageMission::GetCollectCountByIndex(int slot) const {
    return slot == kNoGoal ? 0 : m_iTarget[slot];
}

int StageMission::GetCurrentCountByInex(int slot) const {
    return slot == kNoGoal ? 0 : m_iClaimed[slot];
}

int StageMission::GetCollectTreasure(int treasureType) const {
    return GetCollectCountByIndex(m_iTreasureGoal[treasureType]);
}

int StageMission::GetCurrentTreasure(int treasureType) const {
    return GetCurrentCountByInex(m_iTreasureGoal[treasureType]);
}

int StageMission::GetNormalMissionCount(int color) const {
    const int slot = GetCollectIndex(GOAL_COLOR, color);
    // Without a goal for this colour both terms are 0, and so is the result.
    return GetCollectCountByIndex(slot) - GetCurrentCountByInex(slot);
}

bool StageMission::IsSpecialMission(std::string_view letter) const {
    return HasUnfinishedSpecial(false, letter, letter);
}

bool StageMission::IsSpecialMissionCombine_One(std::string_view letter) const {
    // Passing the letter twice makes the second search repeat the first, so "B" accepts any
    // combination that contains a B, such as L_B or B_R.
    return HasUnfinishedSpecial(true, letter, letter);
}

bool StageMission::IsSpecialMissionCombine_Two(std::string_view first, std::string_view second) const {
    return HasUnfinishedSpecial(true, first, second);
}

bool StageMission::HasUnfinishedSpecial(bool combination, std::string_view first, std::string_view second) const {
    for (int slot = 0; slot < m_iCount; ++slot) {
        if (m_iKind[slot] != GOAL_SPECIAL || IsFinished(slot)) continue;
        // Sub-kinds are effect numbers plus one, so 1 to SPECIAL_EFFECT_COUNT are valid and
        // anything else would index outside the table.
        if (m_iSub[slot] < 1 || m_iSub[slot] > SPECIAL_EFFECT_COUNT) continue;
        const std::string_view name = strSpecials[m_iSub[slot] - 1];
        // A name longer than one letter is a combination. Sub-kind 8 reads entry 7, "B_X", which
        // matches B and X in either order.
        if ((name.size() > 1) == combination && name.find(first) != name.npos && name.find(second) != name.npos) {
            return true;
        }
    }
    return false;
}
