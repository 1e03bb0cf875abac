/*
 * Replaces a destroyed mystery piece by an outcome that the stage draws. The drawn index is looked
 * up in a table whose entries name a piece, a panel or both; the panel is set first and the piece
 * put on it afterwards. An outcome with a panel is drawn again where the cell must keep the one it
 * has.
 */
#include "Classes/board/pieces/MysteryPiece.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"

namespace {

// Omitted fields keep these defaults, so {PIECE_BOMB} changes no panel, and {PIECE_NONE,
// PANEL_WAFFLE, 3} puts a panel of strength 3 and no piece.
struct Outcome {
    int piece = PIECE_NONE;   // a horizontal line stands for either line
    int panel = PANEL_BASIC;  // basic: the cell keeps its panel
    int strength = 0;
};

// In the order of the stage's mystery weights.
constexpr Outcome kOutcomes[kMysteryOutcomeCount] = {
    {PIECE_HORIZONTAL},
    {PIECE_BOMB},
    {PIECE_RAINBOW},
    {PIECE_HORIZONTAL, PANEL_FROST, 1},
    {PIECE_BOMB, PANEL_FROST, 1},
    {PIECE_RAINBOW, PANEL_FROST, 1},
    {PIECE_NONE, PANEL_WAFFLE, 1},
    {PIECE_NONE, PANEL_WAFFLE, 2},
    {PIECE_NONE, PANEL_WAFFLE, 3},
    {PIECE_NONE, PANEL_WAFFLE, 4},
    {PIECE_NONE, PANEL_WAFFLE, 5},
    {PIECE_NONE, PANEL_CHOCOLATE, 1},
    {PIECE_NONE, PANEL_FACTORY, 0},
    {PIECE_MONKEY},
    {PIECE_SPIRAL},
    {PIECE_TIME_BOMB},
    {PIECE_CHAMELEON},
    {PIECE_NORMAL, PANEL_CAGE, 1},
    {PIECE_CROSS},
};

// An index outside the table gives the default outcome, which leaves both the panel and the empty
// cell as they are.
Outcome OutcomeOf(int index) {
    return index >= 0 && index < kMysteryOutcomeCount ? kOutcomes[index] : Outcome{};
}

}  // namespace

float MysteryPiece::ShowEffectDestroy(GamePiece* piece) {
    return ShowPuff(piece);
}

void MysteryPiece::OnPieceDestroyed(Board* cell, int) {
    ConvertMysteryAfterDestroyed(cell);
}

void MysteryPiece::ConvertMysteryAfterDestroyed(Board* cell) {
    if (cell->GetPDType() == PIECE_FROG) return;  // it landed here
    GameStage* stage = cell->GetStage();
    KxSound::sPlay(SOUND_BLOCKCHANGE);
    // On a restricted cell the draw repeats until an outcome without a panel comes up: index 0, a
    // line, is taken on a conveyor, while index 3, a line under frost, is drawn again.
    int drawn = stage->GetMysteryConversionCaseIndex();
    while (IsBoardLimitConvert(cell) && IsLimitConvert(drawn)) drawn = stage->GetMysteryConversionCaseIndex();

    auto [piece, panel, strength] = OutcomeOf(drawn);
    // The binding is a copy, so turning the line leaves the table untouched. An odd number makes
    // it vertical.
    if (piece == PIECE_HORIZONTAL && stage->GetGameRand() % 2 != 0) piece = PIECE_VERTICAL;
    // The deck moves on even where no piece is put.
    const bool colorless = piece == PIECE_RAINBOW || piece == PIECE_SPIRAL;
    const int color = colorless ? COLOR_NONE : stage->GetRandomColorIndex(COLOR_ANY);
    if (panel != PANEL_BASIC) cell->ResetPanel(GameStage::s_pPanelDef[panel], strength);
    // Outcomes with a panel alone end here, before the cell is marked unstable for a new piece.
    if (piece == PIECE_NONE) return;
    cell->UnstableCount(+1);
    cell->ResetPiece(GameStage::s_pPieceDef[piece], color, {.fireCreate = true});
}

bool MysteryPiece::IsBoardLimitConvert(const Board* cell) {
    return cell->m_pRoadInfo || cell->GetGoldItem() || cell->GetPndType() == PANEL_CONVEYOR ||
           cell->GetPndType() == PANEL_CHANGER;
}

bool MysteryPiece::IsLimitConvert(int outcome) {
    return OutcomeOf(outcome).panel != PANEL_BASIC;
}

// A reference to the stage's own counter, through which CountedPiece keeps the count.
int& MysteryPiece::OnBoard(GameStage* stage) const {
    return stage->m_SpawnMystery.onBoard;
}

void MysteryPiece::sOnPlayerMove(GameStage* stage) {
    CountSpawnMove(stage->m_SpawnMystery, stage->m_EnableMystery);
}

void MysteryPiece::sOnBoardStable(GameStage* stage) {
    RenewSpawnCycle(stage->m_SpawnMystery, stage->m_EnableMystery);
}
