// A quarter of a 2 by 2 cake. Hits take each quarter down to strength 1; when all four are there the cake blows up.
// The level reader lets only whole cakes onto the board.
#pragma once

#include "Classes/board/panels/PlainPanels.h"

class CakePanel final : public SolidPanel {
public:
    using SolidPanel::SolidPanel;
    float ShowHitEffect(BoardPanel* panel) override;
    bool PanelBrust(int strength) const override { return strength > kEatenUp; }

    // Where a quarter lies, seen from the top-left one.
    static PT GetQuarterOffset(int quarterKind);

    // Each takes the panel of any one quarter.
    static Board* GetCake(const BoardPanel* panel, int quarterKind);
    static Board* GetRootCake(const BoardPanel* panel) { return GetCake(panel, PANEL_CAKE_TOP_LEFT); }
    static void GetOtherCakes(const BoardPanel* panel, BoardList& cells);
    static bool IsCakeDestroyable(const BoardPanel* panel);  // none of the other quarters takes hits any more
    static bool IsExplodable(const BoardPanel* panel);
    static void Explode(BoardPanel* panel);
    static BoardPanel* DestroyPanel(BoardPanel* panel);  // the first quarter that still takes hits, else this one

    static constexpr int kQuarters[] = {PANEL_CAKE_TOP_LEFT, PANEL_CAKE_TOP_RIGHT, PANEL_CAKE_BOTTOM_RIGHT,
                                        PANEL_CAKE_BOTTOM_LEFT};
    static constexpr int kEatenUp = 1;  // the strength that only the blast takes off
};
