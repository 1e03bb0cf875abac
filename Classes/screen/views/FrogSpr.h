// The frog's view. It counts what the frog has eaten and turns angry, ready to jump, at the stage's frog count.
#pragma once

#include "Classes/screen/views/PieceSpr.h"

class GameStage;

class FrogSpr : public PieceSpr {
public:
    FrogSpr(GameStage* stage, int kind, int color);

    // With `showText`, a frog that turns angry is announced across the screen.
    void AddEatingCount(int count, bool showText);
    void SetEatingCount(int count) override { AddEatingCount(count, false); }
    int GetEatingCount() const override { return m_iEatingCount; }

    void PMotion();
    void AngryMotion();
    void StopAngryMotion();
    void StartEatingAni();
    void AnimationEnd(int track) override;

    bool m_bAngry = false;
    bool m_bEating = false;

private:
    GameStage* m_pStage;
    int m_iEatingCount = 0;
};
