// The dolphin, made by a 2 by 2 square. When destroyed it flies to a target that the stage picks; merged with another
// special piece it carries that piece's power there.
#pragma once

#include "Classes/board/pieces/SpecialPiece.h"

class DolphinPiece final : public SpecialPiece {
public:
    using SpecialPiece::SpecialPiece;
    bool IsCombinable(const PieceDef* other) const override;
    float ShowEffectDestroy(GamePiece* piece) override { return ShowColorFlash(piece); }
    void OnPieceCreate(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
    float PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) override;
    void CollectPiece(Board* cell) override;
    void ForgetPiece(GameStage* stage) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    bool IsShape(const Board* centre, const BoardList& square, const BoardList& unused) const override;
};
