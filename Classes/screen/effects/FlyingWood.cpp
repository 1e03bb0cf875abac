/*
 * Sends a collected plank from one cell to another and carries out its task when it arrives. The
 * constructor measures the way, takes a flight time, calls Launch at once and queues the flight,
 * Land and the removal as one sequence. Launch and Land must stay a pair: what the first adds to
 * the target's unstable count, the second takes off. Flight times are chained through statics of
 * GameManager, so the planks of one collection depend on the order in which they are created.
 */
#include "Classes/screen/effects/FlyingWood.h"

#include "Classes/board/Board.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/ui/SineMoveBy.h"

namespace act = engine::act;

namespace {

constexpr float kSecondsPerUnit = 0.0025f;
constexpr float kShortestFlight = 0.4f;
constexpr float kLongestFlight = 0.7f;
constexpr float kStagger = 0.1f;  // each wood of a collection lands this long after the one before
constexpr float kWidestArc = 130.f;
constexpr float kArcWaves = 0.5f;  // one bulge
constexpr float kHopHeight = 50.f;
constexpr float kSettleSeconds = 0.1f;

enum class Task { None, LightRoad, BreakObstacle };

// Asked at the launch and again at the landing: the cell's piece may change in between.
Task TaskAt(const Board* cell, int mode) {
    if (mode == Board::kWoodBlocked) return Task::None;
    const bool pieceInTheWay = cell->GetPDType() == PIECE_SPIRAL || cell->GetPDType() == PIECE_COOKIE;
    // Mode 0 breaks only a spiral or a cookie. Whether the task is None depends on the mode alone,
    // so Launch and Land agree on that even if the piece changes during the flight.
    return mode > 0 || (mode == 0 && pieceInTheWay) ? Task::BreakObstacle : Task::LightRoad;
}

// With a collect count of 0 the distance decides: 200 units give 0.5 s, and 0.6 s is stored for
// the next plank. While the count is not 0, each plank takes the stored time, so the following
// ones fly 0.6 s and 0.7 s, whatever their distance.
float TakeFlightTime(float distance) {
    const float seconds = GameManager::s_iCollectWoodCount != 0
                              ? GameManager::s_fFirstWoodFlyDuration
                              : std::clamp(distance * kSecondsPerUnit, kShortestFlight, kLongestFlight);
    GameManager::s_fFirstWoodFlyDuration = seconds + kStagger;
    return seconds;
}

// The arc bulges towards the middle of the board.
float ArcAmplitude(PT from, PT to, float distance) {
    // Right and growing y, or left and falling y, give a positive amplitude; the other two cases a
    // negative one. An equal y counts as falling. A distance of 200 gives 100, one of 400 is cut
    // to 130.
    const bool onTheRight = to.x > kBoardSize / 2;
    const bool upwards = from.y < to.y;
    const float width = std::min(distance / 2, kWidestArc);
    return onTheRight == upwards ? width : -width;
}

void Launch(Board* cell, int mode) {
    const Task task = TaskAt(cell, mode);
    if (task == Task::LightRoad) ++cell->GetStage()->m_iRoadStepsEarned;
    if (task != Task::None) cell->UnstableCount(+1);
}

void Land(Board* cell, int mode) {
    GameStage* stage = cell->GetStage();
    stage->ShowSmoke(&cell->m_pt);
    stage->StartHammerAction(cell);
    KxSound::sPlay(SOUND_WOOD_AXE_COLLECT);

    const Task task = TaskAt(cell, mode);
    if (task == Task::None) return;
    // The hit comes before the count is lowered, so the cell still counts as unstable while it is
    // being hit.
    if (task == Task::BreakObstacle) cell->Hit();
    cell->UnstableCount(-1);
    cell->AddWoodCount(-1);
    if (task == Task::BreakObstacle) {
        stage->WaitStable(kSettleSeconds);
    } else {
        cell->OnRoad();
    }
}

}  // namespace

FlyingWood::FlyingWood(Board* from, Board* to, int mode)
    : Sprite("piece/wood.png"), m_ptPrev(from->GetStage()->WorldPositionForBoard(&from->m_pt)) {
    setPosition(m_ptPrev);
    const engine::Vec2 way = to->GetStage()->WorldPositionForBoard(&to->m_pt) - m_ptPrev;
    const float seconds = TakeFlightTime(way.length());
    Launch(to, mode);

    // A plank that lands on its own cell has no direction to bulge from, so it hops in place. As
    // the first of a collection it gets the shortest flight, 0.4 s, and hops for 0.3 s.
    const engine::ActionPtr flight =
        way == engine::Vec2{}
            ? act::jumpBy(seconds - kStagger, {}, kHopHeight, 1)
            : SineMoveBy::create(seconds, kArcWaves, ArcAmplitude(from->m_pt, to->m_pt, way.length()), way);
    runAction(act::sequence(flight, act::call([to, mode] { Land(to, mode); }), act::removeSelf()));
}
