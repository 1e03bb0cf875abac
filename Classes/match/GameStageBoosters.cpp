// The three boosters, and the shakes that other impacts share with them. A booster's use is no move: the turn goes
// from IDLE straight to WAIT_STABLE, for as long as the booster's animation lasts.
#include "Classes/board/Board.h"
#include "Classes/core/Boosters.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/views/PanelSpr.h"
#include "Classes/screen/views/PieceSpr.h"
#include "Classes/ui/Shake.h"

namespace act = engine::act;

namespace {

// The same value times the hit, the sound with its shakes, and the wait, so all three fall on the
// end of the swing.
constexpr float kHammerSwingSeconds = 0.5f;
constexpr float kBoosterFallSeconds = 0.4f;  // until the cross bomb or the lightning has come down on its cell
constexpr float kStrikeSeconds = 1.f;
constexpr float kLongestTwitchDelay = 0.2f;

constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeRings = 2;
constexpr float kRingDelay = 0.05f;

// The cross bomb's shock wave, by a cell's distance in steps along rows and columns.
constexpr float kWaveDelayPerStep = 0.03f;
constexpr float kWaveBulge = 1.2f;
constexpr float kWaveBulgePerStep = 0.02f;
constexpr float kWavePush = 10.f;
constexpr float kWaveSwingSeconds = 0.1f;  // out, and the same again back
constexpr float kWaveMargin = 0.01f;

// Null for a cell without a piece; callers rely on this to skip empty cells.
PieceSpr* PieceView(const Board* cell) {
    return cell->GetPiece() ? cell->GetPiece()->m_pPieceSpr : nullptr;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// A shake still running under the same tag is stopped first, so impacts in quick succession do not
// pile up on one picture.
void Rattle(engine::Node* picture, float delay) {
    if (!picture) return;
    picture->stopAllActionsByTag(ACTION_TAG_IMPACT_SHAKE);
    picture->runAction(act::sequence(act::delay(delay), Shake::create(kShakeSeconds, 1, 4)), ACTION_TAG_IMPACT_SHAKE);
}

// Both movements are relative and undo themselves: scaling by 1.2 and then by 1 / 1.2 gives the
// old scale, and the push is followed by its opposite. The picture thus ends where it began,
// whatever its scale or position was. The two sequences run side by side.
void RideWave(engine::Node* picture, float delay, float bulge, engine::Vec2 push) {
    if (!picture) return;
    picture->runAction(act::sequence(act::delay(delay), act::scaleBy(kWaveSwingSeconds, bulge),
                                     act::scaleBy(kWaveSwingSeconds, 1 / bulge)));
    picture->runAction(
        act::sequence(act::delay(delay), act::moveBy(kWaveSwingSeconds, push), act::moveBy(kWaveSwingSeconds, -push)));
}

}  // namespace

// An unknown booster does nothing at all, so no wait is started for it either.
void GameStage::UseBooster(int booster, Board* cell) {
    switch (booster) {
        case USE_ITEM_HAMMER: UseHammerItem(cell); break;
        case USE_ITEM_CROSS_BOMB: UseCrossBombItem(cell); break;
        case USE_ITEM_LIGHTNING: UseLighteningItem(cell); break;
        default: break;
    }
}

void GameStage::UseHammerItem(Board* cell) {
    StopHint();
    m_pGameScene->HammerAni(WorldPositionForBoard(&cell->m_pt));
    cell->Hit({.delay = kHammerSwingSeconds});
    cell->runAfter(kHammerSwingSeconds, [this, cell] {
        KxSound::sPlay(SOUND_BOMB);
        StartHammerAction(cell);
        ShowSmoke(&cell->m_pt);
    });
    WaitStable(kHammerSwingSeconds);
}

void GameStage::UseCrossBombItem(Board* cell) {
    // Read before any hit is ordered, so the four arms carry the gold the cell had when the
    // booster was used.
    const bool gold = cell->GetGoldItem();
    StopHint();
    m_pGameScene->UseItemAni(WorldPositionForBoard(&cell->m_pt), "item/item_2.png");
    cell->Hit({.delay = kBoosterFallSeconds});
    for (const eGM_DIR arm : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
        // The centre is left out because it has its own hit above; with it, each arm would strike
        // it once more.
        PieceDef::PerformLine(cell, arm, kBoosterFallSeconds, /*includeSelf=*/false, /*skip=*/0, gold);
    }
    cell->runAfter(kBoosterFallSeconds, [this, cell] {
        KxSound::sPlay(SOUND_BOMB);
        StartCrossBombAction(cell);
        ShowSmoke(&cell->m_pt);
    });
    WaitStable(kBoosterFallSeconds);
}

void GameStage::UseLighteningItem(Board* cell) {
    StopHint();
    m_pGameScene->UseItemAni(WorldPositionForBoard(&cell->m_pt), "item/item_3.png");
    // The target is hit last, together with the cells of its colour: those get their hits 0.4
    // seconds from now with a delay of 1, which also makes 1.4.
    cell->Hit({.delay = kBoosterFallSeconds + kStrikeSeconds});
    cell->runAfter(kBoosterFallSeconds, [this, cell] {
        KxSound::sPlay(SOUND_BOMB);
        ShowSmoke(&cell->m_pt);
        UseLighteningItemHit(cell);
    });
    WaitStable(kBoosterFallSeconds + kStrikeSeconds);
}

// Runs when the lightning has landed. The piece may have gone by then, and with it the colour to
// look for, so nothing is struck. The target itself is skipped in the loop, since
// UseLighteningItem has already ordered its hit.
void GameStage::UseLighteningItemHit(Board* cell) {
    if (!cell->IsPieceExist()) return;
    const bool gold = cell->GetGoldItem();
    const int color = cell->GetColorIndex();
    for (Board* other : Cells()) {
        if (other == cell || !other->IsNowPieceMatch() || other->GetColorIndex() != color) continue;
        ShowLightening(&cell->m_pt, &other->m_pt, kStrikeSeconds);
        if (PieceSpr* view = PieceView(other)) view->DelayElectMotion(GetRand_0_1() * kLongestTwitchDelay);
        // The gold is timed to the same moment as the hit on that cell.
        if (gold) other->CreateGoldItem(kStrikeSeconds);
        other->Hit({.delay = kStrikeSeconds});
    }
    ShowLightening2(&cell->m_pt, kStrikeSeconds);
    KxSound::sPlay(SOUND_LIGHTNING);
}

// Shakes the neighbours in rings that start one after another: distance 1 at once, distance 2
// after 0.05 seconds. The struck cell is in neither ring.
void GameStage::StartHammerAction(Board* cell) {
    for (int distance = 1; distance <= kShakeRings; ++distance) {
        const float delay = static_cast<float>(distance - 1) * kRingDelay;
        BoardList ring;
        // Asking for the exact distance keeps the inner ring out of the outer one, where it would
        // be shaken again.
        cell->GetRhombusBoardsFromDistance(ring, distance, /*exact=*/true);
        for (const Board* other : ring) {
            if (!other->IsUseHammerOrCrossbombItem()) continue;
            Rattle(PieceView(other), delay);
            Rattle(other->GetPanel()->m_pPanelSpr, delay);
        }
    }
}

// Delay and bulge grow with the distance, while the push has a fixed size per axis and points away
// from the centre. For dx = 2 and dy = -1, steps is 3, the delay 0.09 seconds, the bulge 1.26 and
// the push (10, -10). The centre has no push and only bulges.
void GameStage::StartCrossBombAction(Board* cell) {
    float lastDelay = 0.f;
    for (const Board* other : Cells()) {
        if (!other->IsUseHammerOrCrossbombItem() || other->GetPanel()->IsPndTypeCake() || other->IsPanelDropPass()) {
            continue;
        }
        const int dx = other->m_pt.x - cell->m_pt.x;
        const int dy = other->m_pt.y - cell->m_pt.y;
        const auto steps = static_cast<float>(std::abs(dx) + std::abs(dy));
        const float delay = steps * kWaveDelayPerStep;
        const float bulge = kWaveBulge + steps * kWaveBulgePerStep;
        const engine::Vec2 push = engine::Vec2{Sign(dx), Sign(dy)} * kWavePush;
        lastDelay = std::max(lastDelay, delay);

        if (PieceSpr* view = PieceView(other)) {
            // RideWave returns to the scale it starts from, so a pulse caught halfway would leave
            // the piece at the wrong size.
            view->stopAllActionsByTag(ACTION_TAG_PULSE);
            view->setScale(1);
            RideWave(view, delay, bulge, push);
        }
        RideWave(other->GetPanel()->m_pPanelSpr, delay, bulge, push);
    }
    // Added to the wait that UseCrossBombItem began, because the wave only starts at the impact.
    // If the farthest cell taking part is 8 steps away, this is 0.24 + 0.2 + 0.01 = 0.45 seconds.
    m_fWaitTime += lastDelay + 2 * kWaveSwingSeconds + kWaveMargin;
}

void GameStage::StartShakeAction() {
    m_pBoardClip->stopActionByTag(ACTION_TAG_BOARD_SHAKE);
    // Stopping a shake midway can leave its offset on the node, so it is cleared before the next
    // one begins.
    m_pBoardClip->clearAdditionalTransform();
    m_pBoardClip->runAction(Shake::create(kShakeSeconds, 2, 5), ACTION_TAG_BOARD_SHAKE);
}
