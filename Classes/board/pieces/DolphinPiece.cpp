/*
 * Sends out a flight when a dolphin is destroyed or merged, and keeps the stage's
 * m_SpawnDolphin.onBoard in step with the board. OnPieceCreate raises that count and ForgetPiece
 * lowers it; CollectPiece goes through ForgetPiece, so a dolphin must leave by one of the two and
 * not by both. A merge collects the dolphins itself before it removes the pieces of both cells.
 * The class is not a CountedPiece, which is why it does this counting on its own.
 */
#include "Classes/board/pieces/DolphinPiece.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/board/pieces/CountedPiece.h"
#include "Classes/match/GameStage.h"

namespace {

// Returned by a merge. It outlasts the start of the last flight of two dolphins, which leaves
// after 2 * 0.2 = 0.4 seconds.
constexpr float kMergeWaitSeconds = 1.5f;
constexpr float kSchoolInterval = 0.2f;  // between the three flights of two merged dolphins

// The power that a dolphin carries for the piece it was merged with.
struct Cargo {
    int type;
    eDOLPHIN_LINE_TYPE shape;
    bool big;
    eSPECIAL_EFFECT effect;
};

constexpr Cargo kCargoes[] = {
    {PIECE_HORIZONTAL, DOLPHIN_ROW, false, SPECIAL_LINE},
    {PIECE_VERTICAL, DOLPHIN_COLUMN, false, SPECIAL_LINE},
    {PIECE_BOMB, DOLPHIN_PLAIN, true, SPECIAL_BOMB},
    {PIECE_CROSS, DOLPHIN_CROSS, false, SPECIAL_CROSS},
};

// Returns null for a type without a cargo. IsCombinable lets in only cargo types and dolphins, so
// in PerformCombinationPower null means a second dolphin.
const Cargo* FindCargo(int type) {
    const Cargo* found = std::ranges::find(kCargoes, type, &Cargo::type);
    return found == std::end(kCargoes) ? nullptr : found;
}

// Colour and gold are captured by value, so a delayed flight does not depend on a piece that may
// be gone by then.
void FlyPlainAfter(float delay, Board* cell, int color, bool gold) {
    GameStage* stage = cell->GetStage();
    stage->runAfter(delay, [=] { stage->DolphinFly(&cell->m_pt, color, DOLPHIN_PLAIN, false, gold); });
}

}  // namespace

bool DolphinPiece::IsCombinable(const PieceDef* other) const {
    return other->m_iType == PIECE_DOLPHIN || FindCargo(other->m_iType);
}

// The first list carries the square here, where the line and cross kinds receive their row run.
bool DolphinPiece::IsShape(const Board*, const BoardList& square, const BoardList&) const {
    return !square.empty();
}

void DolphinPiece::OnPieceCreate(GamePiece* piece) {
    SpecialPiece::OnPieceCreate(piece);
    ++piece->m_pStage->m_SpawnDolphin.onBoard;
}

void DolphinPiece::ForgetPiece(GameStage* stage) {
    --stage->m_SpawnDolphin.onBoard;
}

void DolphinPiece::CollectPiece(Board* cell) {
    ForgetPiece(cell->GetStage());
    cell->GetStage()->CollectType(cell, GOAL_DOLPHIN, kPlainGoalSub);
}

int DolphinPiece::OnPieceDestroy(GamePiece* piece, bool noScore) {
    Board* cell = piece->GetBoard();
    CollectPiece(cell);
    // The gold state is read here and handed over as a value, because the next line clears the
    // virtual mark.
    FlyPlainAfter(0.f, cell, piece->m_iColor, cell->GetGoldItem() || cell->GetVirtualGoldItemForDolphin());
    cell->SetVirtualGoldItemForDolphin(false);
    return SpecialPiece::OnPieceDestroy(piece, noScore);
}

float DolphinPiece::PerformCombinationPower(Board* from, Board* to, GamePiece* piece, GamePiece* other) {
    GameStage* stage = to->GetStage();
    const bool gold = to->GetGoldItem();
    to->EndPerformCombinationPower(m_iDestroyScore + other->m_pPieceDef->m_iDestroyScore, other->m_iColor);
    CollectPiece(piece->GetBoard());
    if (const Cargo* cargo = FindCargo(other->GetType())) {
        stage->DolphinFly(&to->m_pt, piece->m_iColor, cargo->shape, cargo->big, gold);
        stage->CollectSpecial(to, cargo->effect);
    } else {
        // The second dolphin has to leave the count as well; in the cargo branch only one dolphin
        // is involved.
        CollectPiece(other->GetBoard());
        const int first = piece->m_iColor;
        const int second = other->m_iColor;
        FlyPlainAfter(0.f, to, first, gold);
        FlyPlainAfter(kSchoolInterval, to, second, gold);
        // The third colour is drawn as it leaves, after the first two have drawn their targets.
        stage->runAfter(2 * kSchoolInterval, [=] {
            const int third = stage->GetGameRand() % 2 != 0 ? first : second;
            stage->DolphinFly(&to->m_pt, third, DOLPHIN_PLAIN, false, gold);
        });
    }
    // Both cells are emptied after the same delay, so neither dolphin nor partner is left behind.
    from->RemovePiece({.delay = kMergeSeconds});
    to->RemovePiece({.delay = kMergeSeconds});
    return kMergeWaitSeconds;
}

void DolphinPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnDolphin, stage->m_EnableDolphin);
}

void DolphinPiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnDolphin, stage->m_EnableDolphin);
}
