// The controller of one running level. It builds the header, loads the stages, steps the turn machine, keeps
// moves and score, flies collected goals to the mission bar and runs the level's end.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/Boosters.h"
#include "Classes/events/daily/EventTypes.h"
#include "Classes/match/MatchTypes.h"
#include "Classes/match/StateMachine.h"
#include "Classes/ui/ScrollingNumberAction.h"
#include "engine/Engine.h"

class Board;
class GamePiece;
class GameScene;
class GameStage;
class Gauge;
class Mission;
class TextSprite;
struct stTutorial;

class GameManager : public engine::Node, public ScrollingNumberDelegate {
public:
    static constexpr int kContinueMoves = 5;
    static constexpr int kUnreportedCombo = 4;

    // ---- Life cycle, play state and touches (GameManager.cpp) ----
    explicit GameManager(GameScene* scene);
    ~GameManager() override;

    // Forgets what outlives a level, at the application's end.
    static void sRelease();
    static void sClearReadyItems();

    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool wouldTakeTouch(engine::Vec2) const override { return m_pCurStage && IsWaitingForPlayer(); }

    // A pause covers the phase it interrupts: a state set meanwhile takes effect on SetResume.
    void SetPlayState(int state);
    int GetPlayState() const { return m_iPlayState; }
    // The play state, looking through a pause.
    int GetPlayPhase() const { return m_iPlayState == PLAY_PAUSED ? m_iResumeState : m_iPlayState; }
    void SetResume();
    bool IsShowPausePopup() const;
    bool IsReset() const { return m_iPlayState == PLAY_PLAYING; }
    // The turn is idle and the level is not paused.
    bool IsWaitingForPlayer() const { return m_iStateId == TURN_IDLE && m_iPlayState != PLAY_PAUSED; }

    void GetPreveStarCount();
    void SetLevelMode();
    void CreateRandomSeed();

    void SetTutorialStage(int stageIndex);
    void SetCurTutorial(int id);
    void GetUITutorialPostion(int target, engine::Vec2& point, int& radius);

    // Pieces that have left their cell (into a portal, off a belt) are kept here until their slide ends.
    GamePiece* AddLeavingPiece(std::unique_ptr<GamePiece> piece);
    // Removes the piece's view and deletes it; nothing when the piece is not kept here.
    void DeleteLeavingPiece(GamePiece* piece);

    // ---- Loading and moving between stages (GameManagerStages.cpp) ----
    void LoadLevel(int index, GameStage* previous);
    void EndLoadLevel(GameStage* stage);
    void StartDivdeMove(float delay);
    void EndDivdeMove();
    void SetReadyItem();
    void StartGame();
    void ClearGameStage();
    void StartMoveGameStage();
    void EndMoveGameStage();

    // ---- The turn machine and its states' handlers (GameManagerTurn.cpp) ----
    void ChangeState(eTURN_STATE state);
    void SetGameState(int id) { m_iStateId = id; }

    void ExecuteStartMatch();
    void EnterDrop();
    void ExecuteDrop(float elapsed);
    void ExecuteMatch();
    void ExecuteWaitStable(float elapsed);
    void EnterLamp();
    void ExecuteHidden();
    void ExecuteCake();
    void ExecuteSkull();
    void ExecuteConveyor(float elapsed);
    void SetVisibleStencilPortalPortal(bool visible);
    void ExecuteChameleon();
    void ExecuteMonkeyJump();
    void ExecuteMonkeySpawn();
    void ExecuteTimeBomb();
    void OnPlayerMoveTimeBomb();
    void ExecuteRoad();
    void ExecuteBottle();
    void ExecuteWaitMissionEnd();
    void ExecuteClearGameStage();
    void ExecuteClear();
    void ExcuteFail();
    void ExecuteDetectSwap();
    void ExecuteShuffle();
    void ExecuteIdle();

    // ---- The header: moves and score (GameManagerHeader.cpp) ----
    void InitUI();
    float GetEventLevelFontSize() const;
    void ShowTextSprite(int index);

    int GetRemainMove() const { return m_iTotalMove - m_iUsedMove; }
    void OnPlayerMove();
    void OnChangeRemainMove(int left, bool byMove);
    void ShowMoveWarnning();
    void AnimateGain(engine::Node* node);

    void IncreaseScore(int score);
    int GetStarCount() const;
    void updateScrollingNumber(float value) override;

    // ---- Goal flights (GameManagerCollect.cpp) ----
    // Both are called for a unit that the stage has claimed, and end the stage's wait for it.
    void CollectType(GameStage* stage, const PT* cell, int kind, int sub);
    void CollectHidden(GameStage* stage, Board* cell);
    void Collect(GameStage* stage, const PT* cell, int slot, int arrivalSound);
    void CollectBottle(GameStage* stage, const PT* cell, int slot);
    void FireOnCollectForDisplay(GameStage* stage, engine::Node* picture, int slot);
    void ShowBubble(engine::Vec2 position);
    void ShowDolphinBubble(engine::Vec2 position);
    void AddMissionCount(int kind, int count);
    void ClearMissionForce(int kind, int sub, int count);

    // ---- Bonus, weekday event and continue (GameManagerLevelEnd.cpp) ----
    void ClearEvent();
    void SaveBankCoin();
    void SetGameEventData();
    bool IsGetWeekDayCollect() const;
    void AddEventDayCollectCount(int kind, int sub, int count);
    void ApplyEventDaylCollectCount();
    void ShowGameCollectAction();
    void HideGameCollectAction();
    void ContinueGame();
    void EndContinueGame();

    // ---- Data ----
    static inline GameManager* s_pGM = nullptr;  // null outside a level
    static inline bool s_bHardLevel = false;
    static inline int s_iContinueCount = 0;    // continues completed in this level, the free one included
    static inline int s_iContinueAdCount = 0;  // those paid with a video
    static inline int s_iCollectWoodCount = 0;
    static inline float s_fFirstWoodFlyDuration = 0.f;
    static inline bool s_bReadyItem[READY_ITEM_COUNT] = {};      // pre-level boosters chosen for the next start
    static inline bool s_bFreeReadyItem[READY_ITEM_COUNT] = {};  // given free
    static inline bool s_bTimeReadyItem[READY_ITEM_COUNT] = {};  // from an unlimited window
    static inline int s_iAchCombo = kUnreportedCombo;            // a longer combo is reported as an achievement

    int m_iPlayState = PLAY_LOADING;
    GameScene* m_pGameScene;
    GameStage* m_pCurStage = nullptr;  // null while loading and while the view pans
    std::array<GameStage*, kMaxStages> m_pStage{};
    std::array<TextSprite*, TEXT_SPRITE_COUNT> m_pTextSprite{};
    std::unique_ptr<StateMachine<GameManager>> m_pStateMachine;
    Gauge* m_pGauge = nullptr;
    Mission* m_pMission = nullptr;
    engine::Node* m_pStageContainer = nullptr;
    engine::DigitLabel* m_pMoveLabel = nullptr;
    engine::Sprite* m_pTapSkip = nullptr;

    bool m_bFreeContinue = false;  // the player's one free continue was taken in this level
    bool m_bTutorial = false;
    bool m_bClearShown = false;  // set by the game scene when the clear animation has closed
    bool m_bBonusStarted = false;
    bool m_bBonusSkip = false;
    float m_fSavedEffectTime;
    float m_fDropClock = 0.f;  // seconds; all falling pieces take their speed from it
    int m_iStateId = TURN_NONE;
    int m_iLevelMode = LEVEL_MODE_HARD;
    int m_iPrevStar = 0;  // the level's best before this play
    int m_iPrevScore = 0;
    int m_iFailReason = FAIL_NONE;
    int m_iFailCount = 0;

    int m_iTotalMove = 0;
    int m_iUsedMove = 0;
    int m_iBonusMove = 0;  // moves left when the bonus time began
    int m_iShownScore = 0;
    int m_iScore = 0;
    int m_iStarScore[kStarCount] = {};

    int m_iStageCount = 0;
    int m_iCurStageIndex = 0;
    int m_iNextStageIndex = 0;
    int m_iRandomSeed = 0;
    int m_iShownTutorialId = 0;
    const stTutorial* m_pTutorialStep = nullptr;
    std::vector<std::unique_ptr<GamePiece>> m_listPortalPiece;

    int m_iEventType = EVENT_NONE;  // today's event when the level started
    int m_iEventGain = 0;
    int m_iEventCap = 0;
    int m_iEventKind = EVENT_NONE;  // what counts toward it in this level
    int m_iEventSub = 0;

private:
    void InitTopBar();
    void InitTapSkip();
    void PanToNextStage(float delay, void (GameManager::*arrived)());
    engine::Sprite* AddGoalPicture(GameStage* stage, const PT* cell, int slot);
    // A picture's curve to its goal icon. It takes at least `minSeconds`, and longer from the lower rows.
    engine::ActionPtr MakeGoalFlight(engine::Vec2 start, const PT* cell, int slot, float minSeconds);
    engine::ActionPtr MakeArrival(GameStage* stage, engine::Node* picture, int slot, int sound);
    void ShowSplash(const char* particleFile, engine::Vec2 position);
    // Forgets the gain when the day's event has changed since the level started.
    void CheckEventStillRunning();

    int m_iResumeState = PLAY_LOADING;
};
