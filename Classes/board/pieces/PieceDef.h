// What all pieces of one kind share: scores, rule flags, and how they match, burst, fire and merge. There is one
// immutable object per kind, in GameStage::s_pPieceDef; a piece changes kind by pointing at another.
#pragma once

#include "Classes/board/BoardTypes.h"

class GamePiece;
class GameStage;

// The timing and reach of a run of hits over a list of cells.
struct Sweep {
    float start = 0.f;  // seconds until the first cell
    float step = 0.f;   // seconds from cell to cell
    bool line = false;  // a spiral stops it, and its gold stops at the first cell that breaks the trail
    int skip = 0;       // leading cells that are not hit
    bool gold = false;  // it lays gold
};

class PieceDef {
public:
    static constexpr float kLineStart = 0.1f;  // seconds until a line hits its first cell
    static constexpr float kLineStep = 0.05f;  // seconds a line takes from cell to cell

    explicit PieceDef(int type);
    virtual ~PieceDef() = default;

    virtual bool IsCombinable(const PieceDef* /*other*/) const { return false; }
    // When the runs through the centre form this kind's shape: hits the centre (which may first trade places with a
    // cell of the runs), sets the score and answers true. The stage then hits the runs.
    virtual bool Match(Board*& centre, BoardList& rowRun, BoardList& columnRun, int& score, bool gold);
    // These two answer the seconds that the piece's destruction has to last.
    virtual float ShowEffectDestroy(GamePiece*) { return s_fEffectTime; }
    virtual float PerformPower(GamePiece*) { return 0.f; }
    virtual void OnPieceCreate(GamePiece*) {}
    virtual int OnPieceDestroy(GamePiece*, bool /*noScore*/) { return 0; }  // answers the score
    virtual void OnPieceDestroyed(Board*, int /*color*/) {}                 // the cell is empty now
    // The player moved `from` into `to`; `piece` is the one of this kind. Answers the seconds the stage has to wait.
    virtual float PerformCombinationPower(Board* /*from*/, Board* /*to*/, GamePiece* /*piece*/, GamePiece* /*other*/) {
        return 0.f;
    }
    // The cell's piece is about to be replaced without being destroyed: it counts as collected.
    virtual void CollectPiece(Board*) {}
    // A piece of this kind is overwritten and counts for no goal: only the stage's on-board count follows.
    virtual void ForgetPiece(GameStage*) {}

    void FireOnPieceCreate(GamePiece* piece) { OnPieceCreate(piece); }
    int FireOnPieceDestroy(GamePiece* piece, bool noScore) { return OnPieceDestroy(piece, noScore); }
    void FireOnPieceDestroyed(Board* cell, int color) { OnPieceDestroyed(cell, color); }

    // ---- Shared by the powers. The list is empty afterwards.

    static void DestroyBySequencial(BoardList& cells, bool gold);  // at a line piece's pace
    static void DestroyBySequencial(BoardList& cells, Sweep sweep);
    // A line from the cell (which may be null) to the board's edge.
    static void PerformLine(Board* cell, eGM_DIR dir, float start, bool includeSelf, int skip, bool gold);

    // ---- Shared by the matches

    static void ShowCreateEffect(Board* centre, const BoardList& cells, const BoardList& moreCells = {});
    static bool IsMergeEffect(const Board* cell);  // its piece has an effect of its own and is not gathered
    static Board* FindFrogBoard(Board* centre, const BoardList& first, const BoardList& second);
    // Move the centre off a frog or a mystery piece onto the first normal piece of the runs.
    static bool SwapFrogPiece(Board*& centre, BoardList& first, BoardList& second);
    static bool SwapMysteryPiece(Board*& centre, BoardList& first, BoardList& second);
    static bool SearchAndSwap(Board*& centre, BoardList& cells);

    static inline float s_fEffectTime = 0.25f;         // seconds a destruction effect lasts
    static constexpr float s_fEffectTimeClear = 0.1f;  // what the game manager sets it to in bonus time

    int m_iType;
    int m_iCreateScore;  // of a match that makes one
    int m_iDestroyScore;
    bool m_bMatch;
    bool m_bSwitch;
    bool m_bDrop;
    bool m_bBrust;        // a hit destroys it
    bool m_bAroundBrust;  // so does a match next to it
    bool m_bHaveNextPiece;
    bool m_bKeepColor;  // shuffles leave it alone
    bool m_bDropPass;   // pieces fall through its cell

protected:
    static constexpr size_t kShortestRun = 2;  // cells besides the centre in a line of three

    static bool CanHitAny(const Board* centre, const BoardList& first, const BoardList& second);
    static void FeedFrog(Board* centre, const BoardList& rowRun, const BoardList& columnRun);

    // The usual bodies of ShowEffectDestroy.
    static float ShowColorFlash(GamePiece* piece);
    static float ShowFragments(GamePiece* piece, int breakKind);
    static float ShowPuff(GamePiece* piece);

    static void ShowBolt(Board* origin, Board* target, float seconds);  // the target's piece twitches
};
