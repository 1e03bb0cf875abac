/*
 * Fills each kind's scores and flags from one constant table and holds the helpers that the kinds
 * share for matching, hitting cells in turn and showing effects. A match works on a centre and two
 * runs that leave the centre out; the swap helpers rewrite the caller's centre and an entry of a
 * run together, so no cell is lost or listed twice. A power gathers its cells in a list, which
 * DestroyBySequencial hits with growing delays and then empties. The effect helpers mostly answer
 * how long the destruction has to last.
 */
#include "Classes/board/pieces/PieceDef.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/FrogSpr.h"

namespace act = engine::act;

namespace {

// One bit for each rule flag of PieceDef; the constructor unpacks them into the bool members.
enum Rule : unsigned {
    kMatch = 1 << 0,
    kSwitch = 1 << 1,
    kDrop = 1 << 2,
    kBrust = 1 << 3,
    kAroundBrust = 1 << 4,
    kHaveNextPiece = 1 << 5,
    kKeepColor = 1 << 6,
    kDropPass = 1 << 7,

    kColorless = kSwitch | kDrop | kBrust | kKeepColor,
    kColored = kMatch | kSwitch | kDrop | kBrust,
    // Without kBrust a plain hit does not destroy a treasure.
    kTreasure = kSwitch | kDrop | kKeepColor,
};

struct Kind {
    int type;
    int createScore;
    int destroyScore;
    unsigned rules;
};

// Stands in for a type that has no row below: it neither matches, switches, drops nor bursts, but
// still scores 10 when destroyed.
constexpr Kind kUnlisted = {PIECE_NONE, 0, 10, kKeepColor};

// Rows are found by type, so their order is free; of two rows with the same type the first would
// win. The numbers are the create score and then the destroy score: a bomb earns 100 when a match
// makes it and 10 when it goes.
constexpr Kind kKinds[] = {
    {PIECE_RAINBOW_BOMB, 0, 20, kDrop | kBrust | kKeepColor},
    {PIECE_RAINBOW_CROSS, 0, 20, kDrop | kBrust | kKeepColor},
    {PIECE_NORMAL, 0, 10, kColored},
    {PIECE_HORIZONTAL, 60, 10, kColored},
    {PIECE_VERTICAL, 60, 10, kColored},
    {PIECE_BOMB, 100, 10, kColored},
    {PIECE_CROSS, 100, 10, kColored},
    {PIECE_RAINBOW, 100, 10, kColorless},
    {PIECE_TIME_BOMB, 0, 120, kColored | kKeepColor},
    {PIECE_SPIRAL, 0, 75, kColorless | kAroundBrust},
    {PIECE_MONKEY, 0, 10, kColored},
    {PIECE_MYSTERY, 0, 10, kColored | kHaveNextPiece},
    {PIECE_CHAMELEON, 0, 10, kColored},
    {PIECE_FROG, 0, 10, kMatch | kSwitch | kKeepColor},
    {PIECE_GHOST, 0, 0, kSwitch | kBrust | kKeepColor},
    {PIECE_COOKIE, 0, 75, kColorless | kAroundBrust},
    {PIECE_TREASURE_1, 0, 500, kTreasure},
    {PIECE_TREASURE_2, 0, 500, kTreasure},
    {PIECE_TREASURE_3, 0, 500, kTreasure},
    {PIECE_TREASURE_4, 0, 500, kTreasure},
    {PIECE_BOTTLE, 0, 300, kColored},
    {PIECE_DOLPHIN, 60, 50, kColored},
    {PIECE_KEY, 0, 30, kColored},
    {PIECE_AXE, 0, 10, kColored | kKeepColor},
    {PIECE_WOOD, 0, 10, kColored | kKeepColor},
    {PIECE_INDIAN, 0, 10, kKeepColor | kDropPass},
    {PIECE_GOAL, 0, 10, kKeepColor | kDropPass},
};

// The matched pieces swell, pause, and then gather on the cell where the special piece appears.
constexpr int kGatherDepth = 3;
constexpr float kGatherStartScale = 0.5f;
constexpr float kGatherSwellScale = 1.3f;
constexpr float kGatherSwellSeconds = 0.2f;
constexpr float kGatherPauseSeconds = 0.1f;
constexpr float kGatherMoveSeconds = 0.2f;
constexpr float kGatherShrinkSeconds = 0.1f;

// Draws a separate sprite on the effect layer, so the real piece can be hit or replaced meanwhile.
// Type and colour are read now, so this has to run before the cell changes.
void ShowGathering(const Board* cell, const Board* centre) {
    auto* picture = cell->GetStage()->m_pEffectLayer->add<engine::Sprite>(
        kGatherDepth, DataMgr::GetPieceFileName(cell->GetPDType(), cell->GetColorIndex()));
    picture->setPosition(cell->GetCenter());
    picture->setScale(kGatherStartScale);
    // The swell ends at 0.2 s and the pause at 0.3 s. Then the move and the shrink start together:
    // the size is back to 1 at 0.4 s, the picture arrives at 0.5 s and removes itself.
    picture->runAction(act::sequence(
        act::scaleTo(kGatherSwellSeconds, kGatherSwellScale), act::delay(kGatherPauseSeconds),
        act::parallel(act::moveTo(kGatherMoveSeconds, centre->GetCenter()), act::scaleTo(kGatherShrinkSeconds, 1.f)),
        act::removeSelf()));
}

// The second run is searched only if the first has no normal piece. On false nothing has moved,
// either because the centre is of another kind or because neither run offers a normal piece.
bool MoveCentreOff(int kind, Board*& centre, BoardList& first, BoardList& second) {
    return centre->GetPDType() == kind &&
           (PieceDef::SearchAndSwap(centre, first) || PieceDef::SearchAndSwap(centre, second));
}

}  // namespace

PieceDef::PieceDef(int type) : m_iType(type) {
    const Kind* found = std::ranges::find(kKinds, type, &Kind::type);
    const Kind& kind = found == std::end(kKinds) ? kUnlisted : *found;
    m_iCreateScore = kind.createScore;
    m_iDestroyScore = kind.destroyScore;
    m_bMatch = kind.rules & kMatch;
    m_bSwitch = kind.rules & kSwitch;
    m_bDrop = kind.rules & kDrop;
    m_bBrust = kind.rules & kBrust;
    m_bAroundBrust = kind.rules & kAroundBrust;
    m_bHaveNextPiece = kind.rules & kHaveNextPiece;
    m_bKeepColor = kind.rules & kKeepColor;
    m_bDropPass = kind.rules & kDropPass;
}

// The default for kinds that no match creates. The score is zeroed so that the caller does not
// read a stale value.
bool PieceDef::Match(Board*&, BoardList&, BoardList&, int& score, bool) {
    score = 0;
    return false;
}

void PieceDef::DestroyBySequencial(BoardList& cells, bool gold) {
    DestroyBySequencial(cells, {.start = kLineStart, .step = kLineStep, .line = true, .gold = gold});
}

// The sweep is taken by value because the loop switches its gold off along the way; the caller's
// copy stays intact for its next line.
void PieceDef::DestroyBySequencial(BoardList& cells, Sweep sweep) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        Board* cell = cells[i];
        // Skipped cells use up time too: with a start of 0.1, a step of 0.05 and a skip of 2, the
        // first hit lands on the third cell at 0.2 s.
        const float delay = sweep.start + sweep.step * static_cast<float>(i);
        const bool hit = i >= sweep.skip;
        // Read ahead of the hit, so that the answer does not depend on what the hit does to the
        // cell. The spiral itself is still hit before the line stops.
        const bool lastOne = sweep.line && cell->GetPDType() == PIECE_SPIRAL;
        // A line asks even its skipped cells whether the gold goes on, and one refusal ends it for
        // the rest. Outside a line the cells do not affect one another, and those that are hit get
        // gold.
        if (sweep.gold && sweep.line) {
            sweep.gold = cell->GoldItemContinue(delay);
        } else if (sweep.gold && hit) {
            cell->CreateGoldItem(delay);
        }
        if (hit) cell->Hit({.delay = delay});
        if (lastOne) break;
    }
    cells.clear();
}

// The skip counts from the head of the list, so with includeSelf a skip of 1 spares the starting
// cell itself. That cell goes in first because the cells of the direction are added behind it.
void PieceDef::PerformLine(Board* cell, eGM_DIR dir, float start, bool includeSelf, int skip, bool gold) {
    if (!cell) return;
    BoardList cells;
    cells.reserve(kBoardSize);
    if (includeSelf) cells.push_back(cell);
    cell->GetBoardsInDirection(cells, dir);
    DestroyBySequencial(cells, {.start = start, .step = kLineStep, .line = true, .skip = skip, .gold = gold});
}

// The centre's picture is drawn without the IsMergeEffect test that the cells of the runs have to
// pass.
void PieceDef::ShowCreateEffect(Board* centre, const BoardList& cells, const BoardList& moreCells) {
    ShowGathering(centre, centre);
    for (const BoardList* run : {&cells, &moreCells}) {
        for (const Board* cell : *run) {
            if (!IsMergeEffect(cell)) ShowGathering(cell, centre);
        }
    }
}

// The range test leans on the order of the PIECE_ constants: a kind numbered between
// PIECE_HORIZONTAL and PIECE_RAINBOW counts as having its own effect. A locked or caged cell is
// left out whatever its piece is.
bool PieceDef::IsMergeEffect(const Board* cell) {
    const int piece = cell->GetPDType();
    const int panel = cell->GetPndType();
    return (piece >= PIECE_HORIZONTAL && piece <= PIECE_RAINBOW) || piece == PIECE_DOLPHIN || panel == PANEL_LOCKED ||
           panel == PANEL_CAGE;
}

// The centre takes precedence, then the first run, then the second; null means that no frog takes
// part.
Board* PieceDef::FindFrogBoard(Board* centre, const BoardList& first, const BoardList& second) {
    if (centre->GetPDType() == PIECE_FROG) return centre;
    for (const BoardList* run : {&first, &second}) {
        const auto frog = std::ranges::find(*run, PIECE_FROG, &Board::GetPDType);
        if (frog != run->end()) return *frog;
    }
    return nullptr;
}

bool PieceDef::SwapFrogPiece(Board*& centre, BoardList& first, BoardList& second) {
    return MoveCentreOff(PIECE_FROG, centre, first, second);
}

bool PieceDef::SwapMysteryPiece(Board*& centre, BoardList& first, BoardList& second) {
    return MoveCentreOff(PIECE_MYSTERY, centre, first, second);
}

// Exchanges the pointers and not the pieces on the board: the old centre takes the normal cell's
// place in the run, so it is still hit along with the run.
bool PieceDef::SearchAndSwap(Board*& centre, BoardList& cells) {
    const auto normal = std::ranges::find(cells, PIECE_NORMAL, &Board::GetPDType);
    if (normal == cells.end()) return false;
    std::swap(centre, *normal);
    return true;
}

// A run that no hit can change, such as three frogs, would match again and again: it is no match.
bool PieceDef::CanHitAny(const Board* centre, const BoardList& first, const BoardList& second) {
    // One of three things is enough: a piece that bursts, a panel that breaks or some shade left
    // on the cell.
    const auto canHit = [](const Board* cell) {
        return cell->IsNowPieceBrust() || cell->GetPanel()->PanelBrust() || cell->GetShade() > 0;
    };
    return canHit(centre) || std::ranges::any_of(first, canHit) || std::ranges::any_of(second, canHit);
}

// The runs leave out one cell, so a plain line of three feeds the frog 2 whether it sits in the
// centre or in a run. The cast requires that a frog's sprite is a FrogSpr.
void PieceDef::FeedFrog(Board* centre, const BoardList& rowRun, const BoardList& columnRun) {
    const Board* cell = FindFrogBoard(centre, rowRun, columnRun);
    if (!cell) return;
    auto* frog = static_cast<FrogSpr*>(cell->GetPiece()->m_pPieceSpr);
    frog->AddEatingCount(static_cast<int>(rowRun.size()), true);
    frog->AddEatingCount(static_cast<int>(columnRun.size()), true);
    frog->StartEatingAni();
}

// The time is read at each call, so a change of s_fEffectTime applies from the next destruction
// on.
float PieceDef::ShowColorFlash(GamePiece* piece) {
    piece->m_pStage->ShowEffectColorDestroy(piece->m_pPt, piece->m_iColor);
    return s_fEffectTime;
}

float PieceDef::ShowFragments(GamePiece* piece, int breakKind) {
    piece->m_pStage->ShowBreakEffect(piece->m_pPt, breakKind);
    return s_fEffectTime;
}

float PieceDef::ShowPuff(GamePiece* piece) {
    constexpr float kPuffScale = 0.6f;
    piece->m_pStage->ShowSmoke(piece->m_pPt, kPuffScale);
    return s_fEffectTime;
}

// The target must hold a piece. The random delay, scaled by 0.2 s, keeps the pieces struck by one
// power from twitching in step.
void PieceDef::ShowBolt(Board* origin, Board* target, float seconds) {
    constexpr float kMaxTwitchDelay = 0.2f;
    GameStage* stage = origin->GetStage();
    stage->ShowLightening(&origin->m_pt, &target->m_pt, seconds);
    target->GetPiece()->m_pPieceSpr->DelayElectMotion(stage->GetRand_0_1() * kMaxTwitchDelay);
}
