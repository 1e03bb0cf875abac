/*
 * Turns up to four random cells into bombs and strikes them after a delay. PerformCombinationPower
 * only notes the destination in the ghost's m_pMergeBoard and hits the ghost's cell; the bombs are
 * made when PerformPower runs. StartGhostPower then settles the centre of the effects, and
 * EndGhostPower picks the targets, places the bombs and schedules their hits.
 */
#include "Classes/board/pieces/GhostPiece.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr size_t kBombCount = 4;
constexpr float kStrikeSeconds = 1.5f;
constexpr float kMergeWaitSeconds = 2.f;

// An empty cell qualifies too, as long as its panel can hold a piece and is no cage. Ghost, axe
// and wood are refused even if they count as breakable.
bool CanBecomeBomb(const Board* cell) {
    const int piece = cell->GetPDType();
    return cell->IsStable() && cell->IsPanelPieceExist() && !cell->IsPanelCage() &&
           (piece == PIECE_NONE || cell->IsPieceBrust()) && piece != PIECE_GHOST && piece != PIECE_AXE &&
           piece != PIECE_WOOD;
}

BoardList ChooseTargets(const Board* ghostCell) {
    const GameStage* stage = ghostCell->GetStage();
    BoardList candidates;
    for (Board* cell : stage->Cells()) {
        if (cell != ghostCell && CanBecomeBomb(cell)) candidates.push_back(cell);
    }
    BoardList chosen;
    stage->ExecuteForEachRandomIndex(0, static_cast<int>(candidates.size()), [&](int index) {
        chosen.push_back(candidates[index]);
        // Returning false ends the walk at the fourth cell. With fewer candidates the list is
        // shorter, and it may be empty.
        return chosen.size() < kBombCount;
    });
    return chosen;
}

void PutBomb(Board* cell) {
    if (cell->GetPanel()->PanelBrust()) cell->ResetPanel(GameStage::s_pPanelDef[PANEL_BASIC], 0);
    // From here on the cell fails CanBecomeBomb, so another ghost does not choose it as well.
    cell->UnstableCount(+1);
    if (cell->IsPieceExist()) {
        // The replaced piece is collected through its own kind before it goes; for a dolphin, for
        // instance, this is what lowers its count on the board.
        cell->GetPiece()->m_pPieceDef->CollectPiece(cell);
        cell->GetPiece()->Remove();
    }
    const int color = cell->GetStage()->GetRandomColorIndex(COLOR_ANY);
    cell->ResetPiece(GameStage::s_pPieceDef[PIECE_BOMB], color, {.fireCreate = true});
}

}  // namespace

int GhostPiece::OnPieceDestroy(GamePiece* piece, bool) {
    return piece->GetBoard()->BreakShade();
}

float GhostPiece::PerformPower(GamePiece* piece) {
    StartGhostPower(piece);
    return 0.f;
}

void GhostPiece::StartGhostPower(GamePiece* piece) {
    // The pointer is cleared as it is read, so a destination serves for one strike. Without a swap
    // the ghost's own cell is the centre.
    Board* aim = std::exchange(piece->m_pMergeBoard, nullptr);
    EndGhostPower(piece->GetBoard(), aim ? aim : piece->GetBoard());
}

void GhostPiece::EndGhostPower(Board* ghostCell, Board* centre) {
    GameStage* stage = centre->GetStage();
    const bool gold = centre->GetGoldItem();
    const BoardList targets = ChooseTargets(ghostCell);
    stage->ShowGhostEffect(&centre->m_pt, kStrikeSeconds);
    for (Board* cell : targets) {
        PutBomb(cell);
        ShowBolt(centre, cell, kStrikeSeconds);
        // A gold centre passes its gold on to each of the targets.
        if (gold) cell->CreateGoldItem(0.f);
        cell->Hit({.delay = kStrikeSeconds});
    }
    if (targets.empty()) return;
    stage->ShowLightening2(&centre->m_pt, kStrikeSeconds);
    KxSound::sPlay(SOUND_EAGLE);
}

float GhostPiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    piece->m_pMergeBoard = to;
    if (other->GetType() == PIECE_FROG) {
        // The frog stays, in the cell where the finger left it.
        if (from->GetPiece() == other) from->ExchangePieces(to);
        // Whichever way the swap went, the ghost is now in from and the frog in to, so this hit
        // strikes the ghost.
        from->Hit();
        to->EndPerformCombinationPower(0, other->m_iColor);
        return kMergeWaitSeconds;
    }
    // The partner's cell is about to be emptied; held unstable, it cannot be chosen for a bomb.
    Board* partner = other->GetBoard();
    partner->UnstableCount(+1);
    piece->GetBoard()->Hit();
    partner->RemovePiece({.fireEvent = true});
    partner->UnstableCount(-1);
    return kMergeWaitSeconds;
}
