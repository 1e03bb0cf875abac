// Groups of four bubbles that rise along the paths of play/bubble.json, over and over.
#pragma once

#include <array>

#include "engine/Engine.h"

struct stSplineBubble;

class BubbleSpline : public engine::Node {
public:
    static constexpr int kBubbles = 4;

    // `kind`, 0 to 2, staggers the groups: it says where and when this one first rises.
    explicit BubbleSpline(int kind);

    void MoveAction();
    virtual void StartMove(int index);
    void EndMove();

protected:
    // Leaves the bubbles to the subclass, whose StartMove cannot be reached from this constructor.
    BubbleSpline() = default;
    void InitBubbles(int kind, const char* frame, const char* animation);
    int GetTunedScale(int index) const;
    void Rise(int index, int scalePercent);

    std::array<engine::Sprite*, kBubbles> m_pBubbleSpr{};

private:
    bool m_bSwap = false;  // the last two bubbles trade sizes
    int m_iKind = 0;
    const stSplineBubble* m_pTuning = nullptr;
    int m_iEndCount = 0;
};

// Bubbles under water: each fades when it reaches the surface.
class OceanBubbleSpline : public BubbleSpline {
public:
    explicit OceanBubbleSpline(int kind);

    void StartMove(int index) override;
    void update(float dt) override;

    float m_fWaterTop;

private:
    std::array<bool, kBubbles> m_bFaded{};
};
