// The cells of a stage file: read into records, repaired where the file breaks the format, then put on the stage.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/board/GameLevel.h"
#include "Classes/board/panels/CakePanel.h"
#include "Classes/board/pieces/OwnColor.h"
#include "Classes/match/GameStage.h"

namespace {

using json98::Json;

constexpr int kMaxStrength = 1000;  // far beyond any real level

PANEL_INFO ReadPanelInfo(const Json& entry) {
    return {entry["ptype"].int_value(), entry["type"].int_value(), entry["in_d"].int_value(),
            entry["out_d"].int_value()};
}

void MakeBasicFloor(stLevelCell& cell) {
    cell.panel = PANEL_BASIC;
    cell.strength = 0;
}

// The range test comes first because the kind indexes the definition table; a null entry is
// refused as well.
bool IsPieceKind(int kind) {
    return kind >= 0 && kind < PIECE_TYPE_COUNT && GameStage::s_pPieceDef[kind];
}

// The panel is settled first because the strength rule looks at it. Afterwards SetBoard can use
// panel and piece as table indexes without testing them. A strength of 5000 becomes 1000, and
// -5000 becomes -1000.
void RepairCell(stLevelCell& cell) {
    if (cell.panel < 0 || cell.panel >= PANEL_TYPE_COUNT) MakeBasicFloor(cell);
    // A belt that could be hit would break to plain floor and tear its line.
    cell.strength = cell.panel == PANEL_CONVEYOR ? 0 : std::clamp(cell.strength, -kMaxStrength, kMaxStrength);
    if (!IsPieceKind(cell.piece)) cell.piece = PIECE_NORMAL;
    // Only values above COLOR_WOOD need a reset: SetStartPiece takes COLOR_NONE and anything below
    // it as a draw from the deck.
    if (cell.color > COLOR_WOOD) cell.color = COLOR_NONE;
    if (cell.gravity < 0 || cell.gravity >= GRAVITY_COUNT) cell.gravity = GRAVITY_FROM_ABOVE;
}

// A kind with a colour of its own keeps it whatever was asked for; otherwise a matchable kind
// takes the given colour and the rest have none.
int StartColor(const PieceDef* kind, int color) {
    return OwnColor(kind->m_iType).value_or(kind->m_bMatch ? color : COLOR_NONE);
}

}  // namespace

void GameLevel::LoadBoard(const Json& board) {
    static constexpr std::pair<const char*, int stLevelCell::*> kArrays[] = {
        {"panels", &stLevelCell::panel}, {"strengths", &stLevelCell::strength},
        {"pieces", &stLevelCell::piece}, {"colors", &stLevelCell::color},
        {"shaded", &stLevelCell::shade}, {"dropDirections", &stLevelCell::gravity},
    };
    for (const auto& [name, field] : kArrays) {
        const Json& values = board[name];
        // The field's current value is the fallback, so a missing entry leaves the default from
        // stLevelCell.
        for (int i = 0; i < kCellCount; ++i) m_Cells[i].*field = values[i].int_value(m_Cells[i].*field);
    }
    const Json& startPieces = board["startPieces"];
    // This field is a bool and can't share the table of int members. A missing entry counts as 1.
    for (int i = 0; i < kCellCount; ++i) m_Cells[i].startPiece = startPieces[i].int_value(1) != 0;

    LoadPortal(board);
    LoadPanelInfo(board);
    LoadRoadlInfo(board);
    LoadHiddenInfo(board);
    LoadGoldItem(board);
}

void GameLevel::LoadPortal(const Json& board) {
    for (const Json& entry : board["portal"].array_items()) {
        const int index = entry["i"].int_value();
        if (stLevelCell* cell = FindCell(index)) {
            cell->portalType = entry["type"].int_value();
            cell->portalIndex = entry["index"].int_value();
            cell->portalPartner = GetOtherPortalIndex(board, cell->portalIndex, index);
        }
    }
}

// Takes the first other cell with the same index. If cells 4, 20 and 60 share an index in that
// order, 4 gets 20, 20 gets 4 and 60 gets 4; IsPairedPortal then turns 60 down because 4 points
// back at 20. The result is a valid cell index or kNoPartner.
int GameLevel::GetOtherPortalIndex(const Json& board, int index, int cell) {
    for (const Json& entry : board["portal"].array_items()) {
        const int other = entry["i"].int_value();
        if (other != cell && IsCellIndex(other) && entry["index"].int_value() == index) return other;
    }
    return stLevelCell::kNoPartner;
}

void GameLevel::LoadPanelInfo(const Json& board) {
    for (const Json& entry : board["panelinfos"].array_items()) {
        if (stLevelCell* cell = FindCell(entry["i"].int_value())) cell->panelInfo = ReadPanelInfo(entry);
    }
}

void GameLevel::LoadRoadlInfo(const Json& board) {
    for (const Json& entry : board["roadinfos"].array_items()) {
        const int index = entry["i"].int_value();
        if (stLevelCell* cell = FindCell(index)) {
            cell->roadInfo = ReadPanelInfo(entry);
            // File order becomes road order: the first entry is the start that IsWalkableRoad
            // checks.
            m_pStage->m_vecRoad.push_back(m_pStage->GetBoard(index));
        }
    }
}

void GameLevel::LoadHiddenInfo(const Json& board) {
    for (const Json& entry : board["hiddenInfo"].array_items()) {
        if (stLevelCell* cell = FindCell(entry["i"].int_value())) {
            cell->hidden = HiddenInfo{entry["type"].int_value(), entry["rot"].int_value()};
        }
    }
}

void GameLevel::LoadGoldItem(const Json& board) {
    MarkCells(board["gold"], &stLevelCell::gold);
}

void GameLevel::MarkCells(const Json& indexes, bool stLevelCell::*mark) {
    for (const Json& index : indexes.array_items()) {
        if (stLevelCell* cell = FindCell(index.int_value())) cell->*mark = true;
    }
}

void GameLevel::RepairBoard() {
    for (int i = 0; i < kCellCount; ++i) {
        RepairCell(m_Cells[i]);
        // The pairing test gives both ends the same answer, so clearing one end during the loop
        // can't spoil a good pair that is checked later.
        if (!IsPairedPortal(i)) m_Cells[i].portalType = PORTAL_NONE;
        // Each quarter looks for all four, so once one is missing the rest fail as well and no
        // partial cake stays.
        if (IsCakePanel(m_Cells[i].panel) && !IsWholeCake(i)) MakeBasicFloor(m_Cells[i]);
    }
    if (!IsWalkableRoad()) {
        m_pStage->m_vecRoad.clear();
        for (stLevelCell& cell : m_Cells) cell.roadInfo.reset();
    }
    // The size is cast before subtracting, so an empty road gives -1 and not a huge unsigned
    // value; a road of 5 cells needs 4 steps.
    m_pStage->m_iRoadStepsNeeded = static_cast<int>(m_pStage->m_vecRoad.size()) - 1;
}

bool GameLevel::IsPairedPortal(int index) const {
    const stLevelCell& cell = m_Cells[index];
    if (cell.portalPartner == stLevelCell::kNoPartner) return false;
    const stLevelCell& partner = m_Cells[cell.portalPartner];
    const bool opposite = (cell.portalType == PORTAL_ENTRY && partner.portalType == PORTAL_EXIT) ||
                          (cell.portalType == PORTAL_EXIT && partner.portalType == PORTAL_ENTRY);
    return opposite && partner.portalPartner == index;
}

// Steps back from this quarter to the cake's origin, then forward to each quarter's place. For
// cell 40, at column 4 and row 4, an own offset of (1, 0) puts the origin at (3, 4); a quarter
// with offset (0, 1) must then be at (3, 5), cell 48.
bool GameLevel::IsWholeCake(int index) const {
    const PT own = CakePanel::GetQuarterOffset(m_Cells[index].panel);
    return std::ranges::all_of(CakePanel::kQuarters, [&](int quarter) {
        const PT offset = CakePanel::GetQuarterOffset(quarter);
        const int x = index % kBoardSize - own.x + offset.x;
        const int y = index / kBoardSize - own.y + offset.y;
        // Without the bounds test first, column 9 of one row would be read as column 0 of the
        // next.
        return GameStage::IsInside(x, y) && m_Cells[y * kBoardSize + x].panel == quarter;
    });
}

// The walker stands on the road's first cell, or comes out of a gate there.
bool GameLevel::IsWalkableRoad() const {
    const BoardList& road = m_pStage->m_vecRoad;
    if (road.size() < 2) return false;
    const stLevelCell& start = m_Cells[road.front()->m_iIndex];
    if (start.panel == PANEL_GATE_OUT_A || start.panel == PANEL_GATE_OUT_D) return true;
    // PANEL_FRAME_RANDOM is ruled out before the table lookup, since SetBoard has yet to turn it
    // into a definite panel.
    const bool holdsPiece = start.panel != PANEL_FRAME_RANDOM && GameStage::s_pPanelDef[start.panel]->PieceExist();
    return holdsPiece && start.startPiece && start.piece == PIECE_INDIAN;
}

// In cell order, which fixes the order of the draws from the colour deck.
void GameLevel::SetBoard() {
    // Starting from opposite extremes lets the first full panel set both corners. Full panels at
    // (2, 5) and (6, 1) give low (2, 1) and high (6, 5).
    PT low = {kBoardSize - 1, kBoardSize - 1};
    PT high = {0, 0};
    for (Board* cell : m_pStage->Cells()) {
        stLevelCell& record = m_Cells[cell->m_iIndex];
        if (record.panel == PANEL_FRAME_RANDOM) record.panel += m_pStage->GetRandomColorIndex(COLOR_ANY);
        // The panel goes on first because SetStartPiece asks the cell whether its panel can hold a
        // piece.
        SetPanelAndMarks(cell, record);
        SetStartPiece(cell, record);

        const auto [x, y] = cell->m_pt;
        if (IsFullPanel(record.panel)) {
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        } else {
            m_pStage->AddPanelMask(x, y);
        }
    }
    m_pStage->EndLoadLevel(low.x, low.y, high.x, high.y);
}

void GameLevel::SetPanelAndMarks(Board* cell, const stLevelCell& record) {
    const std::optional<PANEL_INFO>& belt = record.panelInfo;
    if (belt && belt->ptype == PANEL_CONVEYOR && (belt->type == BELT_ENTRY || belt->type == BELT_EXIT)) {
        m_pStage->AddPortalConveyor(cell, &*belt);
    }
    cell->m_iGravity = record.gravity;
    cell->SetPortal(record.portalType, record.portalPartner);
    cell->ResetPanel(GameStage::s_pPanelDef[record.panel], record.strength, belt);
    cell->SetRoadInfo(record.roadInfo);
    cell->SetHidden(record.hidden);
    cell->SetShade(record.shade, false);
    cell->SetTreasureGoal(record.treasureExit);
    if (record.gold) cell->SetGoldItem();

    if (record.treasureExit) m_pStage->m_vecTreasureExit.push_back(cell);
    if (record.monkeySpawn) m_pStage->m_vecMonkeySpawn.push_back(cell);
    if (record.portalType == PORTAL_ENTRY) m_pStage->m_listPortalEntry.push_back(cell);
}

void GameLevel::SetStartPiece(Board* cell, const stLevelCell& record) {
    // Such a cell draws no colour, so it doesn't move the deck.
    if (!cell->IsPanelPieceExist()) return;
    // The deck moves on whether or not the colour is used.
    bool fixedColor = record.color > COLOR_NONE;
    // A colour from the file draws nothing. Without one, a colour is drawn even for an empty start
    // or a kind that ignores it.
    const int color = fixedColor ? record.color : m_pStage->GetRandomColorIndex(COLOR_ANY);
    if (record.startPiece) {
        PieceDef* kind = GameStage::s_pPieceDef[record.piece];
        cell->ResetPiece(kind, StartColor(kind, color), {.zeroCounter = true, .fireCreate = true});
        // A kind that can't match takes no colour from the deck, so its slot counts as fixed.
        fixedColor = fixedColor || !kind->m_bMatch;
    } else {
        cell->SetNeedDropCheck(true);
    }
    m_pStage->m_bFixedColor[GameStage::Slot(cell->m_pt.x, cell->m_pt.y)] = fixedColor;
}
