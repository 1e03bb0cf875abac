// Monkeys climb one cell with every move; a new one may take the place of a piece on a spawn cell.
#include <algorithm>
#include <cstdlib>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/PieceSpr.h"

namespace act = engine::act;

namespace {

constexpr float kCrouchSeconds = 0.2f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kPushDownSeconds = 0.2f;
constexpr float kAppearSeconds = 0.5f;

constexpr int kReplaceableKinds[] = {PIECE_RAINBOW_BOMB, PIECE_RAINBOW_CROSS, PIECE_NORMAL,    PIECE_TIME_BOMB,
                                     PIECE_SPIRAL,       PIECE_MYSTERY,       PIECE_CHAMELEON, PIECE_GHOST,
                                     PIECE_COOKIE,       PIECE_DOLPHIN};

// The upper piece has to be free to move down into the monkey's cell, as the two change places. A
// monkey under another monkey or a frog stays where it is for this move.
bool GivesWayToMonkey(const Board* cell) {
    return cell->IsPieceExist() && cell->GetPDType() != PIECE_MONKEY && cell->GetPDType() != PIECE_FROG &&
           !cell->IsPieceDropPass() && !cell->IsPanelDropPass() && cell->IsPanelPieceDrop();
}

bool TakesNewMonkey(const Board* cell) {
    return cell->GetPndType() == PANEL_BASIC && cell->IsStable() &&
           std::ranges::count(kReplaceableKinds, cell->GetPDType()) > 0;
}

}  // namespace

// Called repeatedly during its phase. The first call on a resting board starts all jumps, later
// ones wait for the counter, and the done flag tells the call after the last landing to move on
// instead of starting a second climb.
void GameStage::MonkeyJump() {
    if (m_iMonkeyJumpCount > 0) return;
    if (!m_bMonkeyJumpDone) {
        if (m_iUnstableCount > 0) return;
        m_bMonkeyEscaped = false;
        // Pieces change places only when a jump ends, so the scan sees the board as it was. A
        // monkey below one that is just leaving still finds it there and does not follow in the
        // same move.
        for (int y = kBoardSize - 1; y >= 0; --y) {
            for (int x = 0; x < kBoardSize; ++x) {
                Board* cell = GetBoard(x, y);
                if (cell->GetPDType() != PIECE_MONKEY || !cell->IsPanelPieceDrop()) continue;
                Board* upper = GetMonkeyTopBoard(cell);
                if (!upper) {
                    StartJumpOutMonkey(cell);
                } else if (GivesWayToMonkey(upper)) {
                    StartJumpMonkey(cell, upper);
                }
            }
        }
        // When no monkey could jump, there is nothing to wait for and the same call goes on to the
        // next phase.
        m_bMonkeyJumpDone = m_iMonkeyJumpCount > 0;
        if (m_bMonkeyJumpDone) return;
    }
    m_bMonkeyJumpDone = false;
    ChangeState(TURN_MONKEYSPAWN);
}

Board* GameStage::GetMonkeyTopBoard(Board* cell) const {
    // Empty panels are jumped over. A null result means that no usable cell is left above, and the
    // monkey leaves the board.
    Board* upper = cell->GetDirBoard(DIR_UP);
    while (upper && upper->GetPndType() == PANEL_EMPTY) upper = upper->GetDirBoard(DIR_UP);
    return upper;
}

void GameStage::StartJumpMonkey(Board* cell, Board* upper) {
    ++m_iMonkeyJumpCount;
    cell->SetBoardState(BOARD_BUSY);
    upper->SetBoardState(BOARD_BUSY);
    cell->GetPiece()->m_pPieceSpr->JumpMotion();
    // The displaced piece's 0.2 + 0.2 seconds are over before the monkey's 0.2 + 0.3, so the
    // exchange, which waits for the monkey, finds both slides finished.
    SlidePiece(cell, kCrouchSeconds, kJumpSeconds, upper->GetCenter(),
               [this, cell, upper] { EndJumpMonkey(cell, upper); });
    PushPieceAside(upper, kCrouchSeconds, kPushDownSeconds, cell);
    KxSound::sPlay(SOUND_MONKEY_JUMP);
}

void GameStage::EndJumpMonkey(Board* cell, Board* upper) {
    // Until now only the sprites have moved. The exchange makes the cells agree with the picture
    // before they are declared stable and marked for a match search, as either piece may now
    // complete a match.
    cell->ExchangePieces(upper);
    for (Board* changed : {cell, upper}) {
        changed->SetBoardState(BOARD_STABLE);
        changed->SetNeedMatchCheck(true);
    }
    --m_iMonkeyJumpCount;
}

void GameStage::StartJumpOutMonkey(Board* cell) {
    ++m_iMonkeyJumpCount;
    cell->SetBoardState(BOARD_BUSY);
    cell->GetPiece()->m_pPieceSpr->JumpMotion();
    SlidePiece(cell, kCrouchSeconds, kJumpSeconds, cell->GetCenter() + engine::Vec2{0.f, kCellSize},
               [this, cell] { EndJumpOutMonkey(cell); });
}

void GameStage::EndJumpOutMonkey(Board* cell) {
    cell->GetPiece()->Remove();
    m_bMonkeyEscaped = true;
    KxSound::sPlay(SOUND_MONKEY_GOAL);
    cell->SetBoardState(BOARD_STABLE);
    // The cell is empty now, so it asks for a drop and not for a match search.
    cell->SetNeedDropCheck(true);
    --m_iMonkeyJumpCount;
    --m_SpawnMonkey.onBoard;
}

// A call either waits for the appearing monkey, hands the board back for a match search once it is
// there, or tries to place one. The flag is cleared on the way out, so the next visit can spawn
// again.
void GameStage::MonkeySpawn() {
    if (m_iMonkeySpawnEffectCount > 0) return;
    if (m_bMonkeySpawnDone) {
        m_bMonkeySpawnDone = false;
        WaitStable(0.f);  // the new monkey may match
        return;
    }
    if (m_iUnstableCount > 0) return;
    Board* cell = !m_vecMonkeySpawn.empty() && IsCreateMonkey() ? PickMonkeySpawnCell() : nullptr;
    if (!cell) {
        GetNextExecute();
        return;
    }
    cell->SetBoardState(BOARD_BUSY);
    // The replaced piece has to be credited while it is still on the cell, hence before Remove.
    cell->GetPiece()->m_pPieceDef->CollectPiece(cell);
    cell->GetPiece()->Remove();
    cell->ResetPiece(s_pPieceDef[PIECE_MONKEY], GetColorIndex(), {.zeroCounter = true, .fireCreate = true});
    ++m_iMonkeySpawnEffectCount;
    ShowMonkeySpawnEffect(cell);
    KxSound::sPlay(SOUND_MONKEY_JUMP);
    m_bMonkeySpawnDone = true;
}

// Draws spawn cells until one takes a monkey or all have been drawn.
Board* GameStage::PickMonkeySpawnCell() {
    std::ranges::fill(m_pMonkeySpawnFlags, false);
    for (size_t drawn = 0; drawn < m_vecMonkeySpawn.size();) {
        const size_t index = std::rand() % m_vecMonkeySpawn.size();
        // A repeated draw is thrown away without counting, so the loop ends only after as many
        // different refusals as there are spawn cells. With three cells, drawing 1, 1, 2, 0 gives
        // up after the fourth draw if all refuse. The flags need an entry for each spawn cell.
        if (m_pMonkeySpawnFlags[index]) continue;
        if (TakesNewMonkey(m_vecMonkeySpawn[index])) return m_vecMonkeySpawn[index];
        m_pMonkeySpawnFlags[index] = true;
        ++drawn;
    }
    return nullptr;
}

void GameStage::ShowMonkeySpawnEffect(Board* cell) {
    PieceSpr* monkey = cell->GetPiece()->m_pPieceSpr;
    monkey->setScale(0.f);
    monkey->runAction(act::scaleTo(kAppearSeconds, 1.f));
    // Runs as long as the growth, so the cell becomes stable and can match only when the monkey
    // has its full size.
    cell->runAfter(kAppearSeconds, [this, cell] { EndShowMonkeySpawnEffect(cell); });
}

void GameStage::EndShowMonkeySpawnEffect(Board* cell) {
    --m_iMonkeySpawnEffectCount;
    cell->SetBoardState(BOARD_STABLE);
    cell->SetNeedMatchCheck(true);
}
