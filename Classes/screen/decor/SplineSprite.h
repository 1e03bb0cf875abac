// A fish that swims across the background for ever, along one of the two paths of play/spline_<set>.json.
#pragma once

#include "engine/Engine.h"

struct stSpline;

class SplineSprite : public engine::Sprite {
public:
    // Sets 0 and 2 swim to the right, 1 and 3 to the left.
    explicit SplineSprite(int set);

    void SetStartPosition(float x, float y);
    void StartMove();
    void EndMove() { StartMove(); }

    // Turns the fish towards where it is moved.
    using Sprite::setPosition;
    void setPosition(engine::Vec2 position) override;

private:
    int m_iSet;
    engine::Vec2 m_ptStart;
    const stSpline* m_pTuning;
};
