// The four treasures. They neither match nor burst, and leave the board only by reaching a treasure exit.
#pragma once

#include "Classes/board/pieces/PieceDef.h"

// The base keeps the counts and the score, while each concrete kind must say for itself whether
// the stage may spawn it now.
class TreasurePiece : public PieceDef {
public:
    using PieceDef::PieceDef;
    void OnPieceCreate(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
    // Lowers the on-board count without scoring; OnPieceDestroy does both.
    void ForgetPiece(GameStage* stage) override;
    virtual int GetColorIndex() const { return COLOR_NONE; }
    virtual bool CanSpawn(GameStage* stage) const = 0;

    static void sOnPlayerMove(GameStage* stage);
    static void sOnBoardStable(GameStage* stage);

protected:
    static bool CanSpawnType(GameStage* stage, int type);
};

// Type is the index that the stage is asked about, counted from 0. It is separate from m_iType,
// which is counted from PIECE_TREASURE_1 and picks the on-board slot.
template <int Type>
class TreasureOfType final : public TreasurePiece {
public:
    using TreasurePiece::TreasurePiece;
    bool CanSpawn(GameStage* stage) const override { return CanSpawnType(stage, Type); }
};

using TreasurePiece1 = TreasureOfType<0>;
using TreasurePiece2 = TreasureOfType<1>;
using TreasurePiece3 = TreasureOfType<2>;
using TreasurePiece4 = TreasureOfType<3>;
