// The match passes, which turn lines and squares into hits and special pieces, with their splash and combo; and the
// lamps.
#include <algorithm>
#include <span>

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/meta/services/CheckAchieve.h"

namespace {

constexpr int kMaxStartRecolorings = 10000;
constexpr int kScorePerCombo = 30;

// A colour frame is splashed only by a match of its own colour, or by one without colour.
bool TakesSplash(const Board* cell, int color) {
    const int panel = cell->GetPndType();
    // The frame panels have to stay in the order of the colours, because the matching frame is
    // found by adding the colour to PANEL_FRAME_RANDOM.
    return !IsColorFramePanel(panel) || color == COLOR_NONE || panel == PANEL_FRAME_RANDOM + color;
}

}  // namespace

// The most valuable shape first, so that it takes its cells before a lesser one can.
const std::array<int, 7> GameStage::s_PieceTypes = {PIECE_RAINBOW,    PIECE_CROSS,   PIECE_BOMB,  PIECE_VERTICAL,
                                                    PIECE_HORIZONTAL, PIECE_DOLPHIN, PIECE_NORMAL};

// Returns true only when it gives up with matches possibly left; false means that the board has
// none to replace. Every recolouring starts the search over, since the new colour may complete a
// match in a cell already passed.
bool GameStage::RemoveStartMatch() {
    for (int round = 0; round < kMaxStartRecolorings; ++round) {
        if (!FindMatchAndReplace()) return false;
    }
    return true;
}

bool GameStage::FindMatchAndReplace() {
    // any_of stops at the first cell that was recoloured, so a round changes one cell at most.
    return std::ranges::any_of(Cells(), [this](Board* cell) { return ReplaceMatch(cell); });
}

bool GameStage::ReplaceMatch(Board* cell) {
    // Cells with a fixed colour and kinds that keep theirs stay as they are, so a match has to be
    // broken up at one of its other cells.
    if (!cell->IsNowPieceMatch() || m_bFixedColor[Slot(cell->m_pt.x, cell->m_pt.y)]) return false;
    PieceDef* kind = cell->GetPiece()->m_pPieceDef;
    if (kind->m_bKeepColor || !IsInMatch(cell)) return false;
    cell->ResetPiece(kind, GetRandomColorIndex(cell->GetColorIndex()), {.zeroCounter = true});
    return true;
}

// Overwrites the two member lists that MatchCell also works with, so their contents do not outlive
// this call.
bool GameStage::IsInMatch(const Board* cell) {
    return cell->FindMatchesAround(m_listMatch1, kMinRun) || cell->FindMatchesDolphin(m_listMatch1, m_listMatch2);
}

// Does nothing while cells are unstable, so it has to be called again until the board rests. The
// kinds form the outer loop: the whole board is searched for one shape before the next is tried on
// any cell.
void GameStage::Match() {
    if (m_iUnstableCount > 0) return;
    bool matched = false;
    for (int kind : s_PieceTypes) {
        for (Board* cell : Cells()) {
            if (cell->GetNeedMatchCheck() && MatchCell(kind, cell)) matched = true;
        }
    }
    // Cleared only after the loop, because SplashHit passes the flag on for each match of this
    // pass.
    m_bFirstMatch = false;
    if (matched) {
        // Raised once per pass, however many matches it held, and after their scores were counted.
        // With m_iCombo at 1 each normal match of this pass adds 30, and each of the next pass 60.
        IncreaseCombo();
        WaitStable(0.f);
    } else {
        ChangeState(TURN_HIDDEN);
    }
}

// One pass's look at one flagged cell. The flag stays for the later passes; the normal pass is the last.
bool GameStage::MatchCell(int kind, Board* cell) {
    if (!cell->IsNowPieceMatch()) {
        cell->SetNeedMatchCheck(false);
        return false;
    }
    BoardList& first = m_listMatch1;
    BoardList& second = m_listMatch2;
    bool found;
    if (kind == PIECE_DOLPHIN) {
        found = cell->FindMatchesDolphin(first, second);
        // The second list only served the search. Left filled, its cells would be hit by
        // MatchCheck as part of the match.
        second.clear();
    } else {
        // Takes no lists: MatchCheck below works on what this leaves in the two members that first
        // and second refer to.
        found = IsPossibleMatch(cell, cell->GetColorIndex(), DIR_NONE);
    }
    const bool matched = found && MatchCheck(s_pPieceDef[kind], cell, first, second,
                                             cell->GetGoldItem() || IsGoldItem(first) || IsGoldItem(second));
    if (matched || kind == PIECE_NORMAL) cell->SetNeedMatchCheck(false);
    return matched;
}

bool GameStage::MatchCheck(PieceDef* kind, Board* cell, BoardList& first, BoardList& second, bool gold) {
    // Colour and kind are read before kind->Match, which may change the piece on the cell.
    const int color = cell->GetColorIndex();
    const bool makesSpecial = kind->m_iType != PIECE_NORMAL;
    const bool gathers = makesSpecial && IsShowEffectPiece(cell->GetPDType());
    int score = 0;
    if (!kind->Match(cell, first, second, score, gold)) return false;
    if (!makesSpecial) score += m_iCombo * kScorePerCombo;

    // The centre cell stands first so that subspan(1) can leave it out of the hits, while
    // SplashHit still sees the whole match.
    BoardList matched = {cell};
    matched.insert(matched.end(), first.begin(), first.end());
    matched.insert(matched.end(), second.begin(), second.end());
    for (Board* member : std::span(matched).subspan(1)) {
        // Without this a later cell of the same pass could start a second match from a member
        // already used.
        member->SetNeedMatchCheck(false);
        if (gold) member->CreateGoldItem(0.f);
        // A piece that survives the hit, as under a cage, is searched again, but not before the next MATCH.
        score += member->Hit({.noScore = true, .keepMin = gathers},
                             [member] { member->runAfter(0.f, [member] { member->SetNeedMatchCheck(true); }); });
    }
    IncreaseScoreStage(score, &cell->m_pt, color);
    SplashHit(matched);
    return true;
}

// Gathers first and hits afterwards, so that no hit changes the board while neighbours are still
// being chosen. A cell in the inner corner of an L touches two matched cells but is splashed once.
// A frame refused for one matched cell may still be taken for another.
void GameStage::SplashHit(const BoardList& matched) {
    BoardList splashed;
    for (Board* cell : matched) {
        for (eGM_DIR dir : kStraightDirs) {
            Board* next = cell->GetDirBoard(dir);
            if (!next || IsContainsList(matched, next) || IsContainsList(splashed, next)) continue;
            if (TakesSplash(next, cell->GetColorIndex())) splashed.push_back(next);
        }
    }
    for (Board* cell : splashed) cell->SplashHit(m_bFirstMatch);
}

void GameStage::IncreaseCombo() {
    // Runs before the increment, so the achievement gets the combo that this pass scored with.
    if (m_iCombo > GameManager::s_iAchCombo && !GameManager::s_pGM->m_bBonusStarted) {
        GameManager::s_iAchCombo = m_iCombo;
        DataMgr::s_pDataMgr->m_pCheckAchieve->SetAchieve(ACHIEVE_COMBO, m_iCombo);
    }
    ++m_iCombo;
}

bool GameStage::IsGoldItem(const BoardList& cells) const {
    return std::ranges::any_of(cells, &Board::GetGoldItem);
}

bool GameStage::IsShowEffectPiece(int kind) const {
    return kind == PIECE_NORMAL || kind == PIECE_MONKEY;
}

bool GameStage::IsContainsList(const BoardList& cells, const Board* cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

void GameStage::AddLampCount(Board* cell) {
    ++m_iLampCount;
    m_listLamp.push_back(cell);
}

void GameStage::LampDestroy() {
    // The loop walks the member list itself, so a lamp's destruction must not add lamps to it.
    for (Board* lamp : m_listLamp) lamp->LampDestroy();
    m_listLamp.clear();
    m_iLampCount = m_iLampOnCount = 0;
    WaitStable(0.f);
}
