// A sprite that drags five fading copies of itself, and optionally sparks, wherever it is moved.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/Engine.h"

class SpriteTrail : public engine::Sprite {
public:
    // Adds itself to `parent` at `z`, and what it drags just below.
    SpriteTrail(const std::string& image, engine::Node* parent, int z, float x, float y, bool particle);
    ~SpriteTrail() override;

    void update(float dt) override;

private:
    static constexpr int kGhosts = 5;

    void RecordPosition();
    void DropOldest();
    void PlaceGhosts();

    float m_fElapsed = 0.f;
    float m_fInterval = 0.03f;  // seconds between two recorded positions
    int m_iSlot = 0;            // the slot written next
    int m_iCount = 0;
    std::array<engine::RefPtr<engine::Sprite>, kGhosts> m_pGhost;
    std::array<engine::Vec2, kGhosts> m_ptSlot{};
    std::deque<int> m_Order;  // slots, newest first
    engine::Vec2 m_ptLast;
    engine::RefPtr<engine::ParticleSystem> m_pParticle;
};
