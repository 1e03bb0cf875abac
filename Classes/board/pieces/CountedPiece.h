// The base of the kinds that the refill hands out by a spawn rule. It keeps the stage's count of such pieces equal to
// the board. Each kind also has two static hooks that drive its rule: sOnPlayerMove after every valid move, and
// sOnBoardStable when the turn is over.
#pragma once

#include "Classes/board/pieces/PieceDef.h"

struct stEnablePiece;
struct stSpawnCount;

// A move brings a kind's next appearance nearer while the board has room for more of it.
void CountSpawnMove(stSpawnCount& count, int onBoard, int max);
void CountSpawnMove(stSpawnCount& count, const stEnablePiece& rule);
// The turn is over: the quota (at least 1) is refilled, and a cycle in which a piece appeared starts anew.
void RenewSpawnCycle(stSpawnCount& count, int quota, int per);
void RenewSpawnCycle(stSpawnCount& count, const stEnablePiece& rule);

class CountedPiece : public PieceDef {
public:
    using PieceDef::PieceDef;
    void OnPieceCreate(GamePiece* piece) override;
    int OnPieceDestroy(GamePiece* piece, bool noScore) override;
    void CollectPiece(Board* cell) override;
    void ForgetPiece(GameStage* stage) override { --OnBoard(stage); }

private:
    virtual int& OnBoard(GameStage* stage) const = 0;
};
