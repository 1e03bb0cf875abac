#pragma once

#include <functional>

#include "engine/Engine.h"

class KxScene;
struct stBezierCoin;

// The scene's one modal coin flight: coins burst from a point, swing out and bounce into the coin counter, which counts
// them as they land. It is only a show; the player has been paid already. Started through KxScene::ShowBezierCoin.
class BezierCoin : public engine::Node {
public:
    BezierCoin(KxScene* scene, int amount, int kind, std::function<void()> done);

    void SetStartPos(int x, int y);
    void StartAni();

private:
    void StartMove(engine::Sprite* coin, int index, engine::Vec2 target);
    void EndMove(engine::Sprite* coin);
    void PlaySoundCoin();
    void Finish();

    KxScene* m_pScene;
    std::function<void()> m_fnDone;
    const stBezierCoin* m_pTuning;
    int m_iAmount;     // Not yet added to the display.
    int m_iCoinValue;  // What each coin but the last adds.
    int m_iFlying = 0;
    int m_iCoinCount;
    int m_iKind;
    int m_iStartX;
    int m_iStartY;
};
