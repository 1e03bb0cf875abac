/*
 * Sets up a level when constructed, steps its turn machine every frame and hands touches to the
 * current stage. The constructor settles the difficulty, the tutorial step, the weekday event and
 * the random seed before it builds the header and loads the first stage. After that, update drives
 * the play until a pause, which is held apart from the phase it covers. The static s_pGM names the
 * manager in charge, and one that has been replaced stops updating. Pieces that have left their
 * cells are owned here until DeleteLeavingPiece.
 */
#include "Classes/match/GameManager.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/board/Board.h"
#include "Classes/board/panels/ObstaclePanels.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/events/chain/ResultEventLevelPopup.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/Mission.h"
#include "Classes/match/TurnStates.h"
#include "Classes/meta/services/FireBaseMgr.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/effects/TextSprite.h"
#include "Classes/screen/popups/ResultPopup.h"
#include "Classes/ui/Showing.h"

namespace {

constexpr int kFailsForNormalMode = 3;
constexpr int kFailsForEasyMode = 5;

constexpr int kGoalSpotlightRadius = 22;
constexpr int kMovesSpotlightRadius = 42;
constexpr engine::Vec2 kMovesSpotlightOffset{-6, 12};

int PlayLevel() {
    return DataMgr::s_pDataMgr->m_iPlayLevel;
}

}  // namespace

GameManager::GameManager(GameScene* scene) : m_pGameScene(scene), m_fSavedEffectTime(PieceDef::s_fEffectTime) {
    s_pGM = this;
    // These statics outlive a manager, so each level has to start them again from zero.
    s_iContinueCount = s_iContinueAdCount = s_iCollectWoodCount = 0;
    s_fFirstWoodFlyDuration = 0.f;
    for (int kind = 0; kind < TEXT_SPRITE_COUNT; ++kind)
        m_pTextSprite[kind] = add<TextSprite>(LEVEL_DEPTH_MESSAGE, kind);
    m_pStateMachine = std::make_unique<StateMachine<GameManager>>(this, GM_STATE_NONE::Instance());

    KxScene::sSetTimeScale(1.f);
    GetPreveStarCount();
    SetLevelMode();
    // Must come before CreateRandomSeed, which reads the m_bTutorial set here.
    SetTutorialStage(0);
    SetGameEventData();
    CreateRandomSeed();
    ChocolatePanel::ResetDestroyedCount();

    InitUI();
    LoadLevel(0, nullptr);
    InitTapSkip();
    listenToTouches();
    if (FireBaseMgr* analytics = FireBaseMgr::s_pFireBaseMgr)
        analytics->FirebaseLogEvent_Play(__printf("play_%04d", PlayLevel()));
    scheduleUpdate();
}

GameManager::~GameManager() {
    unscheduleUpdate();
    // A newer manager may have taken the pointer already, and then it must stay.
    if (s_pGM == this) s_pGM = nullptr;
    PieceDef::s_fEffectTime = m_fSavedEffectTime;
}

void GameManager::sRelease() {
    sClearReadyItems();
    s_iAchCombo = kUnreportedCombo;
}

void GameManager::sClearReadyItems() {
    std::ranges::fill(s_bReadyItem, false);
    std::ranges::fill(s_bFreeReadyItem, false);
    std::ranges::fill(s_bTimeReadyItem, false);
}

void GameManager::GetPreveStarCount() {
    DataMgr::s_pDataMgr->GetLevelScoreStar(PlayLevel(), m_iPrevScore, m_iPrevStar);
}

void GameManager::SetLevelMode() {
    m_iFailCount = DataMgr::s_pDataMgr->GetLevelFailCount(PlayLevel());
    // The higher threshold is tested first: 2 fails stay hard, 4 are normal, and 5 or more are
    // easy.
    m_iLevelMode = m_iFailCount >= kFailsForEasyMode     ? LEVEL_MODE_EASY
                   : m_iFailCount >= kFailsForNormalMode ? LEVEL_MODE_NORMAL
                                                         : LEVEL_MODE_HARD;
}

// A tutorial's steps point at fixed cells, so its level has to play the same every time.
void GameManager::CreateRandomSeed() {
    Board::s_bRryRightFirst = false;
    m_iRandomSeed = 0;
    if (!m_bTutorial) {
        std::srand(static_cast<unsigned>(DataMgr::GetCurTime()));
        m_iRandomSeed = std::rand();
    }
    // Seeding again with the stored number makes m_iRandomSeed alone enough to repeat the
    // sequence. A tutorial uses 0.
    std::srand(static_cast<unsigned>(m_iRandomSeed));
}

void GameManager::update(float dt) {
    if (s_pGM != this || !m_pCurStage) return;
    // Advances before the pause test, so a pause stops the turn machine and the drop line but not
    // this clock.
    m_fDropClock += dt;
    if (m_iPlayState == PLAY_PAUSED) return;
    m_pStateMachine->Update(dt);
    // Read after the machine's step, so a turn that has just become idle counts in the same frame.
    if (m_iStateId == TURN_IDLE) m_pCurStage->UpdateDropLine(dt);
}

bool GameManager::onTouchBegan(const engine::Touch& touch) {
    // During the bonus any touch asks for the skip, even when the stage does not take it below.
    if (m_bBonusStarted) {
        m_bBonusSkip = true;
        m_pTapSkip->setVisible(false);
    }
    // wouldTakeTouch is false without a current stage, so the pointer is not followed when it is
    // null.
    return wouldTakeTouch(touch.location) && m_pCurStage->TouchBegan(touch);
}

void GameManager::onTouchMoved(const engine::Touch& touch) {
    if (m_pCurStage) m_pCurStage->TouchMoved(touch);
}

void GameManager::onTouchEnded(const engine::Touch& touch) {
    if (m_pCurStage) m_pCurStage->TouchEnded(touch);
}

void GameManager::onTouchCancelled(const engine::Touch& touch) {
    if (m_pCurStage) m_pCurStage->TouchCancelled(touch);
}

void GameManager::SetPlayState(int state) {
    if (state == PLAY_PAUSED) {
        // Goes through GetPlayPhase so that a second pause keeps the covered phase instead of
        // storing PLAY_PAUSED. For example, a level paused while playing and then set to another
        // state stays paused, and SetResume enters that other state.
        m_iResumeState = GetPlayPhase();
        m_iPlayState = PLAY_PAUSED;
    } else if (m_iPlayState == PLAY_PAUSED) {
        m_iResumeState = state;
    } else {
        m_iPlayState = state;
    }
}

void GameManager::SetResume() {
    m_iPlayState = GetPlayPhase();
}

bool GameManager::IsShowPausePopup() const {
    return m_iPlayState != PLAY_PAUSED && !ui::IsShowing(m_pGameScene->m_pResultPopup) &&
           !ui::IsShowing(m_pGameScene->m_pResultEventLevelPopup);
}

void GameManager::SetTutorialStage(int stageIndex) {
    m_iShownTutorialId = 0;
    m_pTutorialStep = DataMgr::s_pDataMgr->GetLevelTutorialDataStage(PlayLevel(), stageIndex);
    // A level with no step at this index turns the tutorial off.
    m_bTutorial = m_pTutorialStep != nullptr;
}

void GameManager::SetCurTutorial(int id) {
    m_pTutorialStep = DataMgr::s_pDataMgr->GetTutorialData(id);
}

void GameManager::GetUITutorialPostion(int target, engine::Vec2& point, int& radius) {
    if (target == TUTORIAL_TARGET_FIRST_GOAL || target == TUTORIAL_TARGET_SECOND_GOAL) {
        point = m_pMission->GetTargetPosition(target == TUTORIAL_TARGET_FIRST_GOAL ? 0 : 1);
        radius = kGoalSpotlightRadius;
    } else if (target == TUTORIAL_TARGET_MOVES) {
        point = m_pMoveLabel->toWorld({}) + kMovesSpotlightOffset;
        radius = kMovesSpotlightRadius;
    } else {
        m_pGameScene->GetUITutorialPostion(target, point, radius);
    }
}

GamePiece* GameManager::AddLeavingPiece(std::unique_ptr<GamePiece> piece) {
    // The list owns the piece, and the returned pointer is good only until DeleteLeavingPiece.
    return m_listPortalPiece.emplace_back(std::move(piece)).get();
}

void GameManager::DeleteLeavingPiece(GamePiece* piece) {
    const auto kept = std::ranges::find(m_listPortalPiece, piece, &std::unique_ptr<GamePiece>::get);
    if (kept == m_listPortalPiece.end()) return;
    // Taken out of the list before Remove runs, so the list no longer holds the piece while its
    // view goes. The piece itself is deleted on return.
    const std::unique_ptr<GamePiece> leaving = std::move(*kept);
    m_listPortalPiece.erase(kept);
    leaving->Remove();
}
