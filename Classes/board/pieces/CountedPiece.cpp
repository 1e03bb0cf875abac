/*
 * Keeps count of the special pieces on the board and handles their departure. Creation raises the
 * stage's count; destruction forgets the piece, reports its goal, may break the shade beneath,
 * plays a sound and returns the score. The free functions keep the spawn cycle, which limits how
 * often new pieces of a kind may appear.
 */
#include "Classes/board/pieces/CountedPiece.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

// What happens when a piece of a kind leaves the board.
struct Departure {
    int type;
    eGOAL_KIND goal;
    bool breaksShade;
    eSOUND_TYPE sound;
};

constexpr Departure kDepartures[] = {
    {PIECE_TIME_BOMB, GOAL_NONE, true, SOUND_TIMEBOMB_DESTROY},
    {PIECE_SPIRAL, GOAL_SPIRAL, false, SOUND_STONE_CRUSH},
    {PIECE_MONKEY, GOAL_MONKEY, true, SOUND_MONKEY_DESTROY},
    {PIECE_MYSTERY, GOAL_NONE, true, SOUND_BLOCK_DESTROY},
    {PIECE_CHAMELEON, GOAL_NONE, true, SOUND_BLOCK_DESTROY},
    {PIECE_COOKIE, GOAL_COOKIE, false, SOUND_DEFENSE_DESTROY},
    {PIECE_BOTTLE, GOAL_BOTTLE, true, SOUND_OCEAN_BOTTLE},
    {PIECE_KEY, GOAL_NONE, true, SOUND_CAGE_DESTROY},
    {PIECE_AXE, GOAL_AXE, true, SOUND_BLOCK_DESTROY},
    {PIECE_WOOD, GOAL_NONE, false, SOUND_BLOCK_DESTROY},
};

const Departure& DepartureOf(int type) {
    // The kind must have a row in the table, because the result is used without comparing it with
    // the end.
    return *std::ranges::find(kDepartures, type, &Departure::type);
}

}  // namespace

void CountSpawnMove(stSpawnCount& count, int onBoard, int max) {
    // Moves made while the board holds the maximum do not bring the next spawn closer.
    if (onBoard < max) ++count.moveCount;
}

void CountSpawnMove(stSpawnCount& count, const stEnablePiece& rule) {
    CountSpawnMove(count, count.onBoard, rule.max);
}

void RenewSpawnCycle(stSpawnCount& count, int quota, int per) {
    // The quota is refreshed on every call, even in mid-cycle, and is at least 1.
    count.quota = std::max(quota, 1);
    // A new cycle needs both a spawn and enough moves. With per = 3, a count of 5 without a spawn
    // is kept, and the cycle restarts on the first call after one.
    if (count.spawned && count.moveCount >= per) {
        count.moveCount = 0;
        count.spawned = false;
    }
}

void RenewSpawnCycle(stSpawnCount& count, const stEnablePiece& rule) {
    RenewSpawnCycle(count, rule.spawn, rule.per);
}

void CountedPiece::OnPieceCreate(GamePiece* piece) {
    ++OnBoard(piece->m_pStage);
}

int CountedPiece::OnPieceDestroy(GamePiece* piece, bool) {
    const Departure& departure = DepartureOf(m_iType);
    CollectPiece(piece->GetBoard());
    // Kinds that leave the shade alone add 0 to the score.
    const int shadeScore = departure.breaksShade ? piece->GetBoard()->BreakShade() : 0;
    KxSound::sPlay(departure.sound);
    return m_iDestroyScore + shadeScore;
}

void CountedPiece::CollectPiece(Board* cell) {
    // Done for kinds without a goal too, so the bookkeeping does not depend on what the level asks
    // for.
    ForgetPiece(cell->GetStage());
    const eGOAL_KIND goal = DepartureOf(m_iType).goal;
    if (goal != GOAL_NONE) cell->GetStage()->CollectType(cell, goal, kPlainGoalSub);
}
