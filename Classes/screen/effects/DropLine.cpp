/*
 * Walks an arrow along the chain in m_DropBoards and makes the piece in each cell swell as it
 * passes. AnimateDropLine shows one cell and schedules itself for the next, with m_iStep as both
 * the position and the sign that a run is under way.
 */
#include "Classes/screen/effects/DropLine.h"

#include "Classes/board/Board.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/views/PieceSpr.h"

namespace act = engine::act;

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kPulseScale = 1.2f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;
// By eGRAVITY; the picture points up.
constexpr float kArrowDegrees[GRAVITY_COUNT] = {180, 0, 90, 270};

void PulsePiece(const Board* cell) {
    const GamePiece* piece = cell->GetPiece();
    // A piece in a lockbox is shown small, and the pulse would leave it at full size.
    if (cell->GetPndType() == PANEL_LOCKBOX || !piece || !piece->m_pPieceSpr) return;
    piece->m_pPieceSpr->runAction(
        act::sequence(act::scaleTo(kSwellSeconds, kPulseScale), act::scaleTo(kShrinkSeconds, 1.f)), ACTION_TAG_PULSE);
}

}  // namespace

DropLine::DropLine(GameStage* stage) : Sprite("play/drop_direction.png"), m_pStage(stage) {
    setVisible(false);
}

void DropLine::StartAnimateDropLine() {
    if (m_iStep != kIdle) return;
    stopAllActions();
    m_iStep = 0;
    setVisible(true);
    AnimateDropLine();
}

void DropLine::AnimateDropLine() {
    const Board* cell = GetDropBoard(m_iStep);
    // The end of the chain resets the step, which lets the next start through. An empty chain ends
    // here at once, hidden again.
    if (!cell) {
        m_iStep = kIdle;
        setVisible(false);
        return;
    }
    setPosition(m_pStage->PositionForBoard(&cell->m_pt));
    if (cell->m_iGravity >= 0 && cell->m_iGravity < GRAVITY_COUNT) setRotation(kArrowDegrees[cell->m_iGravity]);
    runAfter(kStepSeconds, [this] {
        ++m_iStep;
        AnimateDropLine();
    });
    // A pulse lasts 0.3 s and a step 0.1 s, so neighbouring pulses overlap like a wave.
    PulsePiece(cell);
}

Board* DropLine::GetDropBoard(int n) const {
    return n >= 0 && n < std::ssize(m_DropBoards) ? m_DropBoards[n] : nullptr;
}
