// What follows when a turn's phases have run: more phases, the end of the stage, a failure or the next move.
#include "Classes/board/Board.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/water/OceanWater.h"

namespace {

constexpr float kGateOpenSeconds = 0.5f;

}  // namespace

void GameStage::ChangeState(eTURN_STATE state) {
    GameManager::s_pGM->ChangeState(state);
}

void GameStage::WaitStable(float seconds) {
    m_fWaitTime = seconds;
    ChangeState(TURN_WAIT_STABLE);
}

void GameStage::GetNextExecute() {
    if (IsCollectTreasure() || m_iNeedMatchCount > 0) {
        WaitStable(0.f);
    } else if (IsClearedStage()) {
        ChangeState(TURN_WAIT_MISSION_END);
    } else {
        GetNextGateOpenExcute();
    }
}

// Play goes on, because goals are open or because the walker has yet to reach the road's end.
void GameStage::GetNextGateOpenExcute() {
    if (m_iRoadStepsEarned > 0) {
        ChangeState(TURN_MOVE_INDIAN);
    } else if (m_bTimeBombTurn) {
        ChangeState(TURN_TIMEBOMB);
    } else if (m_bBottleRise) {
        m_bBottleRise = false;
        ChangeState(TURN_BOTTLE);
    } else {
        ChangeState(IsFailedStage() ? TURN_FAIL : TURN_DETECT_SWAP);
    }
}

// The water rises before the goals are looked at.
bool GameStage::IsClearedStage() const {
    return !m_bBottleRise && (GameManager::s_pGM->m_bClearShown || m_pStageMission->IsAllClaimed());
}

bool GameStage::IsFailedStage() const {
    const eFAIL_REASON reason = GetFailReason();
    if (reason == FAIL_NONE) return false;
    GameManager::s_pGM->m_iFailReason = reason;
    return true;
}

eFAIL_REASON GameStage::GetFailReason() const {
    if (m_bTimeBombExploded) return FAIL_TIME_BOMB;
    if (m_bMonkeyEscaped) return FAIL_MONKEY_ESCAPED;
    return GameManager::s_pGM->GetRemainMove() > 0 ? FAIL_NONE : FAIL_OUT_OF_MOVES;
}

void GameStage::Fail(eFAIL_REASON reason) {
    GameManager::s_pGM->m_iFailReason = reason;
    ChangeState(TURN_FAIL);
}

void GameStage::WaitMissionEnd() {
    if (m_pStageMission->GetMissionWaitCount() != 0) return;
    if (m_bGatePending) {
        m_bGatePending = false;
        m_pStageMission->AddMissionWaitCount();  // holds this state while the gate opens
        m_pGateBoard->OpenGate();
        runAfter(kGateOpenSeconds, [this] {
            m_pStageMission->EndMissionWait();
            if (m_iRoadStepsNeeded > 0) GetNextGateOpenExcute();
        });
    } else if (m_iRoadStepsNeeded > 0) {
        GetNextGateOpenExcute();
    } else {
        GameManager::s_pGM->ClearGameStage();
    }
}

void GameStage::ClearMissionForce() {
    if (GameManager::s_pGM->m_iStateId != TURN_IDLE) return;
    if (Tutorial* tutorial = m_pGameScene->m_pTutorial; tutorial && !tutorial->m_bClosed) tutorial->ClickSkip(nullptr);
    if (m_pStageMission->IsBottleMission()) m_pOceanWater->setVisible(true);
    StopHint();
    m_iRoadStepsNeeded = 0;
    m_pStageMission->ClearMissionForce();
    ChangeState(TURN_WAIT_MISSION_END);
}
