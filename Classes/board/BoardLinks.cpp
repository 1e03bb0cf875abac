// How a cell finds the cells that its pieces come from and go to.
#include <bitset>

#include "Classes/board/Board.h"
#include "Classes/board/Gravity.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/match/GameStage.h"

namespace act = engine::act;

namespace {

constexpr float kPortalPulseSeconds = 0.4f;
constexpr float kPortalPulseHeight = 0.6f;

// Gravities can form a ring. A link that would close one is never made, so every walk along the links ends.
bool LeadsTo(const Board* start, Board* Board::*link, const Board* goal) {
    while (start && start != goal) start = start->*link;
    // The goal is never null here, so a walk that runs off the chain answers false. If A already
    // draws from B, giving B the top A walks from A to B and is refused; B then keeps the link it
    // had.
    return start == goal;
}

// Searches depth first for a cell that draws from the source and is not fixed, looking on through
// empty panels. The seen set ends the search where such panels feed each other.
bool FeedsACell(const Board* source, std::bitset<kCellCount>& seen) {
    seen.set(source->m_iIndex);
    for (const eGM_DIR dir : kStraightDirs) {
        const Board* cell = source->GetDirBoard(dir);
        // A neighbour counts only if its own gravity, or its portal, makes the source its
        // supplier.
        if (!cell || cell->GetTopBoard() != source) continue;
        if (!cell->IsPanelFixed()) return true;
        if (cell->GetPndType() == PANEL_EMPTY && !seen[cell->m_iIndex] && FeedsACell(cell, seen)) return true;
    }
    return false;
}

}  // namespace

void Board::ClearDropBoard() {
    m_pTopDropBoard = nullptr;
    m_pBottomDropBoard = nullptr;
}

void Board::SetTopDropBoard(Board* top) {
    if (!LeadsTo(top, &Board::m_pTopDropBoard, this)) m_pTopDropBoard = top;
}

void Board::SetBottomDropBoard(Board* bottom) {
    // The way from an entry to its exit is kept in m_pPortalOtherBoard alone, so the partner must
    // be set before the links are built.
    if (m_iPortalType == PORTAL_ENTRY && bottom == m_pPortalOtherBoard) return;
    if (!LeadsTo(bottom, &Board::m_pBottomDropBoard, this)) m_pBottomDropBoard = bottom;
}

Board* Board::GetTopDropBoard() const {
    // Stops at a portal exit even if pieces fall through that cell, because an exit is supplied by
    // its partner and not by the link above it. The result is null if the chain ends in pass
    // cells.
    Board* cell = m_pTopDropBoard;
    while (cell && cell->m_iPortalType != PORTAL_EXIT && cell->IsPassCell()) cell = cell->m_pTopDropBoard;
    return cell;
}

Board* Board::GetBottomDropBoard() const {
    // The mirror case: an entry ends the walk, since its pieces go on to the partner.
    Board* cell = m_pBottomDropBoard;
    while (cell && cell->m_iPortalType != PORTAL_ENTRY && cell->IsPassCell()) cell = cell->m_pBottomDropBoard;
    return cell;
}

// Reads the grid and the gravity rather than the drop links, so it works before they are built.
Board* Board::GetTopBoard() const {
    if (m_iPortalType == PORTAL_EXIT) return m_pPortalOtherBoard;
    const eGM_DIR upstream = UpstreamOf(m_iGravity).straight;
    return GetDirBoard(upstream == DIR_NONE ? DIR_UP : upstream);
}

Board* Board::GetStealTopBoard() const {
    Board* cell = GetTopBoard();
    for (int steps = 0; cell && cell->GetPndType() == PANEL_EMPTY; ++steps) {
        if (steps == kCellCount) return nullptr;  // holes that draw from each other
        cell = cell->GetTopBoard();
    }
    return cell;
}

Board* Board::GetTopDropBoardIgnorePortal() const {
    return GetDirBoard(UpstreamOf(m_iGravity).straight);
}

Board* Board::GetTopLeftDropBoard() const {
    return GetDirBoard(UpstreamOf(m_iGravity).left);
}

Board* Board::GetTopRightDropBoard() const {
    return GetDirBoard(UpstreamOf(m_iGravity).right);
}

bool Board::IsMoveDropableForDirection() const {
    std::bitset<kCellCount> seen;
    return FeedsACell(this, seen);
}

int Board::GetSpawnIndex() const {
    // Under sideways gravity a chain runs along a row, so the row identifies it: cell (3, 7)
    // answers 7 there and 3 otherwise.
    return m_iGravity == GRAVITY_FROM_LEFT || m_iGravity == GRAVITY_FROM_RIGHT ? m_pt.y : m_pt.x;
}

void Board::SetPortal(int type, int partnerIndex) {
    RemoveNode(m_pPortalSpr);
    RemoveNode(m_pPortalLightSpr);
    m_iPortalType = type;
    // The partner pointer keeps its old value here, so test the portal type before using it.
    if (type == PORTAL_NONE) return;

    const bool entry = type == PORTAL_ENTRY;
    SetPortalOtherBoard(m_pStage->GetBoard(partnerIndex));
    m_pPortalSpr = engine::create<engine::Sprite>(entry ? "panel/portal_1.png" : "panel/portal_3.png");
    m_pPortalLightSpr = engine::create<engine::Sprite>(entry ? "panel/portal_2.png" : "panel/portal_4.png");
    // The anchored edge stays put while the height pulses, so the two kinds of light shrink
    // towards opposite edges.
    m_pPortalLightSpr->setAnchor({0.5f, entry ? 0.f : 1.f});
    m_pStage->AddPortal(this, entry);
    // One cycle takes 0.8 seconds: 0.4 down to 60 percent of the height and 0.4 back.
    m_pPortalLightSpr->runAction(act::forever(act::sequence(act::scaleTo(kPortalPulseSeconds, 1.f, kPortalPulseHeight),
                                                            act::scaleTo(kPortalPulseSeconds, 1.f, 1.f))));
}
