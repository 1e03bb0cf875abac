/*
 * Turns the live stage into a plain copy that the bot can change without touching the game. Each
 * board cell becomes a SeenCell, then hidden objects that partly show are marked over all the
 * cells they cover, and the goals are copied along. Piece and panel rules are still looked up in
 * the stage's static tables.
 */
#include "tools/drive/bot/Position.h"

#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"

namespace drive {
namespace {

int movesLeftOf(Board* cell) {
    // Kept at 1 or more, because 0 stands for a piece without a countdown.
    if (cell->GetPDType() == PIECE_TIME_BOMB) return std::clamp(cell->GetPiece()->GetTimeBombTime(), 1, INT8_MAX);
    int jumps = 0;
    if (cell->GetPDType() == PIECE_MONKEY) {
        // Starts at the monkey's own cell, so the count is at least 1 even when there is no cell
        // above to jump to.
        for (Board* at = cell; at; at = cell->GetStage()->GetMonkeyTopBoard(at)) ++jumps;
    }
    return jumps;
}

SeenCell see(Board* cell) {
    // Caps values at 127 to fit the small fields. The cell index for upstream passes through here
    // too, so it is exact only up to 127.
    const auto small = [](int value) { return static_cast<std::int8_t>(std::min(value, INT8_MAX)); };
    SeenCell seen;
    seen.setPanel(cell->GetPndType());
    seen.strength = small(cell->GetPanel()->m_iStrength);
    seen.shade = small(cell->GetShade());
    seen.gold = cell->GetGoldItem();
    seen.treasureExit = cell->m_bTreasureGoal;
    if (cell->IsPieceExist()) {
        seen.piece = {small(cell->GetPDType()), small(cell->IsPieceMatch() ? cell->GetColorIndex() : COLOR_NONE),
                      small(movesLeftOf(cell))};
    }
    if (const Board* upstream = cell->GetTopDropBoard()) seen.upstream = small(upstream->m_iIndex);
    return seen;
}

void markFinds(const GameStage& stage, Position& position) {
    for (Board* anchor : stage.m_listHidden) {
        BoardList covering = anchor->m_listHidden;
        covering.push_back(anchor);
        // An object with shade on all its cells is still unseen and is passed over. Once one cell
        // is bare, all of them are marked.
        if (std::ranges::all_of(covering, &Board::GetShade)) continue;
        for (const Board* cell : covering) position.cells[cell->m_iIndex].overFind = true;
    }
}

}  // namespace

int stepsBetween(int a, int b) {
    return std::abs(a % kBoardSize - b % kBoardSize) + std::abs(a / kBoardSize - b / kBoardSize);
}

const PieceDef& SeenPiece::rules() const {
    return *GameStage::s_pPieceDef[kind];
}

const PanelDef& SeenCell::rules() const {
    return *GameStage::s_pPanelDef[panel];
}

// Sets the panel together with its cached answers; writing the field alone would leave the old
// panel's answers in force.
void SeenCell::setPanel(int kind) {
    panel = static_cast<std::int8_t>(kind);
    letsMatch = rules().PieceMatch();
    letsSwap = rules().PieceSwitch();
    letsFall = rules().PieceDrop();
}

Position Position::of(const GameStage& stage) {
    Position position;
    std::ranges::transform(stage.Cells(), position.cells.begin(), see);
    // Has to follow the copying, which overwrites whole cells and would wipe the marks.
    markFinds(stage, position);
    position.goals = *stage.m_pStageMission;
    position.roadAhead = stage.m_iRoadStepsNeeded > 0;
    position.hasLockboxes = stage.IsExistLockBoxPanel();
    return position;
}

int Position::missing(int kind, int sub) const {
    const int slot = goals.GetCollectIndex(kind, sub);
    // Goals that are not listed and goals collected beyond their target both give 0.
    return slot == GoalList::kNoGoal ? 0 : std::max(goals.m_iTarget[slot] - goals.m_iClaimed[slot], 0);
}

}  // namespace drive
