// The bomb, made by an L shape. It blasts a diamond; merged with a line it clears three rows and three columns, and
// with another bomb a larger diamond.
#pragma once

#include "Classes/board/pieces/SpecialPiece.h"

class BombPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    bool IsCombinable(const PieceDef* other) const override;
    float PerformPower(GamePiece* piece) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;

    static void PerformBombPower(Board* centre, int radius, float delay);
    static void PerformLineBombPower(Board* centre);
    static void StartPerformLineBombPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);
    static void StartPerformBombBombPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);

private:
    bool IsShape(const Board* centre, const BoardList& rowRun, const BoardList& columnRun) const override;
};
