// Loading a level's stages, which lie side by side in one container, and panning the view between them.
#include "Classes/board/GameLevel.h"
#include "Classes/core/DataMgr.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/Mission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/decor/Gauge.h"

namespace act = engine::act;

namespace {

constexpr float kPanSeconds = 0.5f;
constexpr float kPauseBetweenPans = 0.2f;

}  // namespace

// The reader ends in EndLoadLevel, which loads the following stage.
void GameManager::LoadLevel(int index, GameStage* previous) {
    // At the limit nothing is created, so EndLoadLevel would not run either; that is why
    // EndLoadLevel tests the count before it calls this.
    if (m_iStageCount == kMaxStages) return;
    auto* stage = m_pStageContainer->add<GameStage>(0, index);
    m_pStage[index] = stage;
    ++m_iStageCount;
    if (previous) stage->setPosition(previous->GetNextStagePos());
    stage->setVisible(false);
    // Must stay last: EndLoadLevel needs the stage registered, counted and placed, and it shows
    // the level's last stage, which a later setVisible(false) would hide again.
    const GameLevel reader(stage, DataMgr::s_pDataMgr->m_iPlayLevel, index);
}

void GameManager::EndLoadLevel(GameStage* stage) {
    // Moves and star scores are sums over all stages, so stages of 20 and 15 moves give the level
    // 35. The label and the gauge are therefore filled in only after the last stage has been
    // added.
    m_iTotalMove += stage->m_iMoveCount;
    for (int star = 0; star < kStarCount; ++star) m_iStarScore[star] += stage->m_iStarScore[star];
    if (stage->m_iNextDir != NEXT_STAGE_NONE && m_iStageCount < kMaxStages) {
        LoadLevel(stage->m_iStageIndex + 1, stage);
        return;
    }
    m_pMission->UpdateMission();
    m_pMoveLabel->setText(std::to_string(m_iTotalMove));
    m_pGauge->InitGaugeScore(m_iStarScore);
    // Reached once per level, for its last stage. The container, the index and the visible stage
    // must agree here, because the opening pan starts from them.
    m_pStageContainer->setPosition(stage->GeMoveStagePos());
    m_iCurStageIndex = stage->m_iStageIndex;
    stage->setVisible(true);
    ChangeState(TURN_START_MATCH);
}

// A level opens on its last stage and shows each one on the way back to the first.
void GameManager::StartDivdeMove(float delay) {
    if (m_iCurStageIndex == 0) {
        m_pGameScene->ShowMissionPopup();
        return;
    }
    m_iNextStageIndex = m_iCurStageIndex - 1;
    PanToNextStage(delay, &GameManager::EndDivdeMove);
}

void GameManager::EndDivdeMove() {
    // The old index picks the stage to hide, and the decrement then makes the stage just reached
    // the current one.
    m_pStage[m_iCurStageIndex--]->setVisible(false);
    StartDivdeMove(kPauseBetweenPans);
}

// The caller sets m_iNextStageIndex first. Both stages stay visible while the container slides,
// and `arrived` hides the one left behind.
void GameManager::PanToNextStage(float delay, void (GameManager::*arrived)()) {
    GameStage* next = m_pStage[m_iNextStageIndex];
    next->setVisible(true);
    m_pStageContainer->runAction(act::sequence(act::delay(delay), act::moveTo(kPanSeconds, next->GeMoveStagePos()),
                                               act::call([this, arrived] { (this->*arrived)(); })));
}

// The opening pan ends on stage 0, so the items chosen before the start go there, and StartGame
// makes it the current stage.
void GameManager::SetReadyItem() {
    m_pStage[0]->SetReadyItem();
}

void GameManager::StartGame() {
    m_pStage[0]->SetCurGmaeStage(0);
    SetPlayState(PLAY_PLAYING);
}

void GameManager::ClearGameStage() {
    if (m_iCurStageIndex + 1 == m_iStageCount) {
        m_pGameScene->ShowTabButtonHalo(false);
        ChangeState(TURN_CLEAR);
    } else {
        // The upper layer is a child of the game manager, not of the stage, so hiding the stage
        // after the pan would leave it on the screen.
        m_pCurStage->m_pUpperLayer->setVisible(false);
        ChangeState(TURN_CLEAR_GAME_STAGE);
    }
}

void GameManager::StartMoveGameStage() {
    // There is no current stage during the pan. ExecuteIdle and ExecuteShuffle test for this; a
    // handler that uses the pointer untested must not run until the next stage is set.
    m_pCurStage = nullptr;
    m_iNextStageIndex = m_iCurStageIndex + 1;
    PanToNextStage(0.f, &GameManager::EndMoveGameStage);
}

void GameManager::EndMoveGameStage() {
    // m_iCurStageIndex still names the stage left behind, so it has to be hidden before the index
    // moves on.
    m_pStage[m_iCurStageIndex]->setVisible(false);
    m_iCurStageIndex = m_iNextStageIndex;
    m_pStage[m_iCurStageIndex]->SetCurGmaeStage(m_iCurStageIndex);
}
