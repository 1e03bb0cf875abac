// The frog stays in its cell and eats the matches it takes part in. Once it is full, a tap lets it jump.
#pragma once

#include "Classes/board/pieces/PieceDef.h"

class FrogPiece final : public PieceDef {
public:
    using PieceDef::PieceDef;
    static void OnPieceClick(GamePiece* frog);
};
