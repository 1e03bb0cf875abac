// The plain coloured piece. Its match pass takes the lines of three that no special kind has claimed.
#pragma once

#include "Classes/board/pieces/PieceDef.h"

class NormalPiece final : public PieceDef {
public:
    using PieceDef::PieceDef;
    bool Match(Board*& centre, BoardList& rowRun, BoardList& columnRun, int& score, bool gold) override;
    float ShowEffectDestroy(GamePiece* piece) override { return ShowColorFlash(piece); }
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
};
