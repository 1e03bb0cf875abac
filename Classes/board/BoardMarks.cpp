// What a cell carries besides its panel and piece: shade, hidden objects, road, gold; and where boosters may be used.
#include <algorithm>

#include "Classes/board/Board.h"
#include "Classes/board/TrackTile.h"
#include "Classes/core/Boosters.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/RemoveNode.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/effects/BreakSpr.h"
#include "Classes/screen/views/PanelSpr.h"

namespace act = engine::act;

namespace {

constexpr int kShadeScore = 100;
constexpr int kQuarterTurns = 4;
constexpr float kQuarterTurnDegrees = 90.f;
constexpr float kChocolateGrowSeconds = 0.2f;

// An unlit road is faint, and a glimmer runs along it now and then.
constexpr int kUnlitRoadOpacity = 40;
constexpr int kLitRoadOpacity = 255;
constexpr float kGlimmerDelay = 0.3f;
constexpr float kGlimmerFadeSeconds = 0.6f;
constexpr float kGlimmerPauseSeconds = 6.f;

// Rows count upward, so a clockwise quarter turn maps (x, y) to (y, -x). The step right, (1, 0),
// becomes (0, -1), which is down, and after a second turn (-1, 0), which is left. Zero turns give
// the offset back unchanged.
PT TurnClockwise(PT offset, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) offset = {offset.y, -offset.x};
    return offset;
}

}  // namespace

// Negative layers count as 0, and an unchanged count returns before the sprite is rebuilt. The
// goal, the effect and the sound follow only when the shade gets thinner and the caller asks for
// them, so setting up a cell with effect false stays silent. A drop of several layers in one call
// still counts once for the goal.
void Board::SetShade(int layers, bool effect) {
    layers = std::max(layers, 0);
    if (layers == m_iShade) return;
    // Has to be worked out before m_iShade is overwritten below.
    const bool thinner = layers < m_iShade;
    m_iShade = layers;
    UpdateShaded();
    if (!thinner || !effect) return;
    m_pStage->CollectType(this, GOAL_SHADE, kPlainGoalSub);
    // The effect gets the layer above the one that remains: going from 2 to 1 passes 2, and
    // clearing the last layer passes 1.
    m_pStage->ShowShadeEffect(&m_pt, m_iShade + 1);
    KxSound::sPlay(SOUND_STONE_CRUSH);
}

// The old sprite goes first, so a cell never shows two shades, and a count of 0 leaves none.
void Board::UpdateShaded() {
    RemoveNode(m_pShadeSpr);
    if (m_iShade > 0) m_pStage->AddShade(this, m_iShade);
}

// Takes off one layer and hands the score back to the caller without adding it anywhere. A cell
// without shade answers 0 and stays as it is.
int Board::BreakShade() {
    if (m_iShade <= 0) return 0;
    SetShade(m_iShade - 1, true);
    return kShadeScore;
}

void Board::SetTreasureGoal(bool isExit) {
    // Without this test, setting an exit twice would remove and rebuild its sprite for nothing.
    if (isExit == m_bTreasureGoal) return;
    m_bTreasureGoal = isExit;
    RemoveNode(m_pTreasureGoalSpr);
    if (isExit) m_pStage->AddTreasureGoalSpr(this);
}

// An empty argument is ignored and does not clear an object already there; DeleteHidden does that.
void Board::SetHidden(std::optional<HiddenInfo> info) {
    if (!info) return;
    m_pHiddenInfo = info;
    // AddHidden has to come before the rotation, because the sprite turned on the next line is the
    // one it puts in m_pHiddenSpr.
    m_pStage->AddHidden(this, info->type);
    m_pHiddenSpr->setRotation(static_cast<float>(info->rot) * kQuarterTurnDegrees);
    MakeHiddenlist();
}

void Board::DeleteHidden() {
    RemoveNode(m_pHiddenSpr);
    m_listHidden.clear();
    m_pHiddenInfo.reset();
}

// Reads m_pHiddenInfo directly, so it may run only while that is set. A type that is not listed
// leaves the list empty.
void Board::MakeHiddenlist() {
    m_listHidden.clear();
    switch (m_pHiddenInfo->type) {
        case HIDDEN_1X2: MakeHiddenlist1_2(); break;
        case HIDDEN_2X2: MakeHiddenlist2_2(); break;
        case HIDDEN_2X3: MakeHiddenlist2_3(); break;
        default: break;
    }
}

void Board::MakeHiddenlist1_2() {
    CoverHiddenCells(1, 2);
}

void Board::MakeHiddenlist2_2() {
    CoverHiddenCells(2, 2);
}

void Board::MakeHiddenlist2_3() {
    CoverHiddenCells(2, 3);
}

// Unturned, the object hangs from its anchor to the right and downward.
void Board::CoverHiddenCells(int width, int height) {
    const int turns = m_pHiddenInfo->rot;
    // A rotation outside 0 to 3 covers no further cells, so the list stays empty.
    if (turns < 0 || turns >= kQuarterTurns) return;
    for (int down = 0; down < height; ++down) {
        for (int right = 0; right < width; ++right) {
            // For a 1 by 2 object with rot 1, the offsets (0, 0) and (0, -1) turn into (0, 0) and
            // (-1, 0), so the second cell lies to the left of the anchor. The anchor itself and
            // places with no cell are left out of the list.
            Board* cell = GetOffsetBoard(TurnClockwise({right, -down}, turns));
            if (cell && cell != this) m_listHidden.push_back(cell);
        }
    }
}

void Board::SetRoadInfo(std::optional<PANEL_INFO> info) {
    if (!info) return;
    m_pRoadInfo = info;
    m_iRoadShape = ROAD_STRAIGHT;
    // A road that ends in an incoming gate or starts in an outgoing one gets no tile there. The
    // info and the straight shape are still stored, and m_pRoadSpr is not set here, so other
    // methods must allow for a road cell without a sprite.
    const bool insideGate =
        (info->type == ROAD_END && IsPanelGateIn_A_D()) || (info->type == ROAD_START && IsPanelGateOut_A_D());
    if (insideGate) return;

    // The start is lit from the beginning, while the other segments wait for OnRoad.
    m_bRoadOn = info->type == ROAD_START;
    const TrackTile tile = TileOf(*info);
    if (!tile.straight) m_iRoadShape = ROAD_CORNER;
    m_pStage->AddRoad(this, m_bRoadOn, m_iRoadShape);
    m_pRoadSpr->setFlippedY(tile.mirrored);
    m_pRoadSpr->setRotation(tile.degrees);
    if (!m_bRoadOn) m_pRoadSpr->setOpacity(kUnlitRoadOpacity);
}

// The flags change even where a gate cell has no tile to repaint.
void Board::OnRoad() {
    m_bRoadOn = true;
    m_bRoadWalked = false;
    if (!m_pRoadSpr) return;
    // The glimmer repeats forever, so it must be stopped first or it would go on fading the lit
    // tile.
    m_pRoadSpr->stopAllActions();
    m_pRoadSpr->setOpacity(kLitRoadOpacity);
    m_pRoadSpr->setImage(DataMgr::GetRoadItemFileName(true, m_iRoadShape));
}

// Starts the glimmer on an unlit tile. The wait differs by whatever GetRoadDelayTime gives for the
// cell, while the cycle has the same length on each tile: 0.6 s up, 0.6 s down and 6 s of rest,
// 7.2 s in all. That keeps the tiles in step with their first offsets.
void Board::OffRoadAction() {
    if (m_bRoadOn || !m_pRoadSpr) return;
    m_pRoadSpr->runAfter(m_pStage->GetRoadDelayTime(this) + kGlimmerDelay, [tile = m_pRoadSpr] {
        tile->runAction(act::forever(act::sequence(act::fadeTo(kGlimmerFadeSeconds, kLitRoadOpacity),
                                                   act::fadeTo(kGlimmerFadeSeconds, kUnlitRoadOpacity),
                                                   act::delay(kGlimmerPauseSeconds))));
    });
}

// Leads from any quarter of an incoming gate to its bottom-left one. The neighbour is returned
// without a look at its panel and may be null, which is why OpenGate tests both.
Board* Board::GetGateInPanelA() {
    switch (GetPndType()) {
        case PANEL_GATE_IN_A: return this;
        case PANEL_GATE_IN_B: return GetDirBoard(DIR_DOWN);
        case PANEL_GATE_IN_C: return GetDirBoard(DIR_DOWN_LEFT);
        case PANEL_GATE_IN_D: return GetDirBoard(DIR_LEFT);
        default: return nullptr;
    }
}

void Board::OpenGate() {
    KxSound::sPlay(SOUND_CAVE_OPEN);
    Board* gate = GetGateInPanelA();
    if (!gate || gate->GetPndType() != PANEL_GATE_IN_A) return;  // a gate that lacks the quarter with its picture
    // Only the picture is exchanged; the panel kind stays PANEL_GATE_IN_A.
    gate->m_pPanel->m_pPanelSpr->setImage(DataMgr::GetPanelFileName(PANEL_GATE_OUT_A, 0));
    m_pStage->ShowBreakEffectGate(&gate->m_pt, BREAK_GATE);
}

// Places the gold without score, goal or sound. StartCreateGoldItem adds those when gold appears
// during play.
void Board::SetGoldItem() {
    m_bGoldItem = true;
    m_pStage->AddGoldItem(this);
}

void Board::CreateGoldItem(float delay) {
    if (m_bGoldItem) return;
    if (delay > 0.f) {
        runAfter(delay, [this] { StartCreateGoldItem(); });
    } else {
        StartCreateGoldItem();
    }
}

void Board::StartCreateGoldItem() {
    // Tested again because the cell may have changed during the delay, and because two delayed
    // calls can be waiting for the same cell. The second one then finds the gold and does nothing.
    if (m_bGoldItem || !IsGoldItemPossible()) return;
    SetGoldItem();
    m_pStage->IncreaseGoldScoreStage(&m_pt);
    KxSound::sPlay(SOUND_GOLD_GROWS);
    m_pStage->ShowBreakEffect(&m_pt, BREAK_GOLD);
    m_pStage->CollectType(this, GOAL_GOLD, kPlainGoalSub);
}

bool Board::IsGoldItemPossible() const {
    return GetPDType() != PIECE_SPIRAL && (GetPndType() == PANEL_BASIC || GetPndType() == PANEL_CONVEYOR);
}

// Answers whether the trail may go on past this cell. A suitable cell answers true at once, even
// if the gold comes later or is already there. An unsuitable one answers true only if its panel is
// fixed.
bool Board::GoldItemContinue(float delay) {
    if (!IsGoldItemPossible()) return IsGoldItemNeverMission();
    CreateGoldItem(delay);
    return true;
}

// Holes, blocks, factories and creators: a trail of gold leaps over them.
bool Board::IsGoldItemNeverMission() const {
    return IsPanelFixed();
}

// Puts a growing panel on the cell and raises the chocolate goal by one. The kind must have a
// picture, since the sprite is scaled from 0 to 1. The cell stays busy for the 0.2 s this takes.
void Board::CreateSkull(PanelDef* kind, int strength) {
    ResetPanel(kind, strength);
    SetBoardState(BOARD_BUSY);
    m_pStage->AddMissionCount(GOAL_CHOCOLATE, 1);
    KxSound::sPlay(SOUND_GROWS);
    m_pPanel->m_pPanelSpr->setScale(0.f);
    m_pPanel->m_pPanelSpr->runAction(act::scaleTo(kChocolateGrowSeconds, 1.f));
    // On the cell, not on the picture: a hit may replace that while it grows.
    runAfter(kChocolateGrowSeconds, [this] {
        // Only a cell that is still busy becomes stable, so a state set in the meantime is not
        // overwritten.
        if (m_iBoardState == BOARD_BUSY) SetBoardState(BOARD_STABLE);
        SetNeedDropCheck(false);
    });
}

int Board::GetWoodDestoytPanelStrength() {
    if (GetPndType() == PANEL_LOCKBOX) return kWoodBlocked;
    // The count goes up after it is used, so a panel of strength 3 answers 3, then 2, then 1 on
    // successive calls. Each caller thus sees what the earlier ones have left. A lockbox returns
    // above without being counted.
    return m_pPanel->m_iStrength - m_iWoodCount++;
}

bool Board::IsUseItem(int booster) const {
    switch (booster) {
        case USE_ITEM_HAMMER:
        case USE_ITEM_CROSS_BOMB: return IsUseHammerOrCrossbombItem();
        case USE_ITEM_LIGHTNING: return IsUseLighteningItem();
        default: return false;
    }
}

bool Board::IsUseHammerOrCrossbombItem() const {
    // A panel that can be hit decides alone, without a look at the piece or the shade. A lamp
    // qualifies only while unlit.
    if (m_pPanel->PanelBrust()) return GetPndType() != PANEL_LAMP || m_pPanel->m_iStrength == kLampUnlit;
    if (IsNowPieceBrust()) return true;
    // With neither panel nor piece to hit, shade is still a target, except under a cake or a
    // lockbox.
    return m_iShade > 0 && !m_pPanel->IsPndTypeCake() && GetPndType() != PANEL_LOCKBOX;
}

bool Board::IsUseLighteningItem() const {
    const int panel = GetPndType();
    const int piece = GetPDType();
    return (panel == PANEL_BASIC || panel == PANEL_CONVEYOR || panel == PANEL_CHANGER) && IsNowPieceBrust() &&
           piece != PIECE_RAINBOW && piece != PIECE_SPIRAL && piece != PIECE_GHOST;
}

// Both line pieces share one letter, so the direction is lost. The views point at string literals
// and stay valid after the call.
std::string_view Board::PieceSpecialString() const {
    switch (GetPDType()) {
        case PIECE_HORIZONTAL:
        case PIECE_VERTICAL: return "L";
        case PIECE_BOMB: return "B";
        case PIECE_CROSS: return "X";
        case PIECE_RAINBOW: return "R";
        default: return "";
    }
}
