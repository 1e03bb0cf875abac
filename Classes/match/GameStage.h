// The controller of one board of a level: it owns the 9 by 9 cells, the drawing layers and the goal counters, and
// does the work of every turn state. Each section below names the source file that implements it.
//
// Positions are in the board layer, whose origin is the lower-left corner of cell (0, 0), unless named "world".
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/board/BoardTypes.h"
#include "Classes/match/MatchTypes.h"
#include "Classes/match/SpawnRules.h"
#include "Classes/match/StageLayers.h"
#include "engine/Engine.h"

class Board;
class BoardPanel;
class DropLine;
class GamePiece;
class GameScene;
class IndianSpr;
class OceanWater;
class PanelDef;
class PieceDef;
class PieceSpr;
class StageMission;
class TimeBombSpr;

// The swap that the hint suggests: the mover's piece goes to the target.
class HintBoard {
public:
    virtual ~HintBoard() = default;

    Board* mover = nullptr;
    Board* target = nullptr;
    BoardList matched;  // the cells it would match, without the target
};

class GameStage : public engine::Node {
public:
    // ---- Grid, registries, counters and coordinates (GameStage.cpp) ----
    explicit GameStage(int stageIndex);
    ~GameStage() override;

    static void sInitPieceDef();
    static void sInitPanelDef();
    static void sDeletePieceDef();
    static void sDeletePanelDef();

    // Null outside the grid. A cell's index is y * 9 + x, but its slot in m_pBoard and m_bFixedColor is x * 9 + y.
    Board* GetBoard(int x, int y) const { return IsInside(x, y) ? m_pBoard[Slot(x, y)] : nullptr; }
    Board* GetBoard(int index) const { return index >= 0 && index < kCellCount ? m_cells[index] : nullptr; }
    static constexpr bool IsInside(int x, int y) { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }
    static constexpr int Slot(int x, int y) { return x * kBoardSize + y; }
    // All cells in the order of every board scan: row by row from the bottom, each from the left.
    const std::array<Board*, kCellCount>& Cells() const { return m_cells; }
    bool IsFullPanel(int x, int y) const;

    void SetBoardUnstableCount(bool up) { m_iUnstableCount += up ? 1 : -1; }
    void SetBoardNeedMatchCount(bool up) { m_iNeedMatchCount += up ? 1 : -1; }
    void SetBoardNeedDropCount(bool up) { m_iNeedDropCount += up ? 1 : -1; }

    // Each of these also leaves its result in s_pt.
    engine::Vec2 PositionForBoard(const PT* cell) const;
    engine::Vec2 PositionForBoard(int x, int y) const;
    engine::Vec2 WorldPositionForBoard(const PT* cell) const;
    engine::Vec2 WorldPositionForBoard(int index) const;
    engine::Vec2 WorldPositionForBoardEdge(int x, int y) const;
    Board* GetBoardByWolrdPosition(engine::Vec2 world) const;
    bool ConvertPoint(engine::Vec2 point, int& x, int& y) const;

    // ---- Set-up and stage switch (GameStageSetup.cpp) ----
    void EndLoadLevel(int minX, int minY, int maxX, int maxY);
    void SetReadyItem();
    void SetReadyItemEffect(Board* cell, int kind, int color);
    engine::Vec2 GetNextStagePos() const;
    engine::Vec2 GeMoveStagePos() const;
    void SetCurGmaeStage(int stageIndex);

    // ---- Pictures in the stage's layers, and score (GameStageLayers.cpp) ----
    void AddSpawnMask();
    void AddPanelMask(int x, int y);
    void AddPanel(BoardPanel* panel, bool upper, bool blocked);
    void AddDefaultPanel(BoardPanel* panel);
    void AddPortal(Board* cell, bool entry);
    void AddPortalConveyor(Board* cell, const PANEL_INFO* info);
    void ActiveConveyorInOut(Board* cell, const PANEL_INFO* info);
    void AddTreasureGoalSpr(Board* cell);
    engine::Vec2 PositionForEtc(Board* cell, bool below) const;
    void AddPiece(GamePiece* piece, bool portalLayer);
    void ChangePieceNode(PieceSpr* picture);
    void ChangePiecePortal(PieceSpr* picture);
    void AddHidden(Board* cell, int type);
    void AddRoad(Board* cell, bool lit, int shape);
    void AddShade(Board* cell, int layers);
    void AddGoldItem(Board* cell);

    void IncreaseScoreStage(int score, const PT* cell, int color);
    void IncreaseGoldScoreStage(const PT* cell);
    engine::Color GetScoreColor(int color) const;

    // ---- Colour deck and chance (GameStageRandom.cpp) ----
    void GenRandColorIndex();
    // The deck's next colour other than `exclude`; a negative value excludes none.
    int GetRandomColorIndex(int exclude);
    int GetColorIndex();
    int GetAnyColorIndex() const;  // one of the six, whatever the deck holds
    int GetExistColorIndex() const;
    int GetRandomLineKind() const;
    int GetGameRand() const;
    // Visits first to last - 1 in random order until `visit` answers false.
    void ExecuteForEachRandomIndex(int first, int last, const std::function<bool(int)>& visit) const;
    int GetMysteryConversionCaseIndex() const;
    void SetDolphinTargetOrders(int preferred);

    // ---- Touch and swap (GameStageSwap.cpp) ----
    bool TouchBegan(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void TouchCancelled(const engine::Touch& touch);
    bool IsTutorialSwap(int x, int y) const;
    bool IsPossibleCombine(Board* a, Board* b) const;
    void Swapping(int x, int y);
    void SwapHandeler();
    void ShowEffectSwap(const PT* cell);
    void EndAnimatedSwap(bool valid);
    void EndAnimatedMerge();
    void OnPlayerMove();
    void FireOnBoardStable();

    // ---- The end of a turn (GameStageTurn.cpp) ----
    void ChangeState(eTURN_STATE state);
    // Enters WAIT_STABLE, which lets at least this many seconds pass.
    void WaitStable(float seconds);
    void GetNextExecute();
    void GetNextGateOpenExcute();
    bool IsClearedStage() const;
    bool IsFailedStage() const;
    void WaitMissionEnd();
    void ClearMissionForce();

    // ---- Match passes, lamps and combo (GameStageMatch.cpp) ----
    bool RemoveStartMatch();
    bool FindMatchAndReplace();
    bool ReplaceMatch(Board* cell);
    void Match();
    bool MatchCheck(PieceDef* kind, Board* cell, BoardList& first, BoardList& second, bool gold);
    void SplashHit(const BoardList& matched);
    bool IsGoldItem(const BoardList& cells) const;
    bool IsShowEffectPiece(int kind) const;
    bool IsContainsList(const BoardList& cells, const Board* cell) const;

    void AddLampCount(Board* cell);
    void AddLampOnCount() { ++m_iLampOnCount; }
    void LampDestroy();
    void IncreaseCombo();

    // ---- Drop chains and spawn queues (GameStageDrop.cpp) ----
    void InitSideDropCount();
    void Drop(float elapsed);
    void SettingDropBottom();
    void SettingDropLine();
    void GetDropLine(Board* bottom, BoardList& chain);
    void RemovePortalInDropBottom();
    void ClearDropStart();
    void ReleaseDropLines();
    void UpdateDropLine(float dt);
    void StartAnimateDropLine();

    void ClearSpawnMap();
    void AddSpawnMapGamePiece(int spawner, GamePiece* piece);
    void RemoveSpawnMapGamePiece(int spawner, GamePiece* piece);
    // Whether an earlier piece of the same spawner has yet to enter the board.
    bool IsWaitingInSpawnQueue(int spawner, const GamePiece* piece) const;

    // ---- Refill rules (GameStageRefill.cpp) ----
    // The piece kind to create, or -1 for nothing.
    int GetTopCreatePiece(Board* cell, bool useMasks);
    int GetCreatorCreatePiece(Board* cell, Board* creator);
    // Each takes one piece from its kind's quota when it answers true.
    bool IsCreateAxe(Board* cell, bool useMasks);
    bool IsCreateWood(Board* cell, bool useMasks);
    bool IsCreateKey(Board* cell, bool useMasks);
    bool IsCreateDolphin(Board* cell, bool useMasks);
    bool IsCreateBottle(Board* cell, bool useMasks);
    bool IsCreateCookie(Board* cell, bool useMasks);
    bool IsCreateChameleon(Board* cell, bool useMasks);
    bool IsCreateMystery(Board* cell, bool useMasks);
    bool IsCreateSpiral(Board* cell, bool useMasks);
    bool IsCreateTimeBomb(Board* cell, bool useMasks);
    bool IsCreateTreasure(Board* cell, bool useMasks, int type);
    bool IsCreateMonkey();
    bool IsCreateNormal(Board* cell, bool useMasks) const;
    int GetTreasurePieceTotalCount() const { return m_SpawnTreasure.Total(); }
    bool CanSpawnTreasureType(int type) const;
    bool IsExistLockBoxPanel() const;
    void HitAllLockbox();

    // ---- Possible moves, hints and the shuffle (GameStageHint.cpp) ----
    void DetectSwap();
    bool CheckSuffle();
    bool GetCanSwapping(Board* cell);
    // Would a piece of this colour, arriving from that side, complete a line or a square?
    bool IsPossibleMatch(Board* cell, int color, eGM_DIR from);
    bool IsPossibleDolphinMatch(Board* cell, int color, eGM_DIR from);
    bool GetPossibleMatch(BoardList& cells, BoardList& scratch, Board* target, int color, eGM_DIR from);
    bool GetPossibleDolphinMatch(BoardList& cells, BoardList& scratch, Board* target, int color, eGM_DIR from);
    void GetHintBoard();
    void HintOffer();
    void StartHint();
    void StopHint();
    void StartShuffle();
    void StartShuffleEffect();
    void Shuffle();

    // ---- Goal collection and rainbow conversion (GameStageCollect.cpp) ----
    void CollectType(Board* cell, int kind, int sub);
    void CollectSpecial(Board* cell, int effect);
    void CollectHidden(Board* cell);
    bool IsCollectTreasure();
    // Chocolate that grows does not raise its goal.
    void AddMissionCount(int /*kind*/, int /*count*/) {}
    // The caller has raised the target's unstable count. A kind of -1 leaves the piece as it is.
    void StartConvertPerformRainbow(Board* from, Board* to, int kind);
    void EndConvertPerformRainbow(Board* from, Board* to, int kind);
    void StartConvertPerformRainbowDestroy(Board* cell);
    void ConvertParticle(const PT* cell);
    void EndParticle(engine::ParticleSystem* particle, float seconds);

    // ---- Hidden objects, cakes, chocolate, chameleons, time bombs and water (GameStageObstacles.cpp) ----
    void Hidden();
    bool IsCollectHidden(const BoardList& cells) const;
    void Cake();
    void CakePerformPower();
    void Skull();
    // Candidates by cell index, so that a seed replays, each with the strength of the panel it would grow from.
    void GetProliferatableBoards(std::map<int, int>& candidates, Board* source) const;
    bool IsProliferatableBoard(Board* cell) const;
    void GetBoardsByPanelType(BoardList& cells, int kind) const;
    void Chameleon();

    void OnPlayerMoveTimeBomb();
    void CheckTimeBombExplode();
    void AnimationBombDanger(TimeBombSpr* bomb);
    void EndAnimationBombDanger() { --m_iBombDangerCount; }
    void DeleteTimeBombSprVector(TimeBombSpr* bomb);

    void Bottle();
    void OceanWaterUp(int rows, bool);
    void EndOceanWaterUp();

    // ---- Conveyor belts (GameStageConveyor.cpp) ----
    void UpdateConveyors();
    void Conveyor();
    void MovePieceAndRemove(std::unique_ptr<GamePiece> piece, engine::Vec2 position);
    void CompleteMovePieceAndRemove(GamePiece* piece);
    void MovePieceToBoardCenter(Board* cell, engine::Vec2 position, bool toBoardLayer);
    void CompleteMovePieceToBoardCenter(Board* cell, bool toBoardLayer);

    // ---- Monkeys (GameStageMonkey.cpp) ----
    void MonkeyJump();
    Board* GetMonkeyTopBoard(Board* cell) const;
    void StartJumpMonkey(Board* cell, Board* upper);
    void EndJumpMonkey(Board* cell, Board* upper);
    void StartJumpOutMonkey(Board* cell);
    void EndJumpOutMonkey(Board* cell);
    void MonkeySpawn();
    void ShowMonkeySpawnEffect(Board* cell);
    void EndShowMonkeySpawnEffect(Board* cell);

    // ---- The road (GameStageRoad.cpp) ----
    void CollectIndianMove(Board* cell);
    float GetRoadDelayTime(Board* cell) const;
    void MoveIndian();
    void StartMoveIndian(Board* from, Board* to);
    void EndMoveIndian(IndianSpr* walker, Board* from, Board* to, int dx, int dy);
    void StartCollectGoal(Board* from, Board* goal);
    void EndCollectGoal(IndianSpr* walker, Board* from, Board* goal, int dx, int dy);

    // ---- Bonus time, explosion and continue (GameStageLevelEnd.cpp) ----
    void ExecuteBonusTime();
    bool ExistBonusTime() const;
    void StartConvertBonusTime();
    Board* GetBonusTargetBoard() const;
    void EndConvertMove(Board* cell);
    bool ConvertNormalToSpecial(Board* cell, int);
    void EndConvertBonusTime();
    Board* GetDestroyableSpecialPiece() const;
    void StartDestroyAllSpecialPiece();
    void EndDestroyAllSpecialPiece();
    void StartExplosion();
    void ContinueGame();
    void SetContinueItem();
    void SetContinueItemEffect(Board* cell, int kind, int color);

    // ---- Boosters and shakes (GameStageBoosters.cpp) ----
    void UseBooster(int booster, Board* cell);  // an eUSE_ITEM
    void UseHammerItem(Board* cell);
    void UseCrossBombItem(Board* cell);
    void UseLighteningItem(Board* cell);
    void UseLighteningItemHit(Board* cell);
    void StartHammerAction(Board* cell);
    void StartCrossBombAction(Board* cell);
    void StartShakeAction();

    // ---- Effects, none of which changes the board (GameStageEffects.cpp) ----
    void ShowEffectDestroy(const char* particleFile, const PT* cell, float scale, float seconds, bool corner);
    void ShowSmoke(const PT* cell, float scale = 1.f);
    void ShowEffectColorDestroy(const PT* cell, int color);
    void ShowEffectLine(const engine::Vec2& point, int color, int degrees);
    void ShowEffectHorizontal(const PT* cell, int color);
    void ShowEffectVertical(const PT* cell, int color);
    void ShowEffectCross(const PT* cell, int color);
    void ShowEffectBombCross(const PT* cell, int color);
    void ShowEffectRainbowLine(const PT* cell, int degrees);
    void ShowEffectRainbowCross(const PT* cell);
    void ShowLightening(const PT* from, const PT* to, float seconds);
    void ShowLightening2(const PT* cell, float seconds);
    void ShowLightening3(const PT* cell, float seconds);
    void ShowBreakEffect(const PT* cell, int kind);
    void ShowBreakEffectGate(const PT* cell, int kind);
    void ShowShadeEffect(const PT* cell, int layers);
    void ShowGhostEffect(const PT* cell, float seconds);
    void ShowBombEffect(const PT* cell, int color);
    void ShowBombBombEffect(const PT* cell, int color);
    void ShowRainbowRainbowEffect(const PT* cell);
    float GetRand_0_1() const;

    // ---- Frog jump and flying dolphin (GameStageFlights.cpp) ----
    void EnableFrogJump(Board* frogCell);
    void FrogJump(Board* frogCell, Board* target);
    void DolphinFly(const PT* from, int color, eDOLPHIN_LINE_TYPE shape, bool big, bool gold);
    Board* GetFlyingDolphinTarget(bool gold) const;
    Board* GetFDTargetPiece(ePIECE_TYPE kind) const;
    Board* GetFDTargetPanel(ePANEL_TYPE kind) const;
    Board* GetFDTargetShade() const;
    Board* GetFDTargetNotYetGoldItem() const;
    Board* GetFDTargetNormalPiece() const;

    // ---- Shared tables and settings ----
    static inline std::array<PieceDef*, PIECE_TYPE_COUNT> s_pPieceDef{};  // null where an id names no kind
    static inline std::array<PanelDef*, PANEL_TYPE_COUNT> s_pPanelDef{};
    static inline engine::Vec2 s_pt;  // the position computed last

    static const std::array<int, 7> s_PieceTypes;            // the kinds that the match passes look for, in order
    static const std::array<engine::Color, 9> s_ColorScore;  // of the score numbers, by piece colour
    static const std::array<std::array<int, kMysteryOutcomeCount>, kMysteryWeightSetCount> s_iMysteryProb;
    static const std::array<int, kMysteryWeightSetCount> s_iMysteryProbMax;
    static const std::array<int, DOLPHIN_TARGET_COUNT> s_iDolphinTargetOrders;
    static constexpr float s_fEffectDestroyTime = 1.2f;
    static constexpr float s_fMotionFade = 0.8f;
    static constexpr float s_fMotionMinSeg = 2.f;
    static constexpr float s_fMotionStroke = 15.f;

    // ---- Nodes ----
    GameScene* m_pGameScene;
    OceanWater* m_pOceanWater = nullptr;
    engine::RectClipNode* m_pBoardClip = nullptr;  // the window that holds the board and portal layers
    engine::Node* m_pMaskStencil = nullptr;        // its tiles hide the board layer
    engine::ClipNode* m_pBoardLayer = nullptr;
    engine::Node* m_pPortalStencil = nullptr;  // its tiles show the portal layer
    engine::Node* m_pPortalTiles = nullptr;
    engine::ClipNode* m_pPortalLayer = nullptr;
    engine::Node* m_pFrameLayer = nullptr;
    engine::Node* m_pEffectLayer = nullptr;  // this and the next are children of the game manager
    engine::Node* m_pUpperLayer = nullptr;
    std::array<Board*, kCellCount> m_pBoard{};
    float m_fBoardOffsetX = 3.f;
    float m_fBoardOffsetY;

    // ---- What the stage file says ----
    int m_iStageIndex;
    int m_iNextDir = NEXT_STAGE_NONE;
    int m_iMoveCount = 0;
    std::array<int, kStarCount> m_iStarScore{};
    std::unique_ptr<StageMission> m_pStageMission;
    bool m_bSideTop = true;       // pieces may slide in diagonally
    bool m_bHiddenShade = false;  // the shade covers hidden objects and looks different
    int m_iFrogCount = 12;        // pieces a frog eats before it may jump
    int m_iOceanWaterCount = 0;   // rows flooded at the start
    std::array<int, DOLPHIN_TARGET_COUNT> m_iDolphinTargetOrders{};
    std::array<bool, kCellCount> m_bFixedColor{};  // by slot: the start piece is never recoloured

    // ---- Colour deck ----
    std::array<int, 6> m_iProb{};       // the positive weights
    std::array<int, 6> m_iProbColor{};  // each weight's colour - 1
    int m_iProbTotal = 0;
    std::vector<int> m_pColorDeck;
    int m_iColorDeckIndex = 0;

    // ---- Spawn rules and counters ----
    std::array<std::array<bool, kBoardSize>, SPAWN_MASK_COUNT> m_bSpawnMask{};
    stEnablePiece m_EnableSpiral;
    stEnablePieceMystery m_EnableMystery;
    stEnablePiece m_EnableChameleon;
    stEnablePiece m_EnableCookie;
    stEnablePieceTimeBomb m_EnableTimeBomb;
    stEnablePiece m_EnableBottle;
    stEnablePiece m_EnableDolphin;
    stEnablePiece m_EnableKey;
    stEnablePiece m_EnableAxe;
    stEnablePiece m_EnableWood;
    int m_iMonkeyMax = 0;
    int m_iMonkeyPer = 0;
    int m_iTreasurePer = 0;
    int m_iTreasureMax = 0;
    int m_iTreasureSpawn = 0;
    stSpawnCount m_SpawnMonkey;
    stSpawnCount m_SpawnTimeBomb;
    stSpawnCount m_SpawnMystery;
    stSpawnCount m_SpawnChameleon;
    stSpawnCount m_SpawnCookie;
    stSpawnCountSpiral m_SpawnSpiral;
    stSpawnCountTreasure m_SpawnTreasure;
    stSpawnCount m_SpawnBottle;
    stSpawnCount m_SpawnDolphin;
    stSpawnCount m_SpawnKey;
    stSpawnCount m_SpawnAxe;
    stSpawnCount m_SpawnWood;

    // ---- The turn ----
    int m_iUnstableCount = 0;  // these three count the cells in each condition
    int m_iNeedMatchCount = 0;
    int m_iNeedDropCount = 0;
    float m_fWaitTime = 0.f;
    bool m_bPlayerMoved = false;  // the once-a-move obstacle phases are due
    bool m_bFirstMatch = false;   // the next match is the move's own, not a cascade's
    int m_iCombo = 1;
    BoardList m_listMatch1;  // scratch lists of the match searches
    BoardList m_listMatch2;

    // ---- Touch, hint and shuffle ----
    static constexpr PT kNoTouch = {-1, -1};
    PT m_ptTouch = kNoTouch;
    Board* m_pFrogTouchBoard = nullptr;
    Board* m_pSwapBoard = nullptr;
    Board* m_pSwapTargetBoard = nullptr;
    HintBoard m_HintBoard;
    bool m_bHintOffered = false;
    int m_iShuffleCount = 0;  // since the last move
    int m_iShuffleFlickerCount = 0;

    // ---- Drops ----
    static constexpr float kDropLineInterval = 10.f;
    BoardList m_listDropBottom;
    std::vector<DropLine*> m_listDropLine;
    std::map<int, std::vector<GamePiece*>> m_mapSpawn;  // by spawner: its pieces that have not yet entered
    BoardList m_listPortalEntry;
    int m_iPortalCount = 0;
    float m_fDropStartTime = 0.f;
    float m_fDropLineTime = kDropLineInterval;
    bool m_bDropLineShown = false;

    // ---- Obstacles. A phase that animates has a count of what is under way and a flag that it has run. ----
    BoardList m_listLamp;
    int m_iLampCount = 0;
    int m_iLampOnCount = 0;
    BoardList m_listHidden;
    BoardList m_vecTreasureExit;

    BoardList m_listCake;
    Board* m_pCakeSmokeBoard = nullptr;
    int m_iCakePowerCount = 0;
    bool m_bCakeBlastDone = false;

    std::vector<BoardList> m_vecConveyorLine;
    int m_iBeltMoveCount = 0;
    bool m_bBeltsMoving = false;

    int m_iChameleonActionCount = 0;
    bool m_bChameleonDone = false;

    BoardList m_vecMonkeySpawn;
    std::vector<int> m_pMonkeySpawnFlags;  // which spawn cells have been drawn
    int m_iMonkeyJumpCount = 0;
    bool m_bMonkeyJumpDone = false;
    int m_iMonkeySpawnEffectCount = 0;
    bool m_bMonkeySpawnDone = false;
    bool m_bMonkeyEscaped = false;

    std::vector<TimeBombSpr*> m_vecTimeBombSpr;
    int m_iBombDangerCount = 0;
    bool m_bTimeBombTurn = false;  // the countdown is due
    bool m_bTimeBombExploded = false;

    int m_iWaterLevel = -1;  // the highest flooded row
    int m_iWaterRowsDue = 0;
    bool m_bBottleRise = false;  // a rise is due

    BoardList m_vecRoad;  // in walking order
    int m_iRoadPos = 0;
    int m_iRoadStepsEarned = 0;
    int m_iRoadStepsNeeded = 0;
    int m_iRoadWalkCount = 0;
    bool m_bGatePending = false;  // the gate at the road's end opens when the goals are met
    Board* m_pGateBoard = nullptr;

    // ---- Level start and end ----
    int m_iReadyItemEffectCount = 0;
    int m_iContinueItemEffectCount = 0;
    bool m_bContinueLineItem = false;
    bool m_bContinueBombItem = false;
    bool m_bBonusRetry = false;

private:
    static constexpr int kMinRun = 2;  // cells beside the one searched from: a line of three

    void LayFrameTiles();
    // Drops an item's picture on the cell; when it lands the piece becomes that item and `placed` runs.
    void PlaceItem(Board* cell, int kind, int color, Completion placed);
    // Answers true when the walker comes in through a gate, which delays the first turn state.
    bool StartRoad();
    // A streak flies between two world points; then `arrived` runs.
    static void FlyStreak(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, Completion arrived);
    // Moves the view of the cell's piece after a delay. `done` is timed on the cell, so it runs even if the view goes.
    void SlidePiece(Board* cell, float delay, float seconds, engine::Vec2 to, Completion done);
    void PushPieceAside(Board* cell, float delay, float seconds, Board* to);
    bool IsInMatch(const Board* cell);  // a line or a square runs through it
    bool MatchCell(int kind, Board* cell);
    bool FindHint(Board* cell);
    bool RecolorUntilMovePossible();
    void Fail(eFAIL_REASON reason);
    eFAIL_REASON GetFailReason() const;
    void BlowUpCake(Board* root);
    void StartColorChanges();
    void MoveBelt(const BoardList& line);
    Board* PickMonkeySpawnCell();
    using WalkEnd = void (GameStage::*)(IndianSpr*, Board*, Board*, int, int);
    void StartWalk(Board* from, Board* to, WalkEnd end);
    void FireSpecialsAfterPause();
    void EndBonusTime();

    std::array<Board*, kCellCount> m_cells{};
};
