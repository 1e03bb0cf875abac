// The fall of a piece's view along the piece's path. All falling pieces speed up together, by the game manager's drop
// clock, and a spawned piece waits until those spawned before it have entered the board.
#pragma once

#include "Classes/board/GamePiece.h"

class MovePathPoint : public engine::IntervalAction {
public:
    // The piece must have a path. `end` runs on arrival, and not when the view is removed on the way.
    static engine::RefPtr<MovePathPoint> create(float duration, GamePiece* piece, Completion end);
    MovePathPoint(float duration, GamePiece* piece, Completion end);

    void step(float seconds) override;
    void update(float unused) override;

    // After this many seconds of a drop phase. Its square, times GamePiece::s_fDropSpeedMultiply, is units a second.
    static float GetSpeed(float seconds);

private:
    static constexpr int kNotStarted = -1;

    void onStop(engine::Node& view) override;
    void SetDropStartTime();
    void ChangeCurIndex();
    void LeaveSpawnQueue();

    GamePiece* m_pGamePiece;
    bool m_bWaitSpawn = true;
    bool m_bStarted = false;
    float m_fDropStartTime = 0.f;  // this and the next are drop-clock times
    float m_fSegmentStartTime = 0.f;
    float m_fProgress = 0.f;
    float m_fSegmentLength = 0.f;
    int m_iCurIndex = kNotStarted;
    int m_iPointCount;
    const std::vector<stPathPoint>* m_pPathPoints;
    engine::Vec2 m_StartPos;
    engine::Vec2 m_EndPos;
    Completion m_EndCallback;
};
