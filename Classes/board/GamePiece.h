// The piece in a cell: its kind, its colour, its view and, while it falls, its path. The object is handed from cell to
// cell as the piece moves. One without a kind is an emptied piece, and its cell counts as holding none.
#pragma once

#include <vector>

#include "Classes/board/BoardTypes.h"
#include "Classes/board/pieces/PieceDef.h"
#include "engine/Engine.h"

class GameStage;
class PieceSpr;

struct stPathPoint {
    engine::Vec2 position;  // in the board layer
    Board* cell = nullptr;
    int index = 0;
};

// How a piece takes on a kind.
struct PieceSetup {
    bool portalLayer = false;  // its view starts in the portal layer
    bool fireCreate = false;   // run the kind's create event
    bool matchMotion = false;  // it was made by a match
};

struct PieceDestroyOptions {
    bool noScore = false;
    bool withPower = true;
    bool atLeastHalfSecond = false;
};

class GamePiece {
public:
    static constexpr int kNoSpawnKey = -1;
    static constexpr float s_fSwapTime = 0.1f;  // seconds for one move of a swap or merge
    static constexpr float s_fDropSpeedMultiply = 2.5f;

    GamePiece(Board* cell, PieceDef* kind, int color, PieceSetup setup);
    virtual ~GamePiece() = default;  // leaves the view alone
    GamePiece(const GamePiece&) = delete;
    GamePiece& operator=(const GamePiece&) = delete;

    Board* GetBoard() const { return m_pBoard; }
    int GetType() const { return m_pPieceDef ? m_pPieceDef->m_iType : PIECE_NONE; }

    void ResetGamePiece(PieceDef* kind, int color, PieceSetup setup);
    void ChangePiece(PieceSetup setup);  // rebuilds the view for the current kind and colour
    void ChangeByChangerPanel(Completion done);
    // Shrinks the view to nothing, runs `change`, and lets it grow back.
    void AnimateRecolor(Completion change);

    // Both empty the piece at once; `done` runs when its view has gone. Destroy answers the piece's score.
    int Destroy(PieceDestroyOptions options, Completion done = {});
    void Remove(float delay = 0.f, Completion done = {});
    static void RemovePieceSpr(PieceSpr* view);

    // ---- Falling

    void GeneratePathPoints(Board* from, bool includeFrom, bool direct);
    const stPathPoint* FindPathPoint(const Board* cell) const;
    void ClearPathPoints() { m_PathPoints.clear(); }
    void Drop(Completion done);
    bool IsStable() const { return m_iMoving == 0; }

    // ---- The kind's flags; the piece must have a kind

    bool IsPieceMatch() const { return m_pPieceDef->m_bMatch; }
    bool IsPieceSwitch() const { return m_pPieceDef->m_bSwitch; }
    bool IsPieceDrop() const { return m_pPieceDef->m_bDrop; }
    bool IsPieceBrust() const { return m_pPieceDef->m_bBrust; }
    bool IsPieceAroundBrust() const { return m_pPieceDef->m_bAroundBrust; }
    bool IsPieceHaveNextPiece() const { return m_pPieceDef->m_bHaveNextPiece; }
    bool IsPieceDropPass() const { return m_pPieceDef->m_bDropPass; }

    // ---- State that lives in the view; without one these do nothing and answer 0

    void SetTimeBombTime(int moves);
    int GetTimeBombTime() const;
    void SetNextColor(int color);
    int GetNextColor() const;
    void SetEatingCount(int count);
    int GetEatingCount() const;
    void CopyStateFrom(const GamePiece& other);  // all three, for the copy that comes out of a portal or onto a belt

    // ---- Hints and swaps. Of the two swapped pieces, the `last` one reports the end to the stage.

    void StartHint();
    void StartHintMove(const PT* partner);
    void StopHint();
    void AnimateSwap(bool last);
    void AnimateInvalidSwap(const PT* back, bool last);
    void AnimateMerge(Board* target);

    GameStage* m_pStage;
    Board* m_pBoard;
    PT* m_pPt;
    PieceDef* m_pPieceDef = nullptr;
    PieceSpr* m_pPieceSpr = nullptr;  // belongs to one of the stage's layers
    Board* m_pMergeBoard = nullptr;   // where a merged ghost aims
    bool m_bLastSegment = true;
    bool m_bPortalLayer = false;
    int m_iMoving = 0;
    int m_iColor = COLOR_NONE;
    int m_iPortalPassCount = 0;
    int m_iSpawnKey = kNoSpawnKey;    // the spawn queue it waits in
    int m_iPathIndex = kNeverFallen;  // the path point it heads for
    std::vector<stPathPoint> m_PathPoints;

private:
    static constexpr int kNeverFallen = -2;
    static constexpr int kFallNotBegun = -1;

    int PickChangerColor() const;
};
