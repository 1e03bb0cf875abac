// A collected plank on its way to the road, in world coordinates. It either lights the road cell or breaks what is
// in the way, and removes itself.
#pragma once

#include "engine/Engine.h"

class Board;

class FlyingWood : public engine::Sprite {
public:
    // `mode` is Board::GetWoodDestoytPanelStrength of `to`.
    FlyingWood(Board* from, Board* to, int mode);

private:
    engine::Vec2 m_ptPrev;  // where the flight starts
};
