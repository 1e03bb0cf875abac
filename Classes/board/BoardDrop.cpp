// Falling: how a chain of cells fills its gaps from above, through portals, from its spawner or from the side.
#include <algorithm>
#include <ranges>

#include "Classes/board/Board.h"
#include "Classes/board/Gravity.h"
#include "Classes/board/pieces/OwnColor.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/PieceSpr.h"

BoardList Board::s_BottomList;
bool Board::s_bRryRightFirst = false;

namespace {

// Keeps pieces from sliding to and fro for ever where gravities oppose each other.
constexpr int kMaxSideDrops = 21;

// One cell's length against the fall.
engine::Vec2 UpstreamOffset(const Board* cell) {
    const PT step = DirStep(UpstreamOf(cell->m_iGravity).straight);
    return {step.x * kCellSize, step.y * kCellSize};
}

int PickDropColor(GameStage* stage, const PieceDef* kind, int color) {
    if (const auto own = OwnColor(kind->m_iType)) return *own;
    return color == COLOR_NONE && kind->m_bMatch ? stage->GetRandomColorIndex(COLOR_ANY) : color;
}

}  // namespace

void Board::Drop() {
    for (Board* cell = this; cell;) cell = cell->DropStep();
}

// Fills the lowest gap at or above this cell. Answers the cell from which the chain goes on, if it does.
Board* Board::DropStep() {
    s_BottomList.clear();
    for (Board* cell = this; cell; cell = cell->StepUpChain()) {
        cell->SetNeedDropCheck(false);
        s_BottomList.push_back(cell);
        if (cell->IsNowPieceEmpty()) return cell->FillFromChain();
    }
    return nullptr;
}

// The next cell up the chain. It and the pass cells on the way have now had their drop check.
Board* Board::StepUpChain() {
    Board* next = GetTopDropBoard();
    for (Board* passed = m_pTopDropBoard; passed != next; passed = passed->m_pTopDropBoard) {
        passed->SetNeedDropCheck(false);
    }
    if (next) next->SetNeedDropCheck(false);
    return next;
}

// This cell is the gap: looks past the empty slots above it for whatever can fill it.
Board* Board::FillFromChain() {
    Board* below = this;
    while (Board* source = below->StepUpChain()) {
        const bool alsoEmpty = !source->IsPieceExist() && source->IsPanelPieceExist() && source->IsPanelPieceDrop();
        if (!alsoEmpty || below->m_iPortalType == PORTAL_EXIT) return FillFrom(source, below);
        s_BottomList.push_back(source);
        below = source;
    }
    FillFromChainTop(below);
    return nullptr;
}

// `below` is the highest empty slot of the gap and `source` the cell above it.
Board* Board::FillFrom(Board* source, Board* below) {
    if (below->m_iPortalType == PORTAL_EXIT) {
        below->PassPortal(source);
        return source;
    }
    if (source->IsPanelFixed()) {
        if (source->GetPndType() == PANEL_BLOCKED) {
            DropSidePieceTop(this);
        } else {
            FillFromCreator(source, below);
        }
        return nullptr;
    }
    if (!source->IsPanelPieceExist() || !source->IsPanelPieceDrop()) {
        DropSidePieceTop(this);
        return source->IsPanelPieceExist() ? source : source->StepUpChain();
    }
    if (!source->IsStable() || source->m_bDropping) return source->StepUpChain();
    if (!source->IsPieceDrop()) {
        DropSidePieceTop(this);
        return source->StepUpChain();
    }
    ChangeDropPiece(source);
    m_pPiece->GeneratePathPoints(source, false, false);
    PieceDropAnim();
    return source;
}

void Board::FillFromCreator(Board* creator, Board* below) {
    const int kind = m_pStage->GetCreatorCreatePiece(below, creator);
    if (kind != PIECE_NONE) creator->m_pPanel->StartSpin();
    SpawnFrom(below, kind == PIECE_NONE ? PIECE_NORMAL : kind);
}

// The gap reaches up to the chain's first cell.
void Board::FillFromChainTop(Board* top) {
    if (top->m_iPortalType == PORTAL_EXIT) {
        top->PassPortal(top->m_pPortalOtherBoard);
    } else if (const int kind = m_pStage->GetTopCreatePiece(top, true); kind != PIECE_NONE) {
        SpawnFrom(top, kind);
    } else {
        DropSidePieceTop(this);
    }
}

void Board::SpawnFrom(Board* top, int kind) {
    CreateDropPiece(top, kind, COLOR_NONE, false, true)->GeneratePathPoints(top, true, false);
    PieceDropAnim();
}

GamePiece* Board::CreateDropPiece(Board* from, int kind, int color, bool portalLayer, bool spawn) {
    if (kind == PIECE_NONE) return nullptr;
    PieceDef* def = GameStage::s_pPieceDef[kind];
    PutPiece(def, PickDropColor(m_pStage, def, color), {.portalLayer = portalLayer, .fireCreate = spawn});
    m_pPiece->m_pPieceSpr->setPosition(spawn ? from->GetCenter() + UpstreamOffset(from) : from->GetCenter());
    if (spawn) {
        m_pPiece->m_iSpawnKey = from->m_iIndex;
        m_pPiece->m_iPortalPassCount = 0;  // the object may have been another piece before
        m_pStage->AddSpawnMapGamePiece(from->m_iIndex, m_pPiece.get());
    }
    SetNeedMatchCheck(def->m_bMatch);
    return m_pPiece.get();
}

void Board::ChangeDropPiece(Board* source) {
    ChangeGamePiece(source->TakePiece(), true);
    source->SetNeedDropCheck(true);
}

void Board::PieceDropAnim() {
    m_bDropping = true;
    UnstableCount(+1);
    m_pPiece->Drop([this] { EndFall(); });
}

void Board::EndFall() {
    m_bDropping = false;
    UnstableCount(-1);
    SetNeedMatchCheck(true);
    if (m_pPiece && std::exchange(m_pPiece->m_bPortalLayer, false)) m_pStage->ChangePieceNode(m_pPiece->m_pPieceSpr);
}

// This cell is an empty portal exit. The entry's piece sinks away while a copy of it comes out here.
void Board::PassPortal(Board* entry) {
    if (!entry->IsNowPieceDrop()) {
        DropSidePieceTop(this);
        return;
    }
    PortalDropOutPieceCreate(entry);
    PortalDropInPieceDestroy(entry);
}

void Board::PortalDropOutPieceCreate(Board* entry) {
    const GamePiece& original = *entry->m_pPiece;
    GamePiece* copy = CreateDropPiece(this, original.GetType(), original.m_iColor, true, false);
    copy->CopyStateFrom(original);
    copy->m_iPortalPassCount = original.m_iPortalPassCount + 1;
    copy->m_pPieceSpr->setPosition(GetCenter() + UpstreamOffset(this));
    copy->GeneratePathPoints(entry, false, true);
    PieceDropAnim();
}

void Board::PortalDropInPieceDestroy(Board* entry) {
    entry->SetNeedDropCheck(false);
    GameManager* manager = GameManager::s_pGM;
    GamePiece* sinking = manager->AddLeavingPiece(entry->TakePiece());
    sinking->m_pBoard = nullptr;
    m_pStage->ChangePiecePortal(sinking->m_pPieceSpr);
    sinking->m_PathPoints.push_back({entry->GetCenter() - UpstreamOffset(entry), entry, 0});
    UnstableCount(+1);
    sinking->Drop([this, manager, sinking] {
        UnstableCount(-1);
        // The piece's own motion is still running, so it is deleted a step later. That step belongs to the manager,
        // which owns the piece: if the level ends first, both go together.
        manager->runAfter(0.f, [manager, sinking] { manager->DeleteLeavingPiece(sinking); });
    });
}

bool Board::DropSidePieceTop(Board* anyCell) {
    if (!anyCell->m_pStage->m_bSideTop) return false;
    for (int count = static_cast<int>(s_BottomList.size()); count > 0; --count) {
        Board* cell = s_BottomList[count - 1];
        if (!cell->IsNowPieceEmpty() || !cell->CheckBottomDropToBoard(count)) return false;
        if (cell->PieceDropSideAnim()) return true;
    }
    return false;
}

bool Board::CheckBottomDropToBoard(int count) const {
    for (const Board* lower : s_BottomList | std::views::take(count)) {
        const GamePiece* piece = lower->GetPiece();
        if (!piece) break;
        const stPathPoint* here = piece->m_bLastSegment ? nullptr : piece->FindPathPoint(this);
        if (here && here->index >= piece->m_iPathIndex) return false;
    }
    return true;
}

bool Board::PieceDropSideAnim() {
    Board* source = GetSideDropBoard(this);
    if (!source || !source->CheckLastDrop() || m_iSideDropCount >= kMaxSideDrops) return false;
    ChangeDropPiece(source);
    m_pPiece->GeneratePathPoints(source, false, true);
    PieceDropAnim();
    ++m_iSideDropCount;
    return true;
}

Board* Board::GetSideDropBoard(Board* cell) {
    if (!m_pStage->m_bSideTop) return nullptr;
    Board* first = cell->GetTopLeftDropBoard();
    Board* second = cell->GetTopRightDropBoard();
    if (s_bRryRightFirst) std::swap(first, second);
    if (first && first->IsNowPieceDrop()) {
        s_bRryRightFirst = !s_bRryRightFirst;
        return first;
    }
    return second && second->IsNowPieceDrop() ? second : nullptr;
}

Board* Board::GetNextFallBoard() const {
    return m_iPortalType == PORTAL_ENTRY && !IsHeldByPortal() ? m_pPortalOtherBoard : GetBottomDropBoard();
}

bool Board::CheckLastDrop() const {
    const Board* cell = GetNextFallBoard();
    for (int steps = 0; cell && steps <= kCellCount; ++steps, cell = cell->GetNextFallBoard()) {
        if (cell->GetPndType() == PANEL_EMPTY) continue;
        if (!cell->IsCondPieceDrop()) return true;
        if (cell->IsNowPieceEmpty()) return false;
    }
    return true;
}
