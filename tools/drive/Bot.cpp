/*
 * Picks one move by rating the board as it stands and hands it to the driver as touches. The game
 * is first asked whether it waits for the player; a tutorial step then takes precedence over a
 * free choice, and a frog jump over a swap. Both free choices build a position and its wishes from
 * the stage in view and let Forecast rate the candidates. Nothing here waits for the move to play
 * out; that is left to the caller.
 */
#include "tools/drive/Bot.h"

#include "Classes/board/Board.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/TableRows.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/views/FrogSpr.h"
#include "tools/drive/Driver.h"
#include "tools/drive/bot/Forecast.h"

namespace drive {
namespace {

constexpr float kWhim = 0.2f;  // a move's worth is misjudged by up to this share
constexpr const char* kTutorialButton = "free_btn";

bool isAngryFrog(const Board* cell) {
    return cell->GetPDType() == PIECE_FROG && static_cast<const FrogSpr*>(cell->GetPiece()->m_pPieceSpr)->m_bAngry;
}

}  // namespace

bool Bot::move() {
    const GameManager* level = GameManager::s_pGM;
    if (!level || !level->m_pCurStage || !level->IsWaitingForPlayer()) return false;
    return level->m_pTutorialStep ? followTutorial() : jumpFrog() || swapBest();
}

bool Bot::followTutorial() {
    // Settling runs frames in which the overlay may open or close, so it is looked up only
    // afterwards.
    driver_.settle();
    const Tutorial* overlay = GameManager::s_pGM->m_pGameScene->m_pTutorial;
    if (!overlay || overlay->m_bClosed) return false;
    const stTutorial& step = *overlay->m_pRow;
    const bool swipes = step.type >= TUTORIAL_SWIPE_UP && step.type <= TUTORIAL_SWIPE_LEFT;
    if (swipes && step.fingerCell >= 0) return driver_.swap(step.fingerCell, overlay->m_iTargetCell);
    if (step.type < TUTORIAL_TAP_ANYWHERE) return driver_.tapButton(kTutorialButton);
    const engine::Rect& wanted = overlay->m_rcTouch;
    driver_.tap(step.type == TUTORIAL_TAP_ANYWHERE ? GameConst::s_WinCenter : wanted.origin() + wanted.size().center());
    return true;
}

// A jump costs no move, so it is taken as soon as it is offered.
bool Bot::jumpFrog() {
    const GameStage& stage = *stageInView();
    const auto frog = std::ranges::find_if(stage.Cells(), isAngryFrog);
    if (frog == stage.Cells().end()) return false;
    const Position position = Position::of(stage);
    const Wishes wishes(position);
    // Cells that fail the test count as minus infinity, so if even the best one fails it below,
    // there is nowhere to land.
    const Board* landing = std::ranges::max(stage.Cells(), {}, [&](const Board* cell) {
        return cell->IsNowPieceBrust() ? Forecast::ofFrogLanding(position, wishes, cell->m_iIndex) : -INFINITY;
    });
    if (!landing->IsNowPieceBrust()) return false;
    driver_.tap(driver_.cellCenter((*frog)->m_iIndex));
    driver_.tap(driver_.cellCenter(landing->m_iIndex));
    return true;
}

bool Bot::swapBest() {
    const Position position = Position::of(*stageInView());
    const Wishes wishes(position);
    std::pair best{kNoCell, kNoCell};
    float bestWorth = -INFINITY;
    for (int from = 0; from < kCellCount; ++from) {
        for (const eGM_DIR dir : kStraightDirs) {
            const int to = cellAt(from, DirStep(dir));
            const std::optional<float> worth = Forecast::ofSwap(position, wishes, from, to);
            if (!worth) continue;
            // The factor runs from 1 to 1.2: a swap worth 100 may pass for 120 and beat one worth
            // 110, but not one worth 130.
            const float judged = *worth * (1 + kWhim * static_cast<float>(whim_()) / static_cast<float>(whim_.max()));
            if (judged <= bestWorth) continue;
            bestWorth = judged;
            best = {from, to};
        }
    }
    return driver_.swap(best.first, best.second);
}

}  // namespace drive
