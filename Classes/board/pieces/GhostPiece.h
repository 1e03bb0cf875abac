// The ghost hangs in its cell. Destroyed, or swapped with any coloured piece, it turns a few random cells into bombs
// and sets them off.
#pragma once

#include "Classes/board/pieces/PieceDef.h"

class GhostPiece final : public PieceDef {
public:
    using PieceDef::PieceDef;
    bool IsCombinable(const PieceDef* other) const override { return other->m_bMatch; }
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
    float PerformPower(GamePiece* piece) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;

    static void StartGhostPower(GamePiece* piece);
    static void EndGhostPower(Board* ghostCell, Board* centre);
};
