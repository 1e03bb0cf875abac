// The handlers of the turn states. Most hand the work on to the current stage.
#include "Classes/core/TableRows.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/TurnStates.h"
#include "Classes/screen/GameScene.h"

namespace {

constexpr float kFirstPanDelay = 1.f;

}  // namespace

void GameManager::ChangeState(eTURN_STATE state) {
    m_pStateMachine->ChangeState(TurnState::sGetState(state));
}

void GameManager::ExecuteStartMatch() {
    // Every stage is cleared of ready-made matches, not just the visible one, because the opening
    // pan is about to show them all.
    for (int index = 0; index < m_iStageCount; ++index) m_pStage[index]->RemoveStartMatch();
    StartDivdeMove(kFirstPanDelay);
}

// The wood counters are static, so they are shared by all stages and have to be reset for each new
// drop.
void GameManager::EnterDrop() {
    s_iCollectWoodCount = 0;
    s_fFirstWoodFlyDuration = 0.f;
    m_pCurStage->InitSideDropCount();
}

void GameManager::ExecuteWaitStable(float elapsed) {
    const GameStage& stage = *m_pCurStage;
    // Both conditions must hold: more than the minimum wait has passed, and no cell is still
    // unstable. Until then the state simply stays and is tested again.
    if (elapsed <= stage.m_fWaitTime || stage.m_iUnstableCount > 0) return;
    // The test for more than zero keeps a stage without lamps, where 0 equals 0, from entering
    // TURN_LAMP.
    const bool allLampsLit = stage.m_iLampCount > 0 && stage.m_iLampCount == stage.m_iLampOnCount;
    ChangeState(allLampsLit ? TURN_LAMP : TURN_DROP);
}

void GameManager::ExecuteConveyor(float elapsed) {
    if (elapsed > m_pCurStage->m_fWaitTime) m_pCurStage->Conveyor();
}

void GameManager::ExecuteShuffle() {
    if (!m_pCurStage) return;
    ShowTextSprite(TEXT_SPRITE_SHUFFLING);
    SetPlayState(PLAY_SHUFFLING);
    m_pCurStage->StartShuffle();
}

void GameManager::ExecuteIdle() {
    if (!m_pCurStage || !m_pTutorialStep || m_pTutorialStep->id == m_iShownTutorialId) return;
    // Read before the call, so that the id recorded is that of the step shown even if
    // m_pTutorialStep changes meanwhile. If ShowTutorial answers false nothing is recorded, and
    // the next idle pass tries again.
    const int id = m_pTutorialStep->id;
    if (m_pGameScene->ShowTutorial()) m_iShownTutorialId = id;
}

// ClearGameStage picks this state when further stages follow. The call sets m_pCurStage to null,
// so nothing after it may use the current stage.
void GameManager::ExecuteClearGameStage() {
    StartMoveGameStage();
}

void GameManager::ExecuteClear() {
    // The first pass only starts the clear animation. Once m_bClearShown is set, each later pass
    // goes to ClearEvent, which starts the bonus time or carries it on.
    if (m_bClearShown) {
        ClearEvent();
        return;
    }
    SetPlayState(PLAY_CLEAR_ANIMATION);
    m_pGameScene->ShowClearSpinePopup();
}

void GameManager::ExcuteFail() {
    m_pGameScene->ShowTabButtonHalo(false);
    SetPlayState(PLAY_OVER);
    // A time bomb plays its explosion first, so no continue popup is opened here; every other
    // reason opens it at once.
    if (m_iFailReason == FAIL_TIME_BOMB) {
        m_pCurStage->StartExplosion();
    } else {
        m_pGameScene->ShowContinuePopup(m_iFailReason);
    }
}

// This handler and the plain forwarding ones below use m_pCurStage untested, so their states may
// be entered only while a stage is current, not during a pan between stages.
void GameManager::ExecuteDrop(float elapsed) {
    m_pCurStage->Drop(elapsed);
}

void GameManager::ExecuteMatch() {
    m_pCurStage->Match();
}

void GameManager::EnterLamp() {
    m_pCurStage->LampDestroy();
}

void GameManager::ExecuteHidden() {
    m_pCurStage->Hidden();
}

void GameManager::ExecuteCake() {
    m_pCurStage->Cake();
}

void GameManager::ExecuteSkull() {
    m_pCurStage->Skull();
}

// The portal layer is drawn only where its stencil has tiles, so hiding the tiles hides all
// pictures in that layer without touching the pieces themselves.
void GameManager::SetVisibleStencilPortalPortal(bool visible) {
    m_pCurStage->m_pPortalTiles->setVisible(visible);
}

void GameManager::ExecuteChameleon() {
    m_pCurStage->Chameleon();
}

void GameManager::ExecuteMonkeyJump() {
    m_pCurStage->MonkeyJump();
}

void GameManager::ExecuteMonkeySpawn() {
    m_pCurStage->MonkeySpawn();
}

void GameManager::ExecuteTimeBomb() {
    m_pCurStage->CheckTimeBombExplode();
}

void GameManager::OnPlayerMoveTimeBomb() {
    m_pCurStage->OnPlayerMoveTimeBomb();
}

void GameManager::ExecuteRoad() {
    m_pCurStage->MoveIndian();
}

void GameManager::ExecuteBottle() {
    m_pCurStage->Bottle();
}

void GameManager::ExecuteWaitMissionEnd() {
    m_pCurStage->WaitMissionEnd();
}

void GameManager::ExecuteDetectSwap() {
    m_pCurStage->DetectSwap();
}
