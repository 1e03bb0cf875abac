// The cross, made by a T or a plus. It clears both diagonals; merged with a line or a cross all eight directions, and
// with a bomb diagonals three cells wide.
#pragma once

#include "Classes/board/pieces/SpecialPiece.h"

class CrossPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    bool IsCombinable(const PieceDef* other) const override;
    float PerformPower(GamePiece* piece) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;

    static void PerformCrossPower(Board* cell, int color);
    static void PerformHorizontalPower(Board* cell, int color);
    static void PerformVerticalPower(Board* cell, int color);
    static void PerformLineCrossPower(Board* cell, int color);
    static void PerformBombCrossPower(Board* cell);
    static void StartPerformLineCrossPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);
    static void StartPerformBombCrossPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);

    // Whether the cells lie on one side only of a column or a row.
    static bool IsLMatchX(int x, const BoardList& cells);
    static bool IsLMatchY(int y, const BoardList& cells);

private:
    bool IsShape(const Board* centre, const BoardList& rowRun, const BoardList& columnRun) const override;
};
