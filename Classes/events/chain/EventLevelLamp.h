// One lamp of the chain's lamp theme; a won step lights it.
#pragma once

#include "engine/Engine.h"

class EventLevelLamp : public engine::Node {
public:
    EventLevelLamp();

    void SetOnOff(bool on, bool sound);
    // After `delay` the lamp shakes and lights.
    void ClearAction(float delay);

private:
    bool m_bOn = false;
    engine::Sprite* m_pLampSprite;
    engine::RefPtr<engine::ParticleSystem> m_pFire;
};
