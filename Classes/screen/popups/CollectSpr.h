#pragma once

#include <string>

#include "engine/Engine.h"

// The icon of one level goal with its number, and a mark when the goal is met or missed.
class CollectSpr : public engine::Node {
public:
    CollectSpr(const std::string& picture, int kind);

    void SetRemainCount(int count, int target);  // At 0 the done mark replaces the number.
    void SetCollectCount(int count);
    void SetFailedSpr();

    void AnimateGain(bool slow);
    void EndAnimateGain() { m_bAnimating = false; }

private:
    bool m_bAnimating = false;
    engine::Sprite* m_pIcon;
    engine::Label* m_pCountLabel;
    engine::Sprite* m_pClearSpr;
};
