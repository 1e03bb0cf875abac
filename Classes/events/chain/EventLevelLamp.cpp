/*
 * Switches a lamp between two pictures and keeps a flame on it while it is lit. SetOnOff makes the
 * change, and ClearAction reaches it after a delay and a shake.
 */
#include "Classes/events/chain/EventLevelLamp.h"

#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/Shake.h"

namespace act = engine::act;

namespace {

constexpr const char* kOnPicture = "panel/lamp_on.png";
constexpr const char* kOffPicture = "panel/lamp_off.png";
constexpr engine::Vec2 kWick{21.5f, 15.5f};

}  // namespace

EventLevelLamp::EventLevelLamp() : m_pLampSprite(ui::AddPicture(this, kOffPicture, {}, 2)) {}

void EventLevelLamp::SetOnOff(bool on, bool sound) {
    // Repeating the current state does nothing, so no second flame is made and no sound is played.
    if (m_bOn == on) return;
    m_bOn = on;
    m_pLampSprite->setImage(on ? kOnPicture : kOffPicture);
    if (m_pFire) m_pFire->removeFromParent();
    // Lighting needs a running scene, which creates the flame. The result may be null, and the
    // lamp is then lit without one.
    m_pFire = on ? KxScene::s_pNowScene->StartParticle(particles::kLampFire) : nullptr;
    if (m_pFire) {
        m_pFire->setPositionType(engine::ParticleSystem::PositionType::Free);
        m_pFire->setPosition(kWick);
        // As a child of the sprite the flame moves with it, and kWick is measured in the sprite's
        // own space.
        m_pLampSprite->addChild(m_pFire.get());
    }
    if (sound) KxSound::sPlay(SOUND_FIRE_ON);
}

void EventLevelLamp::ClearAction(float delay) {
    m_pLampSprite->runAction(
        act::sequence(act::delay(delay), Shake::create(0.5f, 10, 4), act::call([this] { SetOnOff(true, true); })));
}
