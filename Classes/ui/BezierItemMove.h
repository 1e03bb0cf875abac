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
    // Relative to the piece's start.
    struct BezierConfig {
        engine::Vec2 end, control1, control2;
    };

    static constexpr BezierConfig s_BezierConfigWeek{{}, {41, 72}, {1, 199}};
    static constexpr BezierConfig s_BezierConfigSaveBank{{}, {2, 80}, {-32, 127}};
    static constexpr BezierConfig s_BezierConfigWeekColect{{-40, 0}, {-1, 48}, {-28, 63}};

    BezierConfig GetBezierConfig() const;
    engine::Node* GetItemNode();
    engine::Sprite* GetCoinSprite();
    engine::ActionPtr GetSequence(float delay) const;
    void EndMove(engine::Node* piece);
    void PlaySoundCoin() const;
    void Finish();
    engine::Vec2 GetStart() const { return {m_iStartX, m_iStartY}; }
    bool IsItem() const { return m_iKind >= REWARD_FLY_COLLECT_FIRST && m_iKind <= REWARD_FLY_COLLECT_LAST; }

    KxScene* m_pScene;
    std::function<void(int)> m_fnPerItem;
    std::function<void()> m_fnDone;
    int m_iAmount;  // Not yet handed out.
    int m_iValue = 0;
    int m_iLanded = 0;
    int m_iPieceCount = 0;
    int m_iKind;
    int m_iStartX;
    int m_iStartY;
};
