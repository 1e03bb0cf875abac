// The mystery piece: when destroyed it leaves a random piece or obstacle behind, drawn by the weights of the stage.
#pragma once

#include "Classes/board/pieces/CountedPiece.h"

class MysteryPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    void OnPieceDestroyed(Board* cell, int color) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

    static void ConvertMysteryAfterDestroyed(Board* cell);
    static bool IsBoardLimitConvert(const Board* cell);  // no panel may be put here
    static bool IsLimitConvert(int outcome);             // the outcome puts a panel

private:
    int& OnBoard(GameStage* stage) const override;
};
