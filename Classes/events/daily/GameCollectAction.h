// The small gauge that, after a won level, adds what the level collected to today's weekday event. It removes itself.
#pragma once

#include <functional>

#include "engine/Engine.h"

class BgBlack;
class EventData;
class GameScene;

class GameCollectAction : public engine::Sprite {
public:
    GameCollectAction(GameScene* scene, EventData* event, int amount, std::function<void()> done);

    void StartBezierMove();

private:
    void EndBezierCoinMove(int amount);
    void EndBezierCoin(int amount);

    std::function<void()> m_fnDone;
    GameScene* m_pScene;
    BgBlack* m_pBgBlack;
    EventData* m_pEventData;
    int m_iFlyKind;
    int m_iAmount;
    engine::LoadingBar* m_pGauge;
    engine::Label* m_pCountLabel;
    engine::Node* m_pCollectIcon;
};
