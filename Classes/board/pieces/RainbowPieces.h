// The rainbow, made by five in a line, and the two short-lived kinds that its merges make.
#pragma once

#include "Classes/board/pieces/SpecialPiece.h"

// Strikes every piece of one colour. Merged with a special piece it first turns the normal pieces of that piece's
// colour into special ones; merged with another rainbow it clears the board.
class RainbowPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    bool IsCombinable(const PieceDef* other) const override;
    float PerformPower(GamePiece* piece) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;

    static void PerformRainbowPower(Board* origin, int color);  // COLOR_ANY: the first colour on the board
    static void PerformRainbowHV(Board* origin, int color) { Convert(origin, color, PIECE_HORIZONTAL); }
    static void PerformRainbowBombPower(Board* origin, int color) { Convert(origin, color, PIECE_RAINBOW_BOMB); }
    static void PerformRainbowCross(Board* origin, int color) { Convert(origin, color, PIECE_RAINBOW_CROSS); }
    static void PerformRainbowDolphin(Board* origin, int color) { Convert(origin, color, PIECE_DOLPHIN); }
    static void PerformRainbowRainbowPower(Board* origin);
    static void StartPerformRainbowPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);
    static void StartPerformRainbowRainbowPower(Board* from, Board* to, GamePiece* piece, GamePiece* other);

private:
    bool IsShape(const Board* centre, const BoardList& rowRun, const BoardList& columnRun) const override;
    static void Convert(Board* origin, int color, int kind);
};

// Blasts its four neighbours.
class RainbowBombPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    float PerformPower(GamePiece* piece) override;
    static void PerformBombPower(Board* cell, int radius);
};

// Clears two cells along each diagonal.
class RainbowCrossPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    float PerformPower(GamePiece* piece) override;
    static void PerformCrossPower(Board* cell);
};
