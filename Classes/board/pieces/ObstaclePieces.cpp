/*
 * Gives each obstacle kind its breaking effect, its counter on the stage and its spawn rule.
 * OnBoard names the counter in the kind's own spawn record, and the two static hooks pass that
 * same record to the shared spawn functions. Kinds with an extra effect override creation,
 * collection or destruction; these overrides also call the CountedPiece version, on which the
 * count depends.
 */
#include "Classes/board/pieces/ObstaclePieces.h"

#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/BreakSpr.h"
#include "Classes/screen/views/ChameleonSpr.h"

// ---- TimeBombPiece

float TimeBombPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowPuff(piece);
}

void TimeBombPiece::OnPieceCreate(GamePiece* piece) {
    CountedPiece::OnPieceCreate(piece);
    // Every new bomb starts with the full time of the stage's rule.
    piece->SetTimeBombTime(piece->m_pStage->m_EnableTimeBomb.time);
}

// Returned by reference, because the base class changes the stage's field through it.
int& TimeBombPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnTimeBomb.onBoard;
}

void TimeBombPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnTimeBomb, stage->m_EnableTimeBomb);
}

void TimeBombPiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnTimeBomb, stage->m_EnableTimeBomb);
}

// ---- SpiralPiece

float SpiralPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowFragments(piece, BREAK_SPIRAL);
}

void SpiralPiece::CollectPiece(Board* cell) {
    CountedPiece::CollectPiece(cell);
    // Collecting one spiral sets the flag, and in this class only sOnBoardStable clears it, so it
    // holds for the rest of the turn.
    cell->GetStage()->m_SpawnSpiral.blocked = true;
}

int& SpiralPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnSpiral.onBoard;
}

void SpiralPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnSpiral, stage->m_EnableSpiral);
}

void SpiralPiece::sOnBoardStable(GameStage* stage) {
    stage->m_SpawnSpiral.blocked = false;
    RenewSpawnCycle(stage->m_SpawnSpiral, stage->m_EnableSpiral);
}

// ---- MonkeyPiece

float MonkeyPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowColorFlash(piece);
}

int& MonkeyPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnMonkey.onBoard;
}

void MonkeyPiece::sOnPlayerMove(GameStage* stage) {
    // The monkey's limits are separate stage fields and not a rule record, so the overloads that
    // take plain numbers are used.
    CountSpawnMove(stage->m_SpawnMonkey, stage->m_SpawnMonkey.onBoard, stage->m_iMonkeyMax);
}

void MonkeyPiece::sOnBoardStable(GameStage* stage) {
    // The quota is fixed at 1 per cycle; only the period comes from the stage.
    RenewSpawnCycle(stage->m_SpawnMonkey, 1, stage->m_iMonkeyPer);
}

// ---- ChameleonPiece

float ChameleonPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowColorFlash(piece);
}

void ChameleonPiece::OnPieceCreate(GamePiece* piece) {
    CountedPiece::OnPieceCreate(piece);
    // The piece's own colour goes into this draw, in place of the COLOR_ANY used for new pieces,
    // to get the second colour it alternates with.
    piece->SetNextColor(piece->m_pStage->GetRandomColorIndex(piece->m_iColor));
}

void ChameleonPiece::Change(GamePiece* piece, Completion done) {
    // Both colours are captured when the change begins and trade places in the callback: red with
    // green next becomes green with red next, and the following change turns it back. The
    // completion runs last, so whoever waits for it finds the new colour in place. The piece must
    // stay alive until then.
    piece->AnimateRecolor([piece, old = piece->m_iColor, next = piece->GetNextColor(), done = std::move(done)] {
        static_cast<ChameleonSpr*>(piece->m_pPieceSpr)->ChangeColor(next);
        piece->SetNextColor(old);
        piece->m_iColor = next;
        done();
    });
}

int& ChameleonPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnChameleon.onBoard;
}

void ChameleonPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnChameleon, stage->m_EnableChameleon);
}

void ChameleonPiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnChameleon, stage->m_EnableChameleon);
}

// ---- CookiePiece

float CookiePiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowFragments(piece, BREAK_COOKIE);
}

int& CookiePiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnCookie.onBoard;
}

void CookiePiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnCookie, stage->m_EnableCookie);
}

void CookiePiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnCookie, stage->m_EnableCookie);
}

// ---- BottlePiece

float BottlePiece::ShowEffectDestroy(GamePiece* piece) {
    // The fragment kinds follow one another in colour order from red: red gives BREAK_BOTTLE + 0
    // and the next colour BREAK_BOTTLE + 1. The piece therefore needs a real colour, from
    // COLOR_RED on.
    return ShowFragments(piece, BREAK_BOTTLE + piece->m_iColor - COLOR_RED);
}

int BottlePiece::OnPieceDestroy(GamePiece* piece, bool noScore) {
    // The rows add up while the flag is merely set, so two bottles destroyed together leave two
    // more rows due.
    ++piece->m_pStage->m_iWaterRowsDue;
    piece->m_pStage->m_bBottleRise = true;
    return CountedPiece::OnPieceDestroy(piece, noScore);
}

int& BottlePiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnBottle.onBoard;
}

void BottlePiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnBottle, stage->m_EnableBottle);
}

void BottlePiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnBottle, stage->m_EnableBottle);
}

// ---- KeyPiece

float KeyPiece::ShowEffectDestroy(GamePiece* piece) {
    // Keys use the same offset from red as bottles, starting at BREAK_KEY.
    return ShowFragments(piece, BREAK_KEY + piece->m_iColor - COLOR_RED);
}

int KeyPiece::OnPieceDestroy(GamePiece* piece, bool noScore) {
    // Runs once for each destroyed key and regardless of noScore, so two keys hit the lockboxes
    // twice.
    piece->m_pStage->HitAllLockbox();
    return CountedPiece::OnPieceDestroy(piece, noScore);
}

int& KeyPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnKey.onBoard;
}

void KeyPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnKey, stage->m_EnableKey);
}

void KeyPiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnKey, stage->m_EnableKey);
}
