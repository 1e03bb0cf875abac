/*
 * Lets a tap start the frog's jump, checking for null and type first because the cast is
 * unchecked.
 */
#include "Classes/board/pieces/FrogPiece.h"

#include "Classes/board/GamePiece.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/FrogSpr.h"

void FrogPiece::OnPieceClick(GamePiece* frog) {
    if (!frog || frog->GetType() != PIECE_FROG) return;
    if (static_cast<FrogSpr*>(frog->m_pPieceSpr)->m_bAngry) frog->m_pStage->EnableFrogJump(frog->GetBoard());
}
