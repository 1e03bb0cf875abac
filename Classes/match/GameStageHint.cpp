// Finding a possible move, suggesting it to an idle player, and shuffling when there is none.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

namespace act = engine::act;

namespace {

// Counted from HintOffer, and started afresh after StopHint.
constexpr float kHintDelay = 5.f;
constexpr int kMaxShufflesPerMove = 5;
constexpr int kMaxShufflePasses = 100;
// Ten flickers of 0.05 seconds each make half a second before the real shuffle.
constexpr int kShuffleFlickers = 10;
constexpr float kFlickerSeconds = 0.05f;

// Every pair of neighbours is met once by looking this way from each cell.
constexpr eGM_DIR kForwardDirs[] = {DIR_RIGHT, DIR_UP};

constexpr eGM_DIR Opposite(eGM_DIR dir) {
    // Indexed by the direction's value, so it relies on the enum beginning with none, up, down,
    // left, right. A diagonal has no entry and must not be passed in.
    constexpr eGM_DIR kOpposites[] = {DIR_NONE, DIR_DOWN, DIR_UP, DIR_RIGHT, DIR_LEFT};
    return kOpposites[dir];
}

Board* SwitchableNeighbour(const Board* cell, eGM_DIR dir) {
    Board* next = cell->GetDirBoard(dir);
    return next && next->IsNowPieceSwitch() ? next : nullptr;
}

bool MayRecolor(const Board* cell) {
    // A piece whose definition keeps its colour is left alone by the flicker and by the real
    // shuffle.
    return cell->IsPieceExist() && !cell->GetPiece()->m_pPieceDef->m_bKeepColor;
}

void Recolor(Board* cell, int color) {
    cell->ResetPiece(cell->GetPiece()->m_pPieceDef, color, {.zeroCounter = true});
}

}  // namespace

void GameStage::DetectSwap() {
    // CheckSuffle answers true when no move is left, so true leads to the shuffle.
    ChangeState(CheckSuffle() ? TURN_SHUFFLE : TURN_IDLE);
}

bool GameStage::CheckSuffle() {
    // Stops at the first cell that offers a move. A stage without cells would count as having
    // none.
    return std::ranges::none_of(Cells(), [this](Board* cell) { return GetCanSwapping(cell); });
}

// Lines in all four directions come before squares in any, so the scratch lists hold the search that answered.
bool GameStage::GetCanSwapping(Board* cell) {
    if (!cell->IsNowPieceSwitch()) return false;
    const int color = cell->GetColorIndex();
    const auto makesLine = [&](eGM_DIR dir) {
        Board* next = SwitchableNeighbour(cell, dir);
        // The neighbour is searched as if it already had this cell's colour. The opposite
        // direction names the side the piece came from; otherwise the piece, which still lies
        // there, could be counted into its own line.
        return next && IsPossibleMatch(next, color, Opposite(dir));
    };
    const auto makesSquare = [&](eGM_DIR dir) {
        Board* next = SwitchableNeighbour(cell, dir);
        return next && IsPossibleDolphinMatch(next, color, Opposite(dir));
    };
    const auto merges = [&](eGM_DIR dir) { return IsPossibleCombine(cell, cell->GetDirBoard(dir)); };
    // A merge does not need a piece that matches by colour, so it stands outside that test. It
    // concerns both pieces alike, so two directions cover each pair, whereas a line depends on
    // which piece moves and needs all four.
    return (cell->IsNowPieceMatch() &&
            (std::ranges::any_of(kStraightDirs, makesLine) || std::ranges::any_of(kStraightDirs, makesSquare))) ||
           std::ranges::any_of(kForwardDirs, merges);
}

bool GameStage::IsPossibleMatch(Board* cell, int color, eGM_DIR from) {
    m_listMatch1.clear();
    m_listMatch2.clear();
    if (!cell) return false;
    // Both searches run before the results are joined, so a hit in the row does not leave the
    // column's list empty.
    const bool row = cell->FindMatchesHorizontal(m_listMatch1, color, from, kMinRun);
    const bool column = cell->FindMatchesVertical(m_listMatch2, color, from, kMinRun);
    return row || column;
}

bool GameStage::IsPossibleDolphinMatch(Board* cell, int color, eGM_DIR from) {
    return cell && GetPossibleDolphinMatch(m_listMatch1, m_listMatch2, cell, color, from);
}

bool GameStage::GetPossibleMatch(BoardList& cells, BoardList& scratch, Board* target, int color, eGM_DIR from) {
    cells.clear();
    scratch.clear();
    if (!target) return false;
    target->FindMatchesHorizontal(cells, color, from, kMinRun);
    target->FindMatchesVertical(scratch, color, from, kMinRun);
    cells.insert(cells.end(), scratch.begin(), scratch.end());
    scratch.clear();
    // Unlike IsPossibleMatch, this judges by the joined list, so the finders must add nothing when
    // a run is too short.
    return !cells.empty();
}

bool GameStage::GetPossibleDolphinMatch(BoardList& cells, BoardList& scratch, Board* target, int color, eGM_DIR from) {
    constexpr size_t kMaxBeside = 3;  // cells in the target's row and column together; more make a line's special
    cells.clear();
    scratch.clear();
    // One equal cell beside the target in its row and one in its column are enough here. Two in
    // the row and one in the column make 3 and pass; two and two make 4 and are refused.
    if (target && target->FindMatchesHorizontal(cells, color, from, 1) &&
        target->FindMatchesVertical(scratch, color, from, 1) && cells.size() + scratch.size() <= kMaxBeside) {
        cells.insert(cells.end(), scratch.begin(), scratch.end());
        scratch.clear();
        if (target->GetDolphinBoard(scratch, color, from)) {
            for (Board* corner : scratch) {
                // The square's cells can include some that the row or column already gave, and the
                // list must not hold a cell twice.
                if (!IsContainsList(cells, corner)) cells.push_back(corner);
            }
            return true;
        }
    }
    // A failed attempt may have left cells of the row or column behind, so both lists are emptied
    // before returning false.
    cells.clear();
    scratch.clear();
    return false;
}

void GameStage::GetHintBoard() {
    // A null mover is the sign for no hint, so the old suggestion has to go before the search.
    m_HintBoard.mover = m_HintBoard.target = nullptr;
    m_HintBoard.matched.clear();
    for (Board* cell : Cells()) {
        if (cell->IsNowPieceSwitch() && FindHint(cell)) return;
    }
}

// The best swap of a cell with its right or upper neighbour: a merge, else a square, else a line.
bool GameStage::FindHint(Board* cell) {
    for (eGM_DIR dir : kForwardDirs) {
        // A merge leaves the matched list empty; the two pieces themselves are the whole hint.
        if (!IsPossibleCombine(cell, cell->GetDirBoard(dir))) continue;
        m_HintBoard.mover = cell;
        m_HintBoard.target = cell->GetDirBoard(dir);
        return true;
    }
    // Both functions share one signature so that they can take turns here. The square search goes
    // through both neighbours before the line search begins.
    for (const auto search : {&GameStage::GetPossibleDolphinMatch, &GameStage::GetPossibleMatch}) {
        const auto suggest = [&](Board* mover, Board* target, eGM_DIR from) {
            if (!mover->IsNowPieceMatch()) return false;
            if (!(this->*search)(m_listMatch1, m_listMatch2, target, mover->GetColorIndex(), from)) return false;
            m_HintBoard.mover = mover;
            m_HintBoard.target = target;
            // Copied, because the next search of any kind overwrites the scratch list.
            m_HintBoard.matched = m_listMatch1;
            return true;
        };
        for (eGM_DIR dir : kForwardDirs) {
            Board* next = SwitchableNeighbour(cell, dir);
            // The same swap is tried for both pieces. If the neighbour lies to the right, this
            // cell arrives there from the left, and the neighbour arrives here from the right.
            if (next && (suggest(cell, next, Opposite(dir)) || suggest(next, cell, dir))) return true;
        }
    }
    return false;
}

void GameStage::HintOffer() {
    // Runs at each call, even when a hint is already waiting.
    if (m_iPortalCount > 0) {
        for (Board* cell : Cells()) {
            if (GamePiece* piece = cell->GetPiece()) piece->m_iPortalPassCount = 0;
        }
    }
    // Without this, repeated calls would start another timer and search again.
    if (m_bHintOffered) return;
    GetHintBoard();
    m_fDropLineTime = kDropLineInterval;
    FireOnBoardStable();
    m_iCombo = 1;
    // The flag stays false here, so the next call looks for a move again.
    if (!m_HintBoard.mover) return;
    runAfter(
        kHintDelay, [this] { StartHint(); }, ACTION_TAG_HINT);
    m_bHintOffered = true;
}

void GameStage::StartHint() {
    for (Board* cell : m_HintBoard.matched) {
        if (cell->IsPieceExist()) cell->GetPiece()->StartHint();
    }
    Board* mover = m_HintBoard.mover;
    Board* target = m_HintBoard.target;
    // The pieces may have changed during the delay, so both are tested again. The target needs no
    // null test because FindHint sets it together with the mover.
    if (!mover || !mover->IsPieceExist() || !target->IsPieceExist()) return;
    mover->GetPiece()->StartHintMove(&target->m_pt);
    target->GetPiece()->StartHintMove(&mover->m_pt);
}

void GameStage::StopHint() {
    const auto stop = [](Board* cell) {
        if (cell && cell->IsPieceExist()) cell->GetPiece()->StopHint();
    };
    // The tag cancels a hint that has not appeared yet; the calls below end one that is already
    // showing.
    stopAllActionsByTag(ACTION_TAG_HINT);
    std::ranges::for_each(m_HintBoard.matched, stop);
    stop(m_HintBoard.mover);
    stop(m_HintBoard.target);
    m_bHintOffered = false;
}

void GameStage::StartShuffle() {
    StopHint();
    KxSound::sPlay(SOUND_SHUFFLE);
    m_iShuffleFlickerCount = 0;
    runAction(act::repeat(act::sequence(act::call([this] { StartShuffleEffect(); }), act::delay(kFlickerSeconds)),
                          kShuffleFlickers + 1),
              ACTION_TAG_SHUFFLE);
}

// The flicker's colours are only shown; the step after the last flicker is the real shuffle.
void GameStage::StartShuffleEffect() {
    if (m_iShuffleFlickerCount == kShuffleFlickers) {
        Shuffle();
        return;
    }
    ++m_iShuffleFlickerCount;
    for (Board* cell : Cells()) {
        // Uses the wider IsNowPieceMatch test and GetAnyColorIndex, whereas the real shuffle skips
        // lock boxes and draws with GetColorIndex.
        if (cell->IsNowPieceMatch() && MayRecolor(cell)) Recolor(cell, GetAnyColorIndex());
    }
}

void GameStage::Shuffle() {
    // The count is compared before it is raised, so values 0 to 4 allow five shuffles and the
    // sixth fails without recolouring anything.
    if (m_iShuffleCount++ >= kMaxShufflesPerMove || !RecolorUntilMovePossible()) {
        Fail(FAIL_NO_POSSIBLE_MOVE);
        return;
    }
    GameManager::s_pGM->SetPlayState(PLAY_PLAYING);
    // The new colours may already form lines, which the recolouring does not check, so the turn
    // goes on with matching and not with waiting for the player.
    ChangeState(TURN_MATCH);
}

// The last pass counts as a failure whatever it gives.
bool GameStage::RecolorUntilMovePossible() {
    for (int pass = 1;; ++pass) {
        for (Board* cell : Cells()) {
            if (MayRecolor(cell) && cell->GetPndType() != PANEL_LOCKBOX) Recolor(cell, GetColorIndex());
        }
        if (pass == kMaxShufflePasses) return false;
        // True here means that still no move exists, and all colours are drawn once more.
        if (!CheckSuffle()) return true;
    }
}
