#include "Classes/board/pieces/NormalPiece.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"

bool NormalPiece::Match(Board*& centre, BoardList& rowRun, BoardList& columnRun, int& score, bool gold) {
    score = 0;
    if (rowRun.size() < kShortestRun && columnRun.size() < kShortestRun) return false;
    if (!CanHitAny(centre, rowRun, columnRun)) {
        centre->SetNeedMatchCheck(false);  // this is the last pass, and a mark left over would keep the turn going
        return false;
    }
    FeedFrog(centre, rowRun, columnRun);
    if (gold) centre->CreateGoldItem(0.f);
    // A hit on a cage resolves at once, before the stage clears this match's mark; so the new mark waits a step.
    score = centre->Hit({.noScore = true},
                        [cell = centre] { cell->runAfter(0.f, [cell] { cell->SetNeedMatchCheck(true); }); });
    return true;
}

int NormalPiece::OnPieceDestroy(GamePiece* piece, bool noScore) {
    const int shadeScore = piece->GetBoard()->BreakShade();
    KxSound::sPlay(SOUND_BLOCK_DESTROY);
    return (noScore ? 0 : m_iDestroyScore) + shadeScore;
}
