// A puff of dust that drifts from its start again and again, until its owner removes it.
#pragma once

#include <array>

#include "Classes/core/TableRows.h"
#include "engine/Engine.h"

class DustSpr : public engine::Sprite {
public:
    // The dust table interleaves three sets of four paths; `base`, 0 to 2, picks the set.
    explicit DustSpr(int base);

    void SetStartPoision(float x, float y);
    void StartMove();
    void EndMove() { StartMove(); }

private:
    std::array<const stBezierData*, 4> m_pDust{};
    stBezierData m_Bezier{};  // the flight under way
    engine::Vec2 m_ptStart;
};
