// The two pieces that act at a distance: the frog, which jumps where the player points, and the dolphin, which picks
// its own target. Both keep the target unstable until they have landed, so that the turn cannot settle first.
#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/PickCell.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/views/FrogSpr.h"
#include "Classes/screen/water/FlyingDolphin.h"
#include "Classes/ui/SineMoveBy.h"

namespace act = engine::act;

namespace {

constexpr int kNoBooster = -1;
// Longer than the whole jump, which takes 0.3 + 0.1 + 0.2 = 0.6 seconds. Keep it so when one of
// the times below changes.
constexpr float kFrogWaitSeconds = 1.f;
constexpr float kFrogLeapSeconds = 0.3f;
constexpr float kFrogLeapScale = 2.f;
constexpr float kFrogHoverSeconds = 0.1f;
constexpr float kFrogFallSeconds = 0.2f;

// Half the board's extent. A flight beyond this distance takes the longer time and has its own
// sound.
constexpr float kLongFlightDistance = kBoardExtent / 2;
constexpr float kShortFlightSeconds = 0.8f;
constexpr float kLongFlightSeconds = 1.2f;
constexpr float kFlightSway = 20.f;
constexpr int kBlastRadius = 2;

// One arm of the line that a dolphin clears. The first arm of a shape starts with the target itself.
struct Arm {
    eDOLPHIN_LINE_TYPE shape;
    eGM_DIR dir;
    // Handed to PerformLine as the arm's start; the second arm of a row or column begins 0.05
    // later than the first.
    float start;
    bool withTarget;
};

// ClearLines runs the entries whose shape fits. One arm of each shape carries the target, so the
// target is not cleared twice. A new shape without entries here would show its beam but clear no
// cell.
constexpr Arm kArms[] = {
    {DOLPHIN_ROW, DIR_LEFT, 0.4f, true},        {DOLPHIN_ROW, DIR_RIGHT, 0.45f, false},
    {DOLPHIN_COLUMN, DIR_UP, 0.4f, true},       {DOLPHIN_COLUMN, DIR_DOWN, 0.45f, false},
    {DOLPHIN_CROSS, DIR_UP_RIGHT, 0.15f, true}, {DOLPHIN_CROSS, DIR_DOWN_LEFT, 0.2f, false},
    {DOLPHIN_CROSS, DIR_UP_LEFT, 0.2f, false},  {DOLPHIN_CROSS, DIR_DOWN_RIGHT, 0.2f, false},
};

// A cell that is still unstable is no target, and that includes one which another flight is
// holding.
bool IsWithinReach(const Board* cell) {
    return cell->GetPndType() != PANEL_LOCKBOX && cell->IsStable();
}

template <class Predicate>
Board* PickTarget(const GameStage& stage, Predicate wanted) {
    BoardList candidates;
    for (Board* cell : stage.Cells()) {
        // The mark set by DolphinFly keeps a second dolphin from choosing a cell that is already
        // being flown to.
        if (IsWithinReach(cell) && !cell->IsDolphinTarget() && wanted(cell)) candidates.push_back(cell);
    }
    // GetFlyingDolphinTarget moves on to its next kind when it gets null, so it depends on null
    // coming back for an empty list.
    return PickCell(candidates);
}

// A treasure cannot be hit, but it falls when the cell after it is cleared.
Board* PickCellUnderTreasure(const GameStage& stage) {
    BoardList candidates;
    for (const Board* cell : stage.Cells()) {
        if (!IsTreasurePiece(cell->GetPDType()) || !IsWithinReach(cell)) continue;
        // A treasure standing on a portal entry leaves through the portal, so its next cell is the
        // one at the other end and not the one beneath it.
        Board* next = cell->m_iPortalType == PORTAL_ENTRY ? cell->GetPortalOtherBoard() : cell->GetBottomDropBoard();
        // This cell is the one that gets hit, so the dolphin mark is tested here, while lock box
        // and stability were tested on the treasure's own cell.
        if (next && !next->IsDolphinTarget() && next->IsUseHammerOrCrossbombItem()) candidates.push_back(next);
    }
    return PickCell(candidates);
}

// One kind stands for its whole family.
bool IsPanelTarget(const Board* cell, ePANEL_TYPE kind) {
    const BoardPanel* panel = cell->GetPanel();
    switch (kind) {
        case PANEL_FRAME_RANDOM: return IsColorFramePanel(cell->GetPndType());
        // The name of one quarter is used for the cake as a whole: a cell of any quarter counts,
        // provided PanelBrust holds for its panel.
        case PANEL_CAKE_TOP_LEFT: return panel->IsPndTypeCake() && panel->PanelBrust();
        // A lamp in any other state than unlit is passed over.
        case PANEL_LAMP: return cell->GetPndType() == PANEL_LAMP && panel->m_iStrength == kLampUnlit;
        default: return cell->GetPndType() == kind;
    }
}

// Turns one entry of the target order into a search. Null means that this kind offers nothing now,
// and also stands for an unknown entry, so the caller simply tries the next.
Board* FindTarget(const GameStage& stage, int target, bool gold) {
    switch (target) {
        case DOLPHIN_TARGET_TIMEBOMB: return stage.GetFDTargetPiece(PIECE_TIME_BOMB);
        case DOLPHIN_TARGET_CHOCOLATE: return stage.GetFDTargetPanel(PANEL_CHOCOLATE);
        case DOLPHIN_TARGET_SHADE: return stage.GetFDTargetShade();
        // The first treasure type stands for all of them. GetFDTargetPiece sends it to
        // PickCellUnderTreasure, so the result is the cell to clear, not the treasure's own.
        case DOLPHIN_TARGET_TREASURE: return stage.GetFDTargetPiece(PIECE_TREASURE_1);
        case DOLPHIN_TARGET_KEY: return stage.GetFDTargetPiece(PIECE_KEY);
        case DOLPHIN_TARGET_CAKE: return stage.GetFDTargetPanel(PANEL_CAKE_TOP_LEFT);
        case DOLPHIN_TARGET_CAGE: return stage.GetFDTargetPanel(PANEL_CAGE);
        case DOLPHIN_TARGET_LOCK: return stage.GetFDTargetPanel(PANEL_LOCKED);
        case DOLPHIN_TARGET_BOTTLE: return stage.GetFDTargetPiece(PIECE_BOTTLE);
        case DOLPHIN_TARGET_SPIRAL: return stage.GetFDTargetPiece(PIECE_SPIRAL);
        case DOLPHIN_TARGET_MONKEY: return stage.GetFDTargetPiece(PIECE_MONKEY);
        case DOLPHIN_TARGET_WAFFLE: return stage.GetFDTargetPanel(PANEL_WAFFLE);
        case DOLPHIN_TARGET_COLOR_FRAME: return stage.GetFDTargetPanel(PANEL_FRAME_RANDOM);
        case DOLPHIN_TARGET_FROST: return stage.GetFDTargetPanel(PANEL_FROST);
        case DOLPHIN_TARGET_GOLD:
            // Looking for a cell without gold makes sense only for a dolphin that carries gold,
            // and only while the gold goal is open.
            return gold && stage.m_pStageMission->HasUnfinishedGoal(GOAL_GOLD) ? stage.GetFDTargetNotYetGoldItem()
                                                                               : nullptr;
        case DOLPHIN_TARGET_COOKIE: return stage.GetFDTargetPiece(PIECE_COOKIE);
        case DOLPHIN_TARGET_AXE: return stage.GetFDTargetPiece(PIECE_AXE);
        case DOLPHIN_TARGET_WOOD: return stage.GetFDTargetPiece(PIECE_WOOD);
        case DOLPHIN_TARGET_LAMP: return stage.GetFDTargetPanel(PANEL_LAMP);
        default: return nullptr;
    }
}

void ClearSpot(Board* target, bool big, bool gold) {
    BoardList cells{target};
    // The list already holds the target; a big dolphin adds the rhombus around it with a radius of
    // 2.
    if (big) target->GetRhombusBoardsFromDistance(cells, kBlastRadius, /*exact=*/false);
    PieceDef::DestroyBySequencial(cells, Sweep{.gold = gold});
    if (!big) return;
    target->GetStage()->StartShakeAction();
    KxSound::sPlay(SOUND_BOMB);
}

void ClearLines(Board* target, int color, eDOLPHIN_LINE_TYPE shape, bool gold) {
    GameStage* stage = target->GetStage();
    if (shape == DOLPHIN_ROW) stage->ShowEffectHorizontal(&target->m_pt, color);
    if (shape == DOLPHIN_COLUMN) stage->ShowEffectVertical(&target->m_pt, color);
    if (shape == DOLPHIN_CROSS) stage->ShowEffectCross(&target->m_pt, color);
    // Asked once, before the first arm runs, because clearing may change the target. All arms of
    // the shape thus get the same answer.
    const bool laysGold = gold && target->IsGoldItemPossible();
    for (const Arm& arm : kArms) {
        if (arm.shape == shape) PieceDef::PerformLine(target, arm.dir, arm.start, arm.withTarget, /*skip=*/0, laysGold);
    }
    KxSound::sPlay(SOUND_LINE);
}

void LandDolphin(Board* target, int color, eDOLPHIN_LINE_TYPE shape, bool big, bool gold) {
    GameStage* stage = target->GetStage();
    // Takes back the count that DolphinFly raised at the start. The two must stay paired, or the
    // target would never become stable again.
    target->UnstableCount(-1);
    stage->ShowSmoke(&target->m_pt);
    stage->StartHammerAction(target);
    GameManager::s_pGM->ShowDolphinBubble(stage->WorldPositionForBoard(&target->m_pt));
    if (shape == DOLPHIN_PLAIN) {
        ClearSpot(target, big, gold);
    } else {
        ClearLines(target, color, shape, gold);
    }
    // The mark goes last. Until then PickTarget passes over this cell, so a dolphin set off by the
    // clearing above would look for another one.
    target->SetDolphinTarget(false);
}

void LandFrog(Board* frogCell, Board* target, bool gold) {
    GameStage* stage = target->GetStage();
    BoardList smashed{target};
    // The target is already in the list, and the cells of the area around it join it, so the
    // frog's landing hits all of them.
    target->GetBoardsFromArea(smashed, 0, 1);
    for (Board* cell : smashed) {
        // Gold is laid before the hit, while the cell is still as the frog found it.
        if (gold) cell->CreateGoldItem(0);
        cell->Hit();
    }

    // The colour must be read before the next statement deletes the frog's piece. It is needed
    // afterwards to draw the colour of the new frog on the target.
    const int oldColor = frogCell->GetColorIndex();
    frogCell->ChangeGamePiece(nullptr, /*deleteOld=*/true);
    // The frog's old cell is empty now, and this asks for pieces to be dropped into it.
    frogCell->SetNeedDropCheck(true);
    // This also releases the unstable count that the jump raised.
    target->ResetPiece(GameStage::s_pPieceDef[PIECE_FROG], stage->GetRandomColorIndex(oldColor), {.fireCreate = true});
    KxSound::sPlay(SOUND_BOMB);
    stage->ShowSmoke(&target->m_pt);
}

}  // namespace

void GameStage::EnableFrogJump(Board* frogCell) {
    m_pGameScene->ShowUseItem(this, frogCell, kNoBooster);
}

void GameStage::FrogJump(Board* frogCell, Board* target) {
    // Gold on either end is enough. It is read now and carried to the landing, whatever happens to
    // the two cells in between.
    const bool gold = target->GetGoldItem() || frogCell->GetGoldItem();
    StopHint();
    WaitStable(kFrogWaitSeconds);
    target->UnstableCount(+1);

    // This reference keeps the sprite alive between leaving its old parent and joining the effect
    // layer.
    const engine::RefPtr frog = static_cast<FrogSpr*>(frogCell->GetPiece()->m_pPieceSpr);
    frog->StopAngryMotion();
    frog->removeFromParent(/*cleanup=*/false);
    m_pEffectLayer->addChild(frog.get());
    const auto leap = act::parallel(act::scaleTo(kFrogLeapSeconds, kFrogLeapScale),
                                    act::moveTo(kFrogLeapSeconds, target->GetCenter()));
    // The frog grows to double size on the way, hovers, and shrinks as it comes down. The board is
    // changed by LandFrog after 0.6 seconds; until then the frog's piece still lies in its old
    // cell.
    frog->runAction(act::sequence(leap, act::delay(kFrogHoverSeconds), act::scaleTo(kFrogFallSeconds, 1.f),
                                  act::call([=] { LandFrog(frogCell, target, gold); })));
    KxSound::sPlay(SOUND_FROG_JUMP);
}

void GameStage::DolphinFly(const PT* from, int color, eDOLPHIN_LINE_TYPE shape, bool big, bool gold) {
    Board* target = GetFlyingDolphinTarget(gold);
    // With no target at all, the dolphin comes down on the cell it started from. If the board has
    // no such cell either, nothing is launched and no count is raised.
    if (!target) target = GetBoard(from->x, from->y);
    if (!target) return;
    // Mark and count are set before the flight begins, so that another dolphin launched in the
    // same step already sees them. LandDolphin undoes both.
    target->SetDolphinTarget(true);
    target->UnstableCount(+1);

    // The dolphin is a child of the scene, so start and way are in world coordinates.
    const engine::Vec2 start = m_pEffectLayer->toWorld(PositionForBoard(from));
    const engine::Vec2 way = WorldPositionForBoard(&target->m_pt) - start;
    // Measured on the board, not on the screen: a shake, which is only for show, must not decide when the hit lands.
    const bool far = PositionForBoard(from).distance(target->GetCenter()) > kLongFlightDistance;
    const float seconds = far ? kLongFlightSeconds : kShortFlightSeconds;

    auto* dolphin = m_pGameScene->add<FlyingDolphin>(kSceneFlightDepth, color, shape, big, gold);
    dolphin->setPosition(start);
    GameManager::s_pGM->ShowDolphinBubble(WorldPositionForBoard(from));
    // The picture is mirrored for a way to the left; a flight straight up or down keeps it
    // unmirrored.
    dolphin->SetFlipX(way.x < 0);
    // The landing comes before the removal in the same sequence. The callback takes copies of the
    // dolphin's settings and does not touch the sprite.
    dolphin->runAction(act::sequence(SineMoveBy::create(seconds, 0.5f, kFlightSway, way),
                                     act::call([=] { LandDolphin(target, color, shape, big, gold); }),
                                     act::removeSelf()));
    // Falls in the middle of the flight, from 0.32 to 0.48 seconds for a short one and from 0.48
    // to 0.72 for a long one. The sprite is still there then, since it is removed only after the
    // whole flight.
    dolphin->runAfter(seconds * engine::randomBetween(0.4f, 0.6f), [dolphin] { dolphin->ShowDolphinBubble(); });
    dolphin->FlyingDolphinSound(far ? SOUND_FISH_FLYING2 : SOUND_FISH_FLYING1);
}

Board* GameStage::GetFlyingDolphinTarget(bool gold) const {
    // The order of the list is the priority: the first kind with a candidate wins, however many
    // cells the later kinds have. An ordinary piece is the last resort, and even that can come
    // back as null.
    for (const int target : m_iDolphinTargetOrders) {
        if (Board* cell = FindTarget(*this, target, gold)) return cell;
    }
    return GetFDTargetNormalPiece();
}

Board* GameStage::GetFDTargetPiece(ePIECE_TYPE kind) const {
    if (kind == PIECE_TREASURE_1) return PickCellUnderTreasure(*this);
    return PickTarget(*this, [kind](const Board* cell) { return cell->GetPDType() == kind; });
}

Board* GameStage::GetFDTargetPanel(ePANEL_TYPE kind) const {
    return PickTarget(*this, [kind](const Board* cell) { return IsPanelTarget(cell, kind); });
}

Board* GameStage::GetFDTargetShade() const {
    return PickTarget(*this, [](const Board* cell) { return cell->GetShade() > 0; });
}

Board* GameStage::GetFDTargetNotYetGoldItem() const {
    return PickTarget(*this, [](const Board* cell) { return cell->IsGoldItemPossible() && !cell->GetGoldItem(); });
}

Board* GameStage::GetFDTargetNormalPiece() const {
    return GetFDTargetPiece(PIECE_NORMAL);
}
