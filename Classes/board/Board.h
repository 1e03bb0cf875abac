// One cell of a stage's grid. It owns the cell's panel and piece, carries the marks of the obstacle rules, and is the
// way by which every rule reaches them.
//
// The cell protocol tells the turn machine when the board has settled: whatever will change a cell later raises its
// unstable count when it starts and lowers it when it ends; a landing or a broken panel asks for a match check, and an
// emptied slot for a drop check. The stage counts the cells in each of these three conditions.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Classes/board/BoardPanel.h"
#include "Classes/board/BoardTypes.h"
#include "Classes/board/GamePiece.h"
#include "engine/Engine.h"

class GameStage;

// How a cell is hit: `Hit()`, `Hit({.delay = 1.f})`, `Hit({.noScore = true, .keepMin = true}, done)`.
struct HitOptions {
    bool noScore = false;  // what is destroyed adds nothing to the score
    bool power = true;     // a destroyed special piece fires
    float delay = 0.f;     // seconds; the cell is unstable meanwhile
    bool splash = false;   // from a match next to the cell: reaches only what reacts to that, never the shade
    bool keepMin = false;  // a destroyed piece takes at least half a second to go
};

struct RemoveOptions {
    bool fireEvent = false;  // run the kind's destroy event (goals, counters); its score is dropped
    float delay = 0.f;       // seconds until the picture goes
};

struct ResetOptions {
    bool zeroCounter = false;  // zero the unstable count; otherwise release the one count that the caller raised
    bool fireCreate = false;   // run the new kind's create event
    bool matchMotion = false;  // the piece was made by a match
};

class Board : public engine::Node {
public:
    // GetWoodDestoytPanelStrength's answer for a lockbox, which wood cannot break.
    static constexpr int kWoodBlocked = -100;

    Board(GameStage* stage, int x, int y, int index);
    ~Board() override;

    GameStage* GetStage() const { return m_pStage; }
    BoardPanel* GetPanel() const { return m_pPanel.get(); }
    GamePiece* GetPiece() const { return m_pPiece.get(); }  // may be an emptied object: see IsPieceExist
    engine::Vec2 GetCenter() const;                         // in the board layer

    // ---- Panel and piece (Board.cpp)

    void ResetPanel(PanelDef* kind, int strength, std::optional<PANEL_INFO> info = {});
    void ResetPiece(PieceDef* kind, int color, ResetOptions options);
    // Puts another piece object (or none) here. The old one is returned, or with deleteOld goes with its picture.
    std::unique_ptr<GamePiece> ChangeGamePiece(std::unique_ptr<GamePiece> piece, bool deleteOld);
    std::unique_ptr<GamePiece> TakePiece() { return std::move(m_pPiece); }
    void ExchangePieces(Board* other);  // in the model only; the pictures stay where they are

    int GetPndType() const { return m_pPanel->m_pPanelDef->m_iType; }
    int GetPDType() const { return IsPieceExist() ? m_pPiece->m_pPieceDef->m_iType : PIECE_NONE; }
    int GetColorIndex() const { return m_pPiece ? m_pPiece->m_iColor : COLOR_NONE; }

    // ---- The cell protocol

    void SetBoardState(int state);
    void UnstableCount(int delta);
    void SetNeedMatchCheck(bool need);
    void SetNeedDropCheck(bool need);
    void ResetRainbowBombPiece();  // ends a rainbow conversion that left the piece as it was
    bool IsStable() const { return m_iBoardState == BOARD_STABLE; }
    int GetBoardState() const { return m_iBoardState; }
    bool GetNeedMatchCheck() const { return m_bNeedMatchCheck; }
    bool GetNeedDropCheck() const { return m_bNeedDropCheck; }

    // ---- Neighbours and areas. Lists are appended to, row by row from the bottom, never with this cell.

    Board* GetDirBoard(eGM_DIR dir) const;
    void GetBoardsInDirection(BoardList& cells, eGM_DIR dir, int max = 0) const;  // max > 0 limits the list's size
    void GetBoardsFromArea(BoardList& cells, int inner, int outer) const;
    void GetBoardsFromDistance(BoardList& cells, int distance) const;
    void GetRhombusBoardsFromDistance(BoardList& cells, int distance, bool exact) const;

    // ---- Rule queries

    bool IsPieceExist() const { return m_pPiece && m_pPiece->m_pPieceDef; }
    bool IsPieceMatch() const { return IsPieceExist() && m_pPiece->IsPieceMatch(); }
    bool IsPieceSwitch() const { return IsPieceExist() && m_pPiece->IsPieceSwitch(); }
    bool IsPieceDrop() const { return IsPieceExist() && m_pPiece->IsPieceDrop(); }
    bool IsPieceBrust() const { return IsPieceExist() && m_pPiece->IsPieceBrust(); }
    bool IsPieceAroundBrust() const { return IsPieceExist() && m_pPiece->IsPieceAroundBrust(); }
    bool IsPieceHaveNextPiece() const { return IsPieceExist() && m_pPiece->IsPieceHaveNextPiece(); }
    bool IsPieceDropPass() const { return IsPieceExist() && m_pPiece->IsPieceDropPass(); }

    bool IsPanelPieceExist() const { return m_pPanel->PieceExist(); }
    bool IsPanelPieceMatch() const { return m_pPanel->PieceMatch(); }
    bool IsPanelPieceSwitch() const { return m_pPanel->PieceSwitch(); }
    bool IsPanelPieceBrust() const { return m_pPanel->PieceBrust(); }
    bool IsPanelAroundBrust() const { return m_pPanel->AroundBrust(); }
    bool IsPanelPieceDrop() const { return m_pPanel->PieceDrop(); }
    bool IsPanelDropPass() const { return m_pPanel->DropPass(); }
    bool IsPanelFixed() const { return !m_pPanel->PieceExist() && !m_pPanel->PanelDestroy(); }

    bool IsNowPieceMatch() const { return IsPieceMatch() && IsPanelPieceMatch(); }
    bool IsNowPieceSwitch() const { return IsPieceSwitch() && IsPanelPieceSwitch(); }
    bool IsNowPieceBrust() const { return IsPieceBrust() && IsPanelPieceBrust(); }
    bool IsNowPieceDrop() const;
    bool IsCondPieceDrop() const;
    bool IsNowPieceEmpty() const { return !IsPieceExist() && !IsPanelCage() && IsPanelPieceExist(); }  // an empty slot
    bool IsCombinable(const Board* other) const;

    bool IsPndTypeLocked() const { return IsPanelCage() || GetPndType() == PANEL_LOCKED; }
    bool IsPanelCage() const;  // frost, cage or lockbox: the piece under it stays in place
    bool IsPanelGateIn_A_D() const;
    bool IsPanelGateOut_A_D() const;

    // ---- Hits (BoardHit.cpp)
    // Each answers the score of what it destroyed, whether or not that was added; 0 for a delayed hit.

    // `done` runs when the hit is resolved, and then takes over the decision about the cell's drop check.
    int Hit(HitOptions options = {}, Completion done = {});
    int SplashHit(bool noScore);
    // What a hit lands on: the piece, else the panel, else a shade layer. Takes no delay and leaves the protocol alone.
    int Destroy(HitOptions options, Completion done);
    void LampDestroy();
    void HitLockbox();
    void RemovePiece(RemoveOptions options = {});
    void EndPerformCombinationPower(int score, int color);

    // ---- Match searches (BoardMatch.cpp). They only collect cells, and never this one.

    bool IsMatchingColor(int color) const;  // a stable piece of that colour that may match now
    void FindMatches_Dir_Recursive(int color, BoardList& cells, eGM_DIR dir) const;
    bool FindMatchesHorizontal(BoardList& cells, int color, eGM_DIR excluded, int minimum) const;
    bool FindMatchesVertical(BoardList& cells, int color, eGM_DIR excluded, int minimum) const;
    bool FindMatchesAround(BoardList& cells, int minimum) const;
    bool FindMatchesDolphin(BoardList& match, BoardList& square) const;
    bool CheckDolphin_UpRightDown(BoardList& cells, int color) const;
    bool GetDolphinBoard(BoardList& cells, int color, eGM_DIR from) const;
    bool CheckDolphinBoard(BoardList& cells, int color, eGM_DIR a1, eGM_DIR b1, eGM_DIR a2, eGM_DIR b2,
                           eGM_DIR opposite) const;
    Board* FindMatches_Dir(int color, eGM_DIR dir) const;
    Board* GetDolphinColor(eGM_DIR dir, int color) const { return FindMatches_Dir(color, dir); }

    // ---- Drop links and portals (BoardLinks.cpp). "Top" is upstream, wherever the gravity points.

    void ClearDropBoard();
    void SetTopDropBoard(Board* top);
    void SetBottomDropBoard(Board* bottom);
    void SetPortalOtherBoard(Board* partner) { m_pPortalOtherBoard = partner; }
    Board* GetPortalOtherBoard() const { return m_pPortalOtherBoard; }
    void SetPortal(int type, int partnerIndex);
    Board* GetTopDropBoard() const;     // along the links, skipping the cells that pieces fall through
    Board* GetBottomDropBoard() const;  // likewise
    Board* GetTopBoard() const;         // by gravity; a portal exit draws from its entry
    Board* GetStealTopBoard() const;    // likewise, across holes
    Board* GetTopDropBoardIgnorePortal() const;
    Board* GetTopLeftDropBoard() const;
    Board* GetTopRightDropBoard() const;
    bool IsMoveDropableForDirection() const;
    int GetSpawnIndex() const;

    // ---- Drops (BoardDrop.cpp)

    void Drop();  // one step for the chain that ends here: fills its lowest gap and moves up what follows
    GamePiece* CreateDropPiece(Board* from, int kind, int color, bool portalLayer, bool spawn);
    void PieceDropAnim();
    void ChangeDropPiece(Board* source);
    void PortalDropOutPieceCreate(Board* entry);
    void PortalDropInPieceDestroy(Board* entry);
    static bool DropSidePieceTop(Board* anyCell);
    bool PieceDropSideAnim();
    Board* GetSideDropBoard(Board* cell);
    bool CheckLastDrop() const;
    bool CheckBottomDropToBoard(int count) const;

    // ---- Marks (BoardMarks.cpp)

    void SetShade(int layers, bool effect);
    void UpdateShaded();
    int GetShade() const { return m_iShade; }
    int BreakShade();  // takes one layer off, if there is one, and answers the points that this earns
    void SetTreasureGoal(bool isExit);

    void SetHidden(std::optional<HiddenInfo> info);
    void DeleteHidden();

    void SetRoadInfo(std::optional<PANEL_INFO> info);
    void OnRoad();
    void OffRoadAction();
    Board* GetGateInPanelA();
    void OpenGate();

    bool GetGoldItem() const { return m_bGoldItem; }
    void SetGoldItem();
    void CreateGoldItem(float delay);
    void StartCreateGoldItem();
    bool IsGoldItemPossible() const;
    bool GoldItemContinue(float delay);  // lays gold if it can; false where a trail of gold ends
    bool IsGoldItemNeverMission() const;
    void SetVirtualGoldItemForDolphin(bool gold) { m_bVirtualGoldItem = gold; }
    bool GetVirtualGoldItemForDolphin() const { return m_bVirtualGoldItem; }
    void SetDolphinTarget(bool target) { m_bDolphinTarget = target; }
    bool IsDolphinTarget() const { return m_bDolphinTarget; }

    void CreateSkull(PanelDef* kind, int strength);  // chocolate grows here
    int GetWoodDestoytPanelStrength();
    void AddWoodCount(int count) { m_iWoodCount += count; }

    bool IsUseItem(int booster) const;
    bool IsUseHammerOrCrossbombItem() const;
    bool IsUseLighteningItem() const;
    std::string_view PieceSpecialString() const;

    static BoardList s_BottomList;  // the cells that the running drop step has looked at, lowest first
    static bool s_bRryRightFirst;   // the diagonal that the next side drop tries first

    // The sprites belong to the stage's layers.
    GameStage* m_pStage;
    std::unique_ptr<BoardPanel> m_pPanel;
    std::unique_ptr<GamePiece> m_pPiece;
    int m_iIndex;  // y * 9 + x
    PT m_pt;
    Board* m_pTopDropBoard = nullptr;
    Board* m_pBottomDropBoard = nullptr;
    Board* m_pPortalOtherBoard = nullptr;
    int m_iGravity = GRAVITY_FROM_ABOVE;
    int m_iPortalType = PORTAL_NONE;
    engine::Sprite* m_pPortalSpr = nullptr;
    engine::Sprite* m_pPortalLightSpr = nullptr;
    engine::Sprite* m_pShadeSpr = nullptr;
    bool m_bTreasureGoal = false;
    engine::Sprite* m_pTreasureGoalSpr = nullptr;
    std::optional<HiddenInfo> m_pHiddenInfo;
    engine::Sprite* m_pHiddenSpr = nullptr;
    BoardList m_listHidden;  // the other cells that the hidden object covers
    std::optional<PANEL_INFO> m_pRoadInfo;
    engine::Sprite* m_pRoadSpr = nullptr;
    bool m_bRoadOn = false;
    bool m_bRoadWalked = false;
    int m_iRoadShape = 0;
    int m_iSideDropCount = 0;  // in this drop phase
    bool m_bDropping = false;  // a piece is falling into the cell
    bool m_bGoldItem = false;
    bool m_bVirtualGoldItem = false;
    bool m_bDolphinTarget = false;
    bool m_bNeedMatchCheck = false;
    bool m_bNeedDropCheck = false;
    int m_iBoardState = BOARD_STABLE;
    int m_iUnstableCount = 0;
    int m_iShade = 0;
    int m_iWoodCount = 0;  // woods flying here

private:
    void PutPiece(PieceDef* kind, int color, PieceSetup setup);
    Board* GetOffsetBoard(PT offset) const;
    bool IsPassCell() const { return IsPieceDropPass() || IsPanelDropPass(); }
    bool IsHeldByPortal() const;
    bool FindMatchesLine(BoardList& cells, int color, eGM_DIR first, eGM_DIR second, eGM_DIR excluded,
                         int minimum) const;

    int DestroyPiece(HitOptions options, Completion done);
    int DestroyPanel(HitOptions options, Completion done);
    void CheckDropIfEmpty();
    void EndPanelHit(bool broke);

    Board* StepUpChain();
    Board* DropStep();
    Board* FillFromChain();
    Board* FillFrom(Board* source, Board* below);
    void FillFromCreator(Board* creator, Board* below);
    void FillFromChainTop(Board* top);
    void SpawnFrom(Board* top, int kind);
    void PassPortal(Board* entry);
    void EndFall();
    Board* GetNextFallBoard() const;

    void MakeHiddenlist();
    void MakeHiddenlist1_2();
    void MakeHiddenlist2_2();
    void MakeHiddenlist2_3();
    void CoverHiddenCells(int width, int height);
};
