// The pieces of the road levels.
#pragma once

#include "Classes/board/pieces/CountedPiece.h"

// Collected for the goal that opens the gate.
class AxePiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Flies to the road and earns the walker a step.
class WoodPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// The walker; only the stage's road phase moves it.
class IndianPiece final : public PieceDef {
    using PieceDef::PieceDef;
};

// The flag at the road's end.
class GoalPiece final : public PieceDef {
public:
    using PieceDef::PieceDef;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
};
