/*
 * Replaces what a cell holds, keeps its settling state and finds the cells around it. Panel and
 * piece objects that already exist are reset in place, while a piece object that moves in goes
 * through ChangeGamePiece, which points it at its new cell. The unstable count and the two check
 * flags reach the stage only when they really change, so a cell is not counted twice. ResetPiece
 * and ResetRainbowBombPiece raise the match check before they release the unstable count; in the
 * other order the cell could look settled with its check still to come.
 */
#include "Classes/board/Board.h"

#include <cstdlib>
#include <utility>

#include "Classes/match/GameStage.h"

Board::Board(GameStage* stage, int x, int y, int index) : m_pStage(stage), m_iIndex(index), m_pt{x, y} {}

Board::~Board() = default;

engine::Vec2 Board::GetCenter() const {
    return m_pStage->PositionForBoard(&m_pt);
}

// Has to run once before any panel query, because those read m_pPanel without a check. Later calls
// reuse the object, so pointers from GetPanel stay valid.
void Board::ResetPanel(PanelDef* kind, int strength, std::optional<PANEL_INFO> info) {
    if (m_pPanel) {
        m_pPanel->Reset(kind, strength, info);
    } else {
        m_pPanel = std::make_unique<BoardPanel>(this, kind, strength, info);
    }
}

void Board::ResetPiece(PieceDef* kind, int color, ResetOptions options) {
    PutPiece(kind, color, {.fireCreate = options.fireCreate, .matchMotion = options.matchMotion});
    SetNeedMatchCheck(true);
    SetNeedDropCheck(false);
    if (options.zeroCounter) {
        m_iUnstableCount = 0;
    } else {
        UnstableCount(-1);
    }
}

void Board::PutPiece(PieceDef* kind, int color, PieceSetup setup) {
    if (m_pPiece) {
        m_pPiece->ResetGamePiece(kind, color, setup);
    } else {
        m_pPiece = std::make_unique<GamePiece>(this, kind, color, setup);
    }
}

std::unique_ptr<GamePiece> Board::ChangeGamePiece(std::unique_ptr<GamePiece> piece, bool deleteOld) {
    std::unique_ptr<GamePiece> old = std::exchange(m_pPiece, std::move(piece));
    if (m_pPiece) {
        // The piece keeps pointers to its cell and its position, so both must follow it. A piece
        // handed back to the caller still points here until another cell takes it in.
        m_pPiece->m_pBoard = this;
        m_pPiece->m_pPt = &m_pt;
    }
    if (old && deleteOld) {
        GamePiece::RemovePieceSpr(old->m_pPieceSpr);
        old.reset();
    }
    return old;
}

void Board::ExchangePieces(Board* other) {
    // With itself, a cell would get its piece back and then have it replaced by nothing, which
    // destroys it.
    if (other == this) return;
    // Works from the inside out: the other cell's piece moves here, and the one it displaces moves
    // there. Either may be null.
    other->ChangeGamePiece(ChangeGamePiece(other->TakePiece(), false), false);
}

// The stage counts cells that are not stable, so a change between busy and unstable is none of its business.
void Board::SetBoardState(int state) {
    const bool wasStable = IsStable();
    m_iBoardState = state;
    // The old state doubles as the direction: true means that the cell has just become unstable.
    if (IsStable() != wasStable) m_pStage->SetBoardUnstableCount(wasStable);
}

void Board::UnstableCount(int delta) {
    // The floor absorbs a release that has no raise left, as after ResetPiece zeroed the count: 0
    // - 1 stays 0. With two raises open, one release leaves 1 and the cell stays unstable.
    m_iUnstableCount = std::max(m_iUnstableCount + delta, 0);
    SetBoardState(m_iUnstableCount > 0 ? BOARD_UNSTABLE : BOARD_STABLE);
}

void Board::SetNeedMatchCheck(bool need) {
    if (std::exchange(m_bNeedMatchCheck, need) != need) m_pStage->SetBoardNeedMatchCount(need);
}

void Board::SetNeedDropCheck(bool need) {
    if (std::exchange(m_bNeedDropCheck, need) != need) m_pStage->SetBoardNeedDropCount(need);
}

void Board::ResetRainbowBombPiece() {
    SetNeedMatchCheck(true);
    UnstableCount(-1);
}

Board* Board::GetOffsetBoard(PT offset) const {
    return m_pStage->GetBoard(m_pt.x + offset.x, m_pt.y + offset.y);
}

Board* Board::GetDirBoard(eGM_DIR dir) const {
    const PT step = DirStep(dir);
    // A zero step would lead back to this cell, and an unlimited GetBoardsInDirection would never
    // end.
    return step == PT{} ? nullptr : GetOffsetBoard(step);
}

void Board::GetBoardsInDirection(BoardList& cells, eGM_DIR dir, int max) const {
    for (Board* cell = GetDirBoard(dir); cell; cell = cell->GetDirBoard(dir)) {
        // Cells already in the list count too: with max 3 and two cells present, only one is
        // added.
        if (max > 0 && std::ssize(cells) >= max) return;
        cells.push_back(cell);
    }
}

namespace {

// Appends the other cells within `reach` columns and rows whose distances in columns and rows are accepted.
template <typename Accept>
void AppendAround(const Board& centre, BoardList& cells, int reach, Accept accept) {
    const auto [cx, cy] = centre.m_pt;
    for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, kBoardSize - 1); ++y) {
        for (int x = std::max(cx - reach, 0); x <= std::min(cx + reach, kBoardSize - 1); ++x) {
            Board* cell = centre.GetStage()->GetBoard(x, y);
            if (cell != &centre && accept(std::abs(x - cx), std::abs(y - cy))) cells.push_back(cell);
        }
    }
}

}  // namespace

// The larger of the two distances decides, which gives square rings: inner 1 and outer 2 accept
// the 16 cells on the rim of a 5 by 5 square, fewer at the board's edge.
void Board::GetBoardsFromArea(BoardList& cells, int inner, int outer) const {
    AppendAround(*this, cells, outer, [=](int dx, int dy) { return std::max(dx, dy) > inner; });
}

void Board::GetBoardsFromDistance(BoardList& cells, int distance) const {
    GetBoardsFromArea(cells, distance - 1, distance);
}

// The sum of the distances decides: for distance 2, exact gives up to 8 cells, otherwise up to 12.
void Board::GetRhombusBoardsFromDistance(BoardList& cells, int distance, bool exact) const {
    AppendAround(*this, cells, distance,
                 [=](int dx, int dy) { return exact ? dx + dy == distance : dx + dy <= distance; });
}

// A piece may pass as many portals as the stage has entries; more would mean that it is going round in circles.
bool Board::IsHeldByPortal() const {
    return m_iPortalType == PORTAL_ENTRY && m_pPiece && m_pPiece->m_iPortalPassCount >= m_pStage->m_iPortalCount;
}

bool Board::IsNowPieceDrop() const {
    return IsStable() && IsPieceDrop() && IsPanelPieceDrop() && !IsHeldByPortal();
}

// Unlike IsNowPieceDrop, this ignores stability and accepts an empty slot, so CheckLastDrop can
// follow a path past pieces that are still moving.
bool Board::IsCondPieceDrop() const {
    return IsPanelPieceExist() && IsPanelPieceDrop() && (!IsPieceExist() || (IsPieceDrop() && !IsHeldByPortal()));
}

bool Board::IsCombinable(const Board* other) const {
    return IsPieceExist() && other->IsPieceExist() && m_pPiece->m_pPieceDef->IsCombinable(other->m_pPiece->m_pPieceDef);
}

bool Board::IsPanelCage() const {
    const int kind = GetPndType();
    return kind == PANEL_FROST || kind == PANEL_CAGE || kind == PANEL_LOCKBOX;
}

bool Board::IsPanelGateIn_A_D() const {
    return GetPndType() == PANEL_GATE_IN_A || GetPndType() == PANEL_GATE_IN_D;
}

bool Board::IsPanelGateOut_A_D() const {
    return GetPndType() == PANEL_GATE_OUT_A || GetPndType() == PANEL_GATE_OUT_D;
}
