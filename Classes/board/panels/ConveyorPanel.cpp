/*
 * Finds the cells before and after a belt cell, and the points where pieces slide in and out, from
 * the sides stored in the panel's optional belt info. Sides become directions through SideDir().
 */
#include "Classes/board/panels/ConveyorPanel.h"

#include "Classes/board/Board.h"

namespace {

constexpr int kNoSide = -1;

const std::optional<PANEL_INFO>& BeltOf(const Board* cell) {
    return cell->GetPanel()->m_pPanelInfo;
}

}  // namespace

Board* ConveyorPanel::GetPrev(const Board* cell) {
    const auto& belt = BeltOf(cell);
    // These kinds begin a belt, so their in side is not followed here. GetInPosition() still uses
    // it, to give the point a piece appears from.
    if (!belt || belt->type == BELT_ENTRY || belt->type == BELT_START) return nullptr;
    return GetNeighbor(cell, belt->in_d);
}

Board* ConveyorPanel::GetNext(const Board* cell) {
    const auto& belt = BeltOf(cell);
    if (!belt || belt->type == BELT_EXIT || belt->type == BELT_END) return nullptr;
    return GetNeighbor(cell, belt->out_d);
}

Board* ConveyorPanel::GetNeighbor(const Board* cell, int side) {
    return cell->GetDirBoard(SideDir(side));
}

engine::Vec2 ConveyorPanel::GetInPosition(const Board* cell) {
    return GetNeighborPosition(cell, BeltOf(cell) ? BeltOf(cell)->in_d : kNoSide);
}

engine::Vec2 ConveyorPanel::GetOutPosition(const Board* cell) {
    return GetNeighborPosition(cell, BeltOf(cell) ? BeltOf(cell)->out_d : kNoSide);
}

engine::Vec2 ConveyorPanel::GetNeighborPosition(const Board* cell, int side) {
    const PT step = DirStep(SideDir(side));
    // A step of (1, 0) gives the point one kCellSize along x from the centre, whether or not a
    // cell lies there.
    return cell->GetCenter() + engine::Vec2{step.x * kCellSize, step.y * kCellSize};
}
