// Conveyor belts: once a move, every piece on a belt slides one cell along it.
#include <ranges>

#include "Classes/board/Board.h"
#include "Classes/board/panels/ConveyorPanel.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/PanelSpr.h"
#include "Classes/screen/views/PieceSpr.h"

namespace act = engine::act;

namespace {

// Shared by the pieces that stay and the one that leaves, so a belt's pieces all arrive together.
constexpr float kSlideSeconds = 0.4f;
constexpr int kNotABelt = -1;

// A conveyor panel without info counts as no belt, which spares callers the null check.
int SegmentOf(const Board* cell) {
    const auto& info = cell->GetPanel()->m_pPanelInfo;
    return cell->GetPndType() == PANEL_CONVEYOR && info ? info->type : kNotABelt;
}

// The belt that starts at this cell. It is empty, and stands still, unless every cell takes its pieces from the one
// before and the end suits the start. As no cell takes from two others, the walk cannot come back to itself.
BoardList FollowBelt(Board* first) {
    // Middle and last cells give nothing, so a scan over all cells finds each belt once, from its
    // start.
    if (SegmentOf(first) != BELT_ENTRY && SegmentOf(first) != BELT_START) return {};
    const int end = SegmentOf(first) == BELT_ENTRY ? BELT_EXIT : BELT_END;
    BoardList line = {first};
    // The first step is taken before any test, so a belt has at least two cells.
    do {
        Board* next = ConveyorPanel::GetNext(line.back());
        if (!next || SegmentOf(next) == kNotABelt || ConveyorPanel::GetPrev(next) != line.back()) return {};
        line.push_back(next);
    } while (SegmentOf(line.back()) == BELT_MIDDLE);
    return SegmentOf(line.back()) == end ? line : BoardList{};
}

void ShowRunning(const BoardList& line, bool running) {
    for (Board* cell : line) {
        if (auto* belt = dynamic_cast<ConveyorSpr*>(cell->GetPanel()->m_pPanelSpr)) belt->SetOn(running);
    }
}

// The piece that left through the exit comes back in at the entry as a copy, while it is itself still sliding out.
void EnterCopy(Board* entry, const GamePiece& leaving) {
    // The copy is marked for the portal layer until its slide ends; CompleteMovePieceToBoardCenter
    // then clears the mark.
    auto copy =
        std::make_unique<GamePiece>(entry, leaving.m_pPieceDef, leaving.m_iColor, PieceSetup{.portalLayer = true});
    copy->CopyStateFrom(leaving);
    // It starts at the entry's outer position, from where MoveBelt slides it to the cell's centre.
    copy->m_pPieceSpr->setPosition(ConveyorPanel::GetInPosition(entry));
    entry->ChangeGamePiece(std::move(copy), true);
}

}  // namespace

// Not to be called during a slide: the count is reset here, yet the pieces still under way would
// count it down on arrival.
void GameStage::UpdateConveyors() {
    m_vecConveyorLine.clear();
    m_iBeltMoveCount = 0;
    m_bBeltsMoving = false;
    for (Board* cell : Cells()) {
        if (BoardList line = FollowBelt(cell); !line.empty()) m_vecConveyorLine.push_back(std::move(line));
    }
}

// Needs repeated calls while the state lasts. The first call with a stable board starts the belts,
// later ones return while pieces slide, and the one that finds the count back at zero stops the
// belts and moves on. If nothing was there to slide, that happens within the first call.
void GameStage::Conveyor() {
    if (m_iBeltMoveCount > 0) return;
    if (!m_bBeltsMoving) {
        if (m_iUnstableCount > 0) return;
        for (const BoardList& line : m_vecConveyorLine) MoveBelt(line);
        m_bBeltsMoving = m_iBeltMoveCount > 0;
        if (m_bBeltsMoving) return;
    }
    m_bBeltsMoving = false;
    for (const BoardList& line : m_vecConveyorLine) ShowRunning(line, false);
    ChangeState(TURN_CHAMELEON);
}

void GameStage::MoveBelt(const BoardList& line) {
    Board* first = line.front();
    Board* last = line.back();
    const bool throughPortals = SegmentOf(first) == BELT_ENTRY;

    // The last cell is emptied first and the rest are filled from the end backwards, so no piece
    // is overwritten. With cells A, B, C, D: D's piece is taken out, then C moves to D, B to C and
    // A to B, which leaves A free.
    std::unique_ptr<GamePiece> leaving = last->TakePiece();
    for (size_t i = line.size() - 1; i > 0; --i) line[i]->ChangeGamePiece(line[i - 1]->TakePiece(), false);
    if (!throughPortals) {
        // Without portals the very same piece goes round to the start; no copy is made.
        first->ChangeGamePiece(std::move(leaving), false);
    } else if (leaving && leaving->m_pPieceDef) {
        // The copy and the change of layer both read the leaving piece, so they come before it is
        // moved away. If the last cell was empty, the entry simply stays empty.
        EnterCopy(first, *leaving);
        ChangePiecePortal(leaving->m_pPieceSpr);
        MovePieceAndRemove(std::move(leaving), ConveyorPanel::GetOutPosition(last));
    }

    // By now the cells hold their new pieces, whose pictures still stand at the old places. Empty
    // cells start no slide and are not counted.
    for (Board* cell : line | std::views::reverse) {
        if (cell->IsPieceExist()) MovePieceToBoardCenter(cell, cell->GetCenter(), throughPortals && cell == first);
    }
    ShowRunning(line, true);
}

// The game manager takes ownership; the raw pointer serves the callback until
// CompleteMovePieceAndRemove has the piece deleted, after which it must not be used.
void GameStage::MovePieceAndRemove(std::unique_ptr<GamePiece> piece, engine::Vec2 position) {
    ++m_iBeltMoveCount;
    GamePiece* leaving = GameManager::s_pGM->AddLeavingPiece(std::move(piece));
    leaving->m_pPieceSpr->runAction(act::sequence(act::moveTo(kSlideSeconds, position),
                                                  act::call([this, leaving] { CompleteMovePieceAndRemove(leaving); })));
}

void GameStage::CompleteMovePieceAndRemove(GamePiece* piece) {
    GameManager::s_pGM->DeleteLeavingPiece(piece);
    --m_iBeltMoveCount;
}

// Each call raises the count by one and its completion lowers it by one; Conveyor waits on that
// balance. The cell stays busy in between.
void GameStage::MovePieceToBoardCenter(Board* cell, engine::Vec2 position, bool toBoardLayer) {
    ++m_iBeltMoveCount;
    cell->SetBoardState(BOARD_BUSY);
    SlidePiece(cell, 0.f, kSlideSeconds, position,
               [this, cell, toBoardLayer] { CompleteMovePieceToBoardCenter(cell, toBoardLayer); });
}

void GameStage::CompleteMovePieceToBoardCenter(Board* cell, bool toBoardLayer) {
    // The piece may be gone by the end of the slide. The state and the count below are restored
    // even then, or Conveyor would wait forever.
    if (cell->IsPieceExist()) {
        GamePiece* piece = cell->GetPiece();
        piece->m_pPieceSpr->setPosition(cell->GetCenter());
        // The piece has a new place, so it may now form a match there.
        cell->SetNeedMatchCheck(true);
        if (toBoardLayer) {
            piece->m_bPortalLayer = false;
            ChangePieceNode(piece->m_pPieceSpr);
        }
    }
    cell->SetBoardState(BOARD_STABLE);
    --m_iBeltMoveCount;
}
