/*
 * Treats four neighbouring panels as one cake. Any quarter can find the others, because its own
 * kind tells where it lies in the square. A hit shows its effect and counts towards the goal until
 * all four are down to the last strength; from then on IsExplodable() holds and Explode() destroys
 * them together.
 */
#include "Classes/board/panels/CakePanel.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/Sounds.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/BreakSpr.h"

float CakePanel::ShowHitEffect(BoardPanel* panel) {
    if (IsExplodable(panel)) return 0.f;  // the blast's own hit
    panel->m_pStage->CollectType(panel->m_pBoard, GOAL_CAKE, kPlainGoalSub);
    return ShowBreak(panel, SOUND_STONE_CRUSH, BREAK_CAKE);
}

PT CakePanel::GetQuarterOffset(int quarterKind) {
    // Indexed by the distance from the top-left kind, so the four ids must be consecutive and run
    // clockwise. y grows upwards.
    constexpr PT kOffsets[] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}};
    return IsCakePanel(quarterKind) ? kOffsets[quarterKind - PANEL_CAKE_TOP_LEFT] : PT{};
}

Board* CakePanel::GetCake(const BoardPanel* panel, int quarterKind) {
    if (!IsCakePanel(quarterKind)) return panel->m_pBoard;
    const PT own = GetQuarterOffset(panel->m_pPanelDef->m_iType);
    const PT wanted = GetQuarterOffset(quarterKind);
    // Steps back to the top-left cell, then out to the wanted one. From a bottom-right quarter at
    // (5, 3), the top-left is at (5 - 1, 3 + 1) = (4, 4).
    return panel->m_pStage->GetBoard(panel->m_pPt->x - own.x + wanted.x, panel->m_pPt->y - own.y + wanted.y);
}

void CakePanel::GetOtherCakes(const BoardPanel* panel, BoardList& cells) {
    for (const int quarter : kQuarters) {
        if (quarter != panel->m_pPanelDef->m_iType) cells.push_back(GetCake(panel, quarter));
    }
}

bool CakePanel::IsCakeDestroyable(const BoardPanel* panel) {
    return std::ranges::none_of(kQuarters, [panel](int quarter) {
        const BoardPanel* other = GetCake(panel, quarter)->GetPanel();
        return other != panel && other->PanelBrust();
    });
}

bool CakePanel::IsExplodable(const BoardPanel* panel) {
    return panel->m_iStrength == kEatenUp && IsCakeDestroyable(panel);
}

void CakePanel::Explode(BoardPanel* panel) {
    // The cells are gathered before anything is destroyed, since GetCake() depends on the panel
    // still being a cake quarter.
    BoardList quarters;
    GetOtherCakes(panel, quarters);
    quarters.push_back(panel->m_pBoard);
    for (Board* quarter : quarters) quarter->GetPanel()->Destroy({.force = true});
}

BoardPanel* CakePanel::DestroyPanel(BoardPanel* panel) {
    // The search starts at the top left, so an earlier quarter is chosen even if this one could
    // still take the hit.
    for (const int quarter : kQuarters) {
        BoardPanel* candidate = GetCake(panel, quarter)->GetPanel();
        if (candidate->PanelBrust()) return candidate;
    }
    return panel;
}
