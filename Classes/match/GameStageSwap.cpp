// From the player's touch to a counted move.
#include <utility>

#include "Classes/board/Board.h"
#include "Classes/board/pieces/DolphinPiece.h"
#include "Classes/board/pieces/FrogPiece.h"
#include "Classes/board/pieces/MysteryPiece.h"
#include "Classes/board/pieces/ObstaclePieces.h"
#include "Classes/board/pieces/RoadPieces.h"
#include "Classes/board/pieces/TreasurePiece.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/TableRows.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

template <typename... Kinds>
struct KindHooks {
    // The comma fold calls the kinds from left to right, in the order in which SpawnedKinds lists
    // them.
    static void OnPlayerMove(GameStage* stage) { (Kinds::sOnPlayerMove(stage), ...); }
    static void OnBoardStable(GameStage* stage) { (Kinds::sOnBoardStable(stage), ...); }
};

// The kinds that have a spawn rule.
using SpawnedKinds = KindHooks<TreasurePiece, MonkeyPiece, TimeBombPiece, SpiralPiece, MysteryPiece, ChameleonPiece,
                               CookiePiece, BottlePiece, DolphinPiece, KeyPiece, AxePiece, WoodPiece>;

// One step from a cell toward another; a change of column wins over a change of row.
PT NeighbourToward(PT from, PT to) {
    // From (3, 3) toward (5, 6) this gives (4, 3). The two cells must differ: for equal ones the
    // last line would still step a row. TouchMoved makes sure of that.
    if (to.x != from.x) return {from.x + (to.x > from.x ? 1 : -1), from.y};
    return {from.x, from.y + (to.y > from.y ? 1 : -1)};
}

}  // namespace

bool GameStage::TouchBegan(const engine::Touch& touch) {
    Board* cell = GetBoardByWolrdPosition(touch.location);
    // The swap start and the frog are remembered separately, so the same touch can still become a
    // drag or a tap.
    m_ptTouch = cell && cell->IsNowPieceSwitch() ? cell->m_pt : kNoTouch;
    m_pFrogTouchBoard = cell && cell->GetPDType() == PIECE_FROG ? cell : nullptr;
    return true;
}

// A finger can stay down while the turn moves on, so state and cells are checked again whenever it acts.
void GameStage::TouchMoved(const engine::Touch& touch) {
    if (m_ptTouch == kNoTouch || !GameManager::s_pGM->IsWaitingForPlayer()) return;
    const Board* reached = GetBoardByWolrdPosition(touch.location);
    // While the finger is off the board or still in its first cell, the touch stays open.
    if (!reached || reached->m_pt == m_ptTouch) return;
    // Leaving the cell makes the touch a drag, so lifting the finger no longer clicks the frog.
    m_pFrogTouchBoard = nullptr;
    const PT target = NeighbourToward(m_ptTouch, reached->m_pt);
    if (IsTutorialSwap(target.x, target.y)) Swapping(target.x, target.y);
    // One touch gives at most one swap. The start is cleared only now because IsTutorialSwap and
    // Swapping both read it.
    m_ptTouch = kNoTouch;
}

void GameStage::TouchEnded(const engine::Touch&) {
    m_ptTouch = kNoTouch;
    Board* tapped = std::exchange(m_pFrogTouchBoard, nullptr);
    if (tapped && tapped->GetPDType() == PIECE_FROG && GameManager::s_pGM->IsWaitingForPlayer()) {
        FrogPiece::OnPieceClick(tapped->GetPiece());
    }
}

void GameStage::TouchCancelled(const engine::Touch& touch) {
    TouchEnded(touch);
}

// A tutorial step that shows a swap allows only that one, from either end.
bool GameStage::IsTutorialSwap(int x, int y) const {
    const stTutorial* step = GameManager::s_pGM->m_pTutorialStep;
    if (!step || step->fingerCell < 0) return true;
    const Tutorial* overlay = m_pGameScene->m_pTutorial;
    const auto takesPart = [&](int index) {
        const Board* cell = GetBoard(index);
        return cell && (cell->m_pt == m_ptTouch || cell->m_pt == PT{x, y});
    };
    // Both cells that the step shows must be among the two being swapped, in either order. Without
    // the overlay no swap is allowed while the step lasts.
    return overlay && takesPart(step->fingerCell) && takesPart(overlay->m_iTargetCell);
}

bool GameStage::IsPossibleCombine(Board* a, Board* b) const {
    return a && b && a->IsNowPieceSwitch() && b->IsNowPieceSwitch() && (a->IsCombinable(b) || b->IsCombinable(a));
}

void GameStage::Swapping(int x, int y) {
    Board* touched = GetBoard(m_ptTouch.x, m_ptTouch.y);
    Board* target = GetBoard(x, y);
    if (!touched || !target || !touched->IsNowPieceSwitch() || !target->IsNowPieceSwitch()) {
        m_ptTouch = kNoTouch;
        return;
    }
    // Both cells are kept because the swap is settled only when the animation ends, in
    // EndAnimatedSwap or EndAnimatedMerge.
    m_pSwapBoard = touched;
    m_pSwapTargetBoard = target;
    ShowEffectSwap(&touched->m_pt);
    ShowEffectSwap(&target->m_pt);
    SwapHandeler();
    ChangeState(TURN_SWAP);
}

void GameStage::ShowEffectSwap(const PT* cell) {
    ui::AddPicture(m_pBoardLayer, "play/eff_swap.png", PositionForBoard(cell), 1.4f, BOARD_DEPTH_SWAP_FLASH)
        ->runAction(act::sequence(act::delay(0.2f), act::fadeOut(0.2f), act::removeSelf()));
}

void GameStage::SwapHandeler() {
    StopHint();
    KxSound::sPlay(SOUND_BLOCK_MOVE);
    Board* a = m_pSwapBoard;
    Board* b = m_pSwapTargetBoard;
    // A combination is looked for first and needs no match. Here the pieces are not exchanged, so
    // EndAnimatedMerge finds each in its own cell.
    if (IsPossibleCombine(a, b)) {
        a->GetPiece()->AnimateMerge(b);
        return;
    }
    // The exchange comes before the test, so IsInMatch judges the board as it would be after the
    // swap. If nothing matches, EndAnimatedSwap puts the pieces back.
    a->ExchangePieces(b);
    if (IsInMatch(a) || IsInMatch(b)) {
        a->GetPiece()->AnimateSwap(true);
        b->GetPiece()->AnimateSwap(false);
    } else {
        a->GetPiece()->AnimateInvalidSwap(&b->m_pt, true);
        b->GetPiece()->AnimateInvalidSwap(&a->m_pt, false);
    }
}

// This must run once for each swap: a second call would count another move or exchange the pieces
// again. A swap without a match skips OnPlayerMove and so costs no move.
void GameStage::EndAnimatedSwap(bool valid) {
    if (valid) {
        OnPlayerMove();
        ChangeState(TURN_MATCH);
    } else {
        m_pSwapBoard->ExchangePieces(m_pSwapTargetBoard);
        ChangeState(TURN_IDLE);
    }
}

void GameStage::EndAnimatedMerge() {
    OnPlayerMove();
    GamePiece* performer = m_pSwapBoard->GetPiece();
    GamePiece* other = m_pSwapTargetBoard->GetPiece();
    // IsPossibleCombine accepts either direction, so the piece that can perform may be the one in
    // the target cell. Only the pieces trade roles; the cells are passed on in their order.
    if (!m_pSwapBoard->IsCombinable(m_pSwapTargetBoard)) std::swap(performer, other);
    // The power returns the seconds that the board has to wait before the turn goes on.
    WaitStable(performer->m_pPieceDef->PerformCombinationPower(m_pSwapBoard, m_pSwapTargetBoard, performer, other));
}

void GameStage::OnPlayerMove() {
    for (Board* swapped : {m_pSwapBoard, m_pSwapTargetBoard}) {
        // Either cell may be null, so a move can also be counted without a swap.
        if (swapped) swapped->SetNeedMatchCheck(true);
    }
    m_bPlayerMoved = true;
    m_bFirstMatch = true;
    m_iShuffleCount = 0;
    SpawnedKinds::OnPlayerMove(this);
    GameManager::s_pGM->OnPlayerMove();
}

void GameStage::FireOnBoardStable() {
    SpawnedKinds::OnBoardStable(this);
}
