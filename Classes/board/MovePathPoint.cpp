/*
 * Moves a piece's view along the piece's path, one straight segment at a time. step() first waits
 * out the spawn queue, then fixes the start of the drop phase and loads the first segment.
 * update() ignores its argument and works out the position from the drop clock; on arrival it
 * loads the next segment, or finishes after the last. The path is read through a pointer into the
 * piece, so the piece and its points must outlast the action.
 */
#include "Classes/board/MovePathPoint.h"

#include <algorithm>

#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr float kStartSpeed = 14.f;
constexpr float kSpeedGain = 2.f;  // a second
constexpr float kTopSpeed = 30.f;

float DropClock() {
    return GameManager::s_pGM->m_fDropClock;
}

}  // namespace

engine::RefPtr<MovePathPoint> MovePathPoint::create(float duration, GamePiece* piece, Completion end) {
    return engine::makeRef<MovePathPoint>(duration, piece, std::move(end));
}

MovePathPoint::MovePathPoint(float duration, GamePiece* piece, Completion end)
    : engine::IntervalAction(duration),
      m_pGamePiece(piece),
      m_iPointCount(static_cast<int>(piece->m_PathPoints.size())),
      m_pPathPoints(&piece->m_PathPoints),
      m_EndCallback(std::move(end)) {}

float MovePathPoint::GetSpeed(float seconds) {
    // Reaches the cap after 8 seconds: 14 + 2 * 8 = 30.
    return std::min(kStartSpeed + kSpeedGain * seconds, kTopSpeed);
}

void MovePathPoint::step(float) {
    if (m_bWaitSpawn) {
        const int key = m_pGamePiece->m_iSpawnKey;
        if (key != GamePiece::kNoSpawnKey && m_pGamePiece->m_pStage->IsWaitingInSpawnQueue(key, m_pGamePiece)) return;
        m_bWaitSpawn = false;
    }
    if (!m_bStarted) SetDropStartTime();
    if (m_iCurIndex == kNotStarted) ChangeCurIndex();
    update(0.f);
}

void MovePathPoint::update(float) {
    if (m_bWaitSpawn) return;
    if (m_fProgress < 1.f) {
        const float speed = GetSpeed(DropClock() - m_fDropStartTime);
        // The present speed is applied to the whole time since the segment began. One second into
        // the phase it is 16, so the factor is 256 times the multiplier.
        const float distance = (DropClock() - m_fSegmentStartTime) * GamePiece::s_fDropSpeedMultiply * speed * speed;
        // The clock goes back to 0 when the drop phase is cut short.
        m_fProgress = std::clamp(distance / m_fSegmentLength, 0.f, 1.f);
    }
    if (m_fProgress < 1.f) {
        target()->setPosition(m_StartPos.lerp(m_EndPos, m_fProgress));
        return;
    }
    // Must come before ChangeCurIndex(), which takes the view's position as the start of the next
    // segment.
    target()->setPosition(m_EndPos);
    LeaveSpawnQueue();
    if (m_iCurIndex + 1 < m_iPointCount) {
        ChangeCurIndex();
    } else {
        finish();
    }
}

void MovePathPoint::onStop(engine::Node&) {
    if (isDone()) m_EndCallback();
}

// The first piece that moves starts the phase for all.
void MovePathPoint::SetDropStartTime() {
    m_bStarted = true;
    float& phaseStart = m_pGamePiece->m_pStage->m_fDropStartTime;
    if (phaseStart == 0.f) phaseStart = DropClock();
    m_fDropStartTime = phaseStart;
}

void MovePathPoint::ChangeCurIndex() {
    const stPathPoint& point = (*m_pPathPoints)[++m_iCurIndex];
    m_pGamePiece->m_iPathIndex = point.index;
    if (point.index + 1 == m_iPointCount) m_pGamePiece->m_bLastSegment = true;
    m_StartPos = target()->position();
    m_EndPos = point.position;
    m_fSegmentLength = m_StartPos.distance(m_EndPos);
    m_fSegmentStartTime = DropClock();
    // A segment of no length counts as travelled at once, which keeps update() from dividing by
    // zero.
    m_fProgress = m_fSegmentLength > 0.f ? 0.f : 1.f;
}

void MovePathPoint::LeaveSpawnQueue() {
    // The key is cleared as it is read, so arrivals after the first find none and remove nothing.
    const int key = std::exchange(m_pGamePiece->m_iSpawnKey, GamePiece::kNoSpawnKey);
    if (key != GamePiece::kNoSpawnKey) m_pGamePiece->m_pStage->RemoveSpawnMapGamePiece(key, m_pGamePiece);
}
