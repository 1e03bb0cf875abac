// The bonus time after a cleared level, the time bombs' explosion, and the continue.
//
// The bonus first turns every move left into a special piece and then fires the special pieces one by one. Each
// one's cascade runs through the turn machine and comes back by way of GameManager::ClearEvent.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/PickCell.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/views/TimeBombSpr.h"

namespace {

constexpr std::array kBonusKinds = {PIECE_HORIZONTAL, PIECE_VERTICAL, PIECE_BOMB, PIECE_CROSS};
// Paid for each move at the moment its special piece is made. What that piece earns when it is
// fired comes on top.
constexpr int kConvertedMoveScore = 300;
// Paid for each move that a skip leaves unconverted. Five moves left give 5 * 310 = 1550 points in
// one sum.
constexpr int kSkippedMoveScore = 310;
constexpr float kConvertInterval = 0.05f;
constexpr float kPauseBeforeFiring = 1.f;
constexpr float kPauseBeforeRetry = 0.2f;
constexpr float kExplosionSeconds = 1.f;

bool IsFiredByBonus(const Board* cell) {
    const int kind = cell->GetPDType();
    // The range test leans on the order of the piece constants: a kind added between the two ends
    // would be fired as well. PIECE_NORMAL has to be ruled out by name.
    return kind >= PIECE_RAINBOW_BOMB && kind <= PIECE_RAINBOW && kind != PIECE_NORMAL && cell->IsPanelPieceBrust();
}

bool TakesContinueItem(const Board* cell) {
    const int kind = cell->GetPDType();
    return kind == PIECE_NORMAL || kind == PIECE_TIME_BOMB || kind == PIECE_MYSTERY || kind == PIECE_CHAMELEON;
}

void SpendMoves(int count) {
    GameManager* manager = GameManager::s_pGM;
    // The used count rises before GetRemainMove is read, so that the notice carries the number
    // left after the spending.
    manager->m_iUsedMove += count;
    manager->OnChangeRemainMove(manager->GetRemainMove(), false);
}

}  // namespace

// The effect time saved here is put back by EndBonusTime, so every way through the bonus has to
// finish there. A second call before that would save the faster time as if it were the normal one.
// Even without a bonus the path runs through StartDestroyAllSpecialPiece, which settles the moves
// left and ends the level.
void GameStage::ExecuteBonusTime() {
    GameManager::s_pGM->m_fSavedEffectTime = PieceDef::s_fEffectTime;
    PieceDef::s_fEffectTime = PieceDef::s_fEffectTimeClear;
    if (ExistBonusTime()) {
        StartConvertBonusTime();
    } else {
        FireSpecialsAfterPause();
    }
}

bool GameStage::ExistBonusTime() const {
    const GameManager* manager = GameManager::s_pGM;
    return !manager->m_bBonusSkip && (manager->GetRemainMove() > 0 || GetDestroyableSpecialPiece());
}

// Converts one move per call. The timer below comes back through EndConvertBonusTime until the
// moves or the targets run out, and since the skip flag is read anew each round, a skip takes
// effect between two conversions.
void GameStage::StartConvertBonusTime() {
    GameManager* manager = GameManager::s_pGM;
    if (manager->m_bBonusSkip || manager->GetRemainMove() <= 0) {
        FireSpecialsAfterPause();
        return;
    }
    Board* target = GetBonusTargetBoard();
    if (!target) {
        // Firing may refill the board; when that too has left nothing to convert, the moves are given up.
        if (m_bBonusRetry) SpendMoves(manager->GetRemainMove());
        // A target found in between clears the flag, so only two misses in a row give the moves
        // up. Spending them is what ends the bonus: with moves left and nothing to fire,
        // StartDestroyAllSpecialPiece would come back here again and again.
        m_bBonusRetry = true;
        FireSpecialsAfterPause();
        return;
    }
    m_bBonusRetry = false;
    target->UnstableCount(+1);
    FlyStreak(manager, manager->m_pMoveLabel->worldPosition(), WorldPositionForBoard(&target->m_pt),
              [this, target] { EndConvertMove(target); });
    // This timer does not wait for the streak, so several can be in flight at once. The move is
    // spent when the timer fires, but the special piece appears only when its streak lands.
    runAfter(kConvertInterval, [this] { EndConvertBonusTime(); });
}

void GameStage::EndConvertBonusTime() {
    SpendMoves(1);
    StartConvertBonusTime();
}

// StartConvertBonusTime reads a null result as nothing left to convert.
Board* GameStage::GetBonusTargetBoard() const {
    BoardList candidates;
    for (Board* cell : Cells()) {
        if (cell->GetPDType() == PIECE_NORMAL && cell->IsStable() && cell->IsPanelPieceBrust())
            candidates.push_back(cell);
    }
    return PickCell(candidates);
}

void GameStage::EndConvertMove(Board* cell) {
    ConvertNormalToSpecial(cell, 0);
}

// The four kinds are equally likely. The new piece keeps the colour of the normal one it replaces.
bool GameStage::ConvertNormalToSpecial(Board* cell, int) {
    const int kind = kBonusKinds[std::rand() % kBonusKinds.size()];
    cell->ResetPiece(s_pPieceDef[kind], cell->GetColorIndex(), {.fireCreate = true});
    ConvertParticle(&cell->m_pt);
    IncreaseScoreStage(kConvertedMoveScore, &cell->m_pt, COLOR_NONE);
    return true;
}

Board* GameStage::GetDestroyableSpecialPiece() const {
    const auto found = std::ranges::find_if(Cells(), IsFiredByBonus);
    return found == Cells().end() ? nullptr : *found;
}

void GameStage::FireSpecialsAfterPause() {
    runAfter(kPauseBeforeFiring, [this] { StartDestroyAllSpecialPiece(); });
}

// Fires at most one special piece per call, and the next call comes after its cascade has settled.
// The order of the tests matters. A skip is looked at first, so it also cuts the firing short;
// moves left are looked at only when nothing is left to fire, because a cascade may have brought
// new normal pieces to convert.
void GameStage::StartDestroyAllSpecialPiece() {
    GameManager* manager = GameManager::s_pGM;
    const int movesLeft = manager->GetRemainMove();
    if (manager->m_bBonusSkip) {
        if (movesLeft > 0) {
            manager->IncreaseScore(movesLeft * kSkippedMoveScore);
            SpendMoves(movesLeft);
        }
        EndBonusTime();
    } else if (Board* special = GetDestroyableSpecialPiece()) {
        special->Hit();
        EndDestroyAllSpecialPiece();
    } else if (movesLeft > 0) {
        runAfter(kPauseBeforeRetry, [this] { StartConvertBonusTime(); });
    } else {
        EndBonusTime();
    }
}

void GameStage::EndDestroyAllSpecialPiece() {
    WaitStable(0.f);
}

void GameStage::EndBonusTime() {
    GameManager* manager = GameManager::s_pGM;
    manager->IncreaseScore(manager->m_iStarScore[0] - manager->m_iScore);  // a cleared level earns at least one star
    PieceDef::s_fEffectTime = manager->m_fSavedEffectTime;
    manager->SetPlayState(PLAY_OVER);
    ChangeState(TURN_NONE);
    manager->SaveBankCoin();
}

// Only bombs whose count has run out blow up, the same limit that CheckTimeBombExplode uses. The
// popup waits for the length of the blasts.
void GameStage::StartExplosion() {
    for (Board* cell : Cells()) {
        if (cell->GetPDType() != PIECE_TIME_BOMB || cell->GetPiece()->GetTimeBombTime() > 0) continue;
        for (const char* blast : {particles::kTimeBomb, particles::kTimeBomb2}) {
            ShowEffectDestroy(blast, &cell->m_pt, 1.f, kExplosionSeconds, false);
        }
    }
    KxSound::sPlay(SOUND_TIMEBOMB_EXPLODE);
    StartShakeAction();
    runAfter(kExplosionSeconds, [this] { m_pGameScene->ShowContinuePopup(GameManager::s_pGM->m_iFailReason); });
}

void GameStage::ContinueGame() {
    // Has to be read before the flags are cleared below. Every bomb on the board gets the extra
    // moves, not just those that ran out.
    if (m_bTimeBombExploded) {
        for (TimeBombSpr* bomb : m_vecTimeBombSpr) {
            bomb->SetTimeBombTime(bomb->m_iTimeBombTime + GameManager::kContinueMoves);
            AnimationBombDanger(bomb);
        }
    }
    m_bPlayerMoved = m_bMonkeySpawnDone = m_bMonkeyEscaped = m_bTimeBombExploded = false;
    m_iCombo = 1;
    SetContinueItem();
}

// A level's second paid continue brings a line piece, every later one a bomb as well.
void GameStage::SetContinueItem() {
    const int paidBefore = GameManager::s_iContinueCount - (GameManager::s_pGM->m_bFreeContinue ? 1 : 0);
    // With a count of 2, one of them free, paidBefore is 1 and only the line piece is due. With a
    // count of 3 it is 2 and both are.
    m_bContinueLineItem = paidBefore >= 1;
    m_bContinueBombItem = paidBefore >= 2;
    m_iContinueItemEffectCount = 0;
    const auto placeNext = [this](int index) {
        Board* cell = GetBoard(index);
        if (!TakesContinueItem(cell)) return true;
        if (std::exchange(m_bContinueLineItem, false)) {
            SetContinueItemEffect(cell, GetRandomLineKind(), cell->GetColorIndex());
            return true;
        }
        // The line piece's cell returned true, so the walk went on to another cell for the bomb.
        // This second suitable cell stops it, whether or not a bomb was due. No index is drawn
        // twice, so the two items never share a cell.
        if (std::exchange(m_bContinueBombItem, false)) SetContinueItemEffect(cell, PIECE_BOMB, cell->GetColorIndex());
        return false;
    };
    if (m_bContinueLineItem) ExecuteForEachRandomIndex(0, kCellCount, placeNext);
    // When no cell took an item, no landing will report back, so the continue has to be ended
    // here.
    if (m_iContinueItemEffectCount == 0) GameManager::s_pGM->EndContinueGame();
}

void GameStage::SetContinueItemEffect(Board* cell, int kind, int color) {
    // With both items on their way the count is 2. The first landing leaves 1, and the second ends
    // the continue.
    ++m_iContinueItemEffectCount;
    PlaceItem(cell, kind, color, [this] {
        if (--m_iContinueItemEffectCount == 0) GameManager::s_pGM->EndContinueGame();
    });
}
