// The road: every wood collected earns the walker a step toward the flag or the gate at its end.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/FlyingWood.h"
#include "Classes/screen/views/IndianSpr.h"

namespace act = engine::act;

namespace {

// The walker's slide and the push of the piece in his way both use this time, so the two movements
// end together.
constexpr float kStepSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kGateStageWait = 0.2f;
constexpr float kCheerSeconds = 0.3f;
constexpr float kPulseDelayPerCell = 0.1f;

// Gives nullptr when the walker is not on the cell. The cast relies on each PIECE_INDIAN piece
// having an IndianSpr as its sprite.
IndianSpr* WalkerOn(const Board* cell) {
    return cell->GetPDType() == PIECE_INDIAN ? static_cast<IndianSpr*>(cell->GetPiece()->m_pPieceSpr) : nullptr;
}

PT StepBetween(const Board* from, const Board* to) {
    return {to->m_pt.x - from->m_pt.x, to->m_pt.y - from->m_pt.y};
}

// Takes the piece off for no goal and no score.
void Discard(Board* cell) {
    // ForgetPiece works on the piece, so it has to run before the cell lets go of it.
    if (cell->IsPieceExist()) cell->GetPiece()->m_pPieceDef->ForgetPiece(cell->GetStage());
    cell->ChangeGamePiece(nullptr, true);
}

}  // namespace

// True means that the fade-in will start the turn by itself. False, also for a stage without a
// road, leaves it to SetCurGmaeStage to set the first state.
bool GameStage::StartRoad() {
    if (m_vecRoad.empty()) return false;
    Board* start = m_vecRoad[0];
    const bool throughGate = start->IsPanelGateOut_A_D();
    if (throughGate) {
        KxSound::sPlay(SOUND_CAVE_PASS);
        start->ResetPiece(s_pPieceDef[PIECE_INDIAN], COLOR_NONE, {.zeroCounter = true});
        IndianSpr* walker = WalkerOn(start);
        walker->setCascadeOpacity(true);
        walker->setOpacity(0);
        walker->runAction(
            act::sequence(act::fadeIn(kFadeInSeconds), act::call([this] { ChangeState(TURN_MOVE_INDIAN); })));
    } else if (m_vecRoad.back()->IsPanelGateIn_A_D()) {
        // WaitMissionEnd uses these two later: it opens this gate once and clears the flag.
        m_pGateBoard = m_vecRoad.back();
        m_bGatePending = true;
        m_fWaitTime = kGateStageWait;
    }
    // A road that is not empty must have at least two cells, as the walker's direction comes from
    // the first pair.
    const PT step = StepBetween(start, m_vecRoad[1]);
    WalkerOn(start)->AniIdle(step.x, step.y);
    for (Board* cell : m_vecRoad) cell->OffRoadAction();
    return throughGate;
}

float GameStage::GetRoadDelayTime(Board* cell) const {
    // The delay grows with the place on the road: the third cell has index 2 and waits 0.2
    // seconds.
    return kPulseDelayPerCell * static_cast<float>(std::ranges::find(m_vecRoad, cell) - m_vecRoad.begin());
}

// The flying wood earns the step itself, or breaks what lies on the road.
void GameStage::CollectIndianMove(Board* cell) {
    if (m_iRoadStepsNeeded <= m_iRoadStepsEarned) return;
    // Steps earned but not yet walked are counted in, so each wood aims at a cell of its own: at
    // position 2 with 1 step earned, the target is index 4. The check above keeps the index at or
    // below m_iRoadPos + m_iRoadStepsNeeded, a sum that MoveIndian leaves unchanged.
    Board* target = m_vecRoad[m_iRoadPos + m_iRoadStepsEarned + 1];
    m_pGameScene->add<FlyingWood>(kSceneFlightDepth, cell, target, target->GetWoodDestoytPanelStrength());
    ++GameManager::s_iCollectWoodCount;
}

void GameStage::MoveIndian() {
    if (m_iRoadWalkCount > 0) return;
    // A belt across the road can carry the walker off it, and then he walks no further.
    if (m_iRoadStepsNeeded <= 0 || m_iRoadStepsEarned <= 0 || !WalkerOn(m_vecRoad[m_iRoadPos])) {
        // Without this reset GetNextExecute could choose TURN_MOVE_INDIAN again for the leftover
        // steps, and the turn would never get past the road.
        m_iRoadStepsEarned = 0;
        GetNextExecute();
        return;
    }
    Board* from = m_vecRoad[m_iRoadPos];
    Board* to = m_vecRoad[m_iRoadPos + 1];
    if (to->GetPDType() == PIECE_GOAL) {
        StartCollectGoal(from, to);
    } else {
        StartMoveIndian(from, to);
    }
    // The counters change when a step starts, so EndMoveIndian sees only the steps still to come.
    // With 2 earned, the first step ends with 1 left and the walk goes on; the second ends with 0
    // and he stands still.
    ++m_iRoadPos;
    --m_iRoadStepsEarned;
    --m_iRoadStepsNeeded;
}

void GameStage::StartWalk(Board* from, Board* to, WalkEnd end) {
    // Each end handler must lower this count again, or MoveIndian would return at once from then
    // on.
    ++m_iRoadWalkCount;
    from->SetBoardState(BOARD_BUSY);
    KxSound::sPlay(SOUND_WALKING_WOOD);
    IndianSpr* walker = WalkerOn(from);
    const PT step = StepBetween(from, to);
    walker->AniWalk(step.x, step.y);
    SlidePiece(from, 0.f, kStepSeconds, to->GetCenter(), [=, this] { (this->*end)(walker, from, to, step.x, step.y); });
}

void GameStage::StartMoveIndian(Board* from, Board* to) {
    to->SetBoardState(BOARD_BUSY);
    if (to->IsPieceExist()) PushPieceAside(to, 0.f, kStepSeconds, from);
    StartWalk(from, to, &GameStage::EndMoveIndian);
}

void GameStage::EndMoveIndian(IndianSpr* walker, Board* from, Board* to, int dx, int dy) {
    from->ExchangePieces(to);
    if (from->IsPanelGateIn_A_D() || from->IsPanelGateOut_A_D()) Discard(from);  // a gate holds no piece
    for (Board* cell : {from, to}) {
        cell->SetNeedMatchCheck(true);
        cell->SetBoardState(BOARD_STABLE);
    }
    to->m_bRoadWalked = true;
    --m_iRoadWalkCount;
    // With steps left the turn state stays as it is, and the lowered count lets MoveIndian start
    // the next one.
    if (m_iRoadStepsEarned > 0) return;
    walker->AniIdle(dx, dy);
    WaitStable(0.f);
}

void GameStage::StartCollectGoal(Board* from, Board* goal) {
    StartWalk(from, goal, &GameStage::EndCollectGoal);
}

void GameStage::EndCollectGoal(IndianSpr* walker, Board* from, Board* goal, int dx, int dy) {
    walker->AniIdle(dx, dy);
    KxSound::sPlay(SOUND_MEET_TOTEM);
    // The goal piece has to be reported while it is still in its cell, since the next line
    // replaces it with the walker.
    s_pPieceDef[PIECE_GOAL]->FireOnPieceDestroy(goal->GetPiece(), false);
    goal->ChangeGamePiece(from->TakePiece(), true);
    from->SetBoardState(BOARD_STABLE);
    goal->SetBoardState(BOARD_STABLE);
    // The walk count drops only in this callback, so MoveIndian starts nothing while the goal cell
    // is being destroyed.
    goal->Destroy({.power = false, .keepMin = true}, [=, this] {
        from->SetNeedMatchCheck(true);
        goal->SetNeedMatchCheck(true);
        --m_iRoadWalkCount;
        WaitStable(kCheerSeconds);
        walker->AniClear();
    });
}
