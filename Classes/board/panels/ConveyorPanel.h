// A cell of a conveyor belt, and the belt's geometry around it. A cell without belt info has no neighbours.
#pragma once

#include "Classes/board/panels/PlainPanels.h"
#include "engine/Engine.h"

class ConveyorPanel final : public FloorPanel {
public:
    using FloorPanel::FloorPanel;

    static Board* GetPrev(const Board* cell);  // null at the belt's first cell
    static Board* GetNext(const Board* cell);  // null at its last
    static Board* GetNeighbor(const Board* cell, int side);

    // Board-layer points one cell away, where a piece slides in from or out to.
    static engine::Vec2 GetInPosition(const Board* cell);
    static engine::Vec2 GetOutPosition(const Board* cell);
    static engine::Vec2 GetNeighborPosition(const Board* cell, int side);
};
