/*
 * Records where the sprite has been at short intervals and places faded copies there. The
 * positions sit in a ring of slots, and m_Order lists the slots in use, as many as m_iCount says.
 * While the sprite rests, one copy goes per interval until none is left.
 */
#include "Classes/screen/decor/SpriteTrail.h"

#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"

namespace {

constexpr float kSmallestGhost = 0.4f;  // the share of the sprite's size towards which the ghosts shrink

}  // namespace

SpriteTrail::SpriteTrail(const std::string& image, engine::Node* parent, int z, float x, float y, bool particle)
    : Sprite(image), m_ptLast(x, y) {
    setPosition(m_ptLast);
    parent->addChild(this, z);
    if (particle) m_pParticle = effects::AddEmitter(parent, z - 1, m_ptLast, particles::kTrail);
    for (auto& ghost : m_pGhost) {
        ghost = parent->add<engine::Sprite>(z - 1, image);
        ghost->setVisible(false);
    }
    scheduleUpdate();
}

SpriteTrail::~SpriteTrail() {
    // The ghosts are children of the parent, not of this sprite, so they would otherwise stay on
    // screen.
    for (const auto& ghost : m_pGhost) ghost->removeFromParent();
    // The sparks are endless. Once stopped, the emitter removes itself when the last has died.
    if (m_pParticle) m_pParticle->stopEmitting();
}

void SpriteTrail::update(float dt) {
    if (m_pParticle) m_pParticle->setPosition(position());
    // At 60 frames a second two frames add up to 0.033 s, so every third one records.
    if (m_fElapsed < m_fInterval) {
        m_fElapsed += dt;
        return;
    }
    m_fElapsed = 0;
    if (position() != m_ptLast) {
        RecordPosition();
    } else if (m_iCount > 0) {
        DropOldest();
    }
    PlaceGhosts();
}

void SpriteTrail::RecordPosition() {
    m_ptLast = m_ptSlot[m_iSlot] = position();
    m_Order.push_front(m_iSlot);
    m_iSlot = (m_iSlot + 1) % kGhosts;
    // A sixth entry reuses the slot of the oldest, which therefore has to leave the list.
    if (++m_iCount > kGhosts) DropOldest();
}

void SpriteTrail::DropOldest() {
    m_Order.pop_back();
    --m_iCount;
}

void SpriteTrail::PlaceGhosts() {
    for (int i = 0; i < kGhosts; ++i) {
        engine::Sprite& ghost = *m_pGhost[i];
        ghost.setVisible(i < m_iCount);
        if (i >= m_iCount) continue;
        // The newest ghost gets 5/6, so opacity 212 and scale 0.9; the fifth gets 1/6, so 42 and
        // 0.5.
        const float strength = static_cast<float>(kGhosts - i) / (kGhosts + 1);
        ghost.setPosition(m_ptSlot[m_Order[i]]);
        ghost.setOpacity(static_cast<int>(strength * 255));
        ghost.setScale(std::lerp(kSmallestGhost, 1.f, strength) * scaleX());
    }
}
