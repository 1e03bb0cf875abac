/*
 * Turns a matched shape into a special piece and supplies the sweeps and blasts that such pieces
 * fire. Match asks the subclass for the shape, settles which cell is the centre, hits it and lets
 * the hit's callback place the new piece through CreateOn. The merge helpers remove both pieces
 * and report the score and the collected effects after a common delay.
 */
#include "Classes/board/pieces/SpecialPiece.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr float kAppearSeconds = 0.15f;  // a new special piece holds its cell this long

}  // namespace

bool SpecialPiece::Match(Board*& centre, BoardList& rowRun, BoardList& columnRun, int& score, bool gold) {
    score = 0;
    // Both tests come before the first change, so on false the centre and the runs are as they
    // were.
    if (!IsShape(centre, rowRun, columnRun) || !CanHitAny(centre, rowRun, columnRun)) return false;

    // The frog gives way first. The mystery swap can only move the centre onto a normal piece, so
    // it cannot bring the frog back.
    SwapFrogPiece(centre, rowRun, columnRun);
    FeedFrog(centre, rowRun, columnRun);
    SwapMysteryPiece(centre, rowRun, columnRun);
    // Still false after the swaps if the runs had no normal piece to offer; the match then scores,
    // but no special piece appears.
    const bool cellIsFree = centre->GetPDType() != PIECE_FROG && centre->GetPDType() != PIECE_MYSTERY;
    // Read before the hit, which may clear the cell. A kind that cannot match, such as the
    // rainbow, gets no colour.
    const int color = m_bMatch ? centre->GetColorIndex() : COLOR_NONE;

    ShowCreateEffect(centre, rowRun, columnRun);
    if (gold) centre->CreateGoldItem(0.f);
    // The cell is captured by value because `centre` is a reference to the caller's variable,
    // which the callback must not depend on.
    score = m_iCreateScore + centre->Hit({.noScore = true, .keepMin = true}, [this, cell = centre, cellIsFree, color] {
        if (cellIsFree) CreateOn(cell, color);
    });
    return true;
}

void SpecialPiece::CreateOn(Board* centre, int color) {
    centre->UnstableCount(+2);  // one for ResetPiece to release, one for the appearance
    centre->ResetPiece(this, color, {.fireCreate = true, .matchMotion = true});
    centre->runAfter(kAppearSeconds, [centre] { centre->UnstableCount(-1); });
}

void SpecialPiece::OnPieceCreate(GamePiece*) {
    // Pieces placed while a level loads appear without a sound.
    if (GameManager::s_pGM->GetPlayState() != PLAY_LOADING) KxSound::sPlay(SOUND_BLOCKCHANGE);
}

int SpecialPiece::OnPieceDestroy(GamePiece* piece, bool) {
    return m_iDestroyScore + piece->GetBoard()->BreakShade();
}

void SpecialPiece::SweepFrom(Board* cell, std::initializer_list<eGM_DIR> dirs, float start, int reach) {
    // Passed by value for each direction, so gold that breaks off on one arm still runs along the
    // next.
    const Sweep sweep = {.start = start, .step = kLineStep, .line = true, .gold = cell->GetGoldItem()};
    BoardList cells;
    cells.reserve(kBoardSize);
    for (const eGM_DIR dir : dirs) {
        cell->GetBoardsInDirection(cells, dir, reach);
        DestroyBySequencial(cells, sweep);
    }
}

void SpecialPiece::SweepLanes(Board* centre, std::span<const Lane> lanes) {
    const bool gold = centre->GetGoldItem();
    for (const Lane& lane : lanes) {
        // At the board's edge the neighbour can be missing; PerformLine then does nothing.
        Board* start = lane.side == DIR_NONE ? centre : centre->GetDirBoard(lane.side);
        PerformLine(start, lane.dir, kLineStart, true, lane.skip, gold);
    }
}

// With a step of 0 the cells go off together after the delay, while the shake and the sound start
// at once.
void SpecialPiece::Blast(Board* centre, int radius, float delay) {
    BoardList cells;
    centre->GetRhombusBoardsFromDistance(cells, radius, false);
    DestroyBySequencial(cells, {.start = delay, .gold = centre->GetGoldItem()});
    centre->GetStage()->StartShakeAction();
    KxSound::sPlay(SOUND_BOMB);
}

void SpecialPiece::ConsumeMerged(Board* from, Board* to, GamePiece* piece, GamePiece* other, float delay) {
    // The sum is taken before the removal: two pieces worth 10 each give 20.
    const int score = piece->m_pPieceDef->m_iDestroyScore + other->m_pPieceDef->m_iDestroyScore;
    const int color = other->m_iColor;
    from->RemovePiece({.delay = delay});
    to->RemovePiece({.delay = delay});
    to->runAfter(delay, [=] { to->EndPerformCombinationPower(score, color); });
}

void SpecialPiece::CollectMerge(Board* from, Board* to, int fromEffect, int toEffect, int mergeEffect, float delay) {
    const auto collect = [=] {
        from->GetStage()->CollectSpecial(from, fromEffect);
        from->GetStage()->CollectSpecial(to, toEffect);
        from->GetStage()->CollectSpecial(to, mergeEffect);
    };
    // Without a delay the effects are collected before this call returns.
    if (delay > 0.f) {
        from->GetStage()->runAfter(delay, collect);
    } else {
        collect();
    }
}
