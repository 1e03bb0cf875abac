// The obstacle and collectable pieces that fall with the others.
#pragma once

#include "Classes/board/pieces/CountedPiece.h"

// Counts the moves down and ends the level at 0.
class TimeBombPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    void OnPieceCreate(GamePiece* piece) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Stops a line that hits it.
class SpiralPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    void CollectPiece(Board* cell) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Climbs a cell with every move and ends the level when it escapes at the top.
class MonkeyPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Alternates between two colours, one per move.
class ChameleonPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    void OnPieceCreate(GamePiece* piece) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);
    static void Change(GamePiece* piece, Completion done);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Has no colour; a match next to it breaks it.
class CookiePiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Makes the water rise by a row.
class BottlePiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};

// Takes a layer off every lockbox.
class KeyPiece final : public CountedPiece {
public:
    using CountedPiece::CountedPiece;
    float ShowEffectDestroy(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

private:
    int& OnBoard(GameStage* stage) const override;
};
