#pragma once

#include <functional>

#include "Classes/ui/RewardFlight.h"
#include "engine/Engine.h"

class KxScene;

// A free-standing flight of coins into the coin counter or the bank, or of one weekday item. Add it to a scene or popup
// and call StartMove; it blocks all touches until its last piece has landed, and then removes itself.
class BezierItemMove : public engine::Node {
public:
    BezierItemMove(KxScene* scene, int amount, int kind, int x, int y, std::function<void(int value)> perItem,
                   std::function<void()> done);

    void StartMove();
    void StartAni();  // A burst of particles at the start point.

private:
    bool IsItem() const { return m_iKind >= REWARD_FLY_COLLECT_FIRST && m_iKind <= REWARD_FLY_COLLECT_LAST; }

    KxScene* m_pScene;
};
