/*
 * Fills a bar with the score and lights star marks along it. InitGaugeScore has to run first,
 * because it sets the top score by which ShareOfMax divides, and both the fill and the places of
 * the marks come from that share.
 */
#include "Classes/screen/decor/Gauge.h"

#include "Classes/core/KxSound.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr float kMarkY = 4;
constexpr engine::Vec2 kMarkMiddle{10, 10};

}  // namespace

Gauge::Gauge() {
    SetGauge();
}

void Gauge::SetGauge() {
    m_pBar = add<engine::ProgressTimer>(0, "play/gauge.png");
    m_pBar->setAnchor(engine::anchor::kBottomLeft);
    m_fWidth = m_pBar->contentSize().width;
}

void Gauge::InitGaugeScore(const int stars[kStars]) {
    m_iMaxScore = stars[kStars - 1];
    m_pBar->setPercent(0);
    m_iStarIndex = -1;
    m_bStarShown = {};
    // In an event level the mark pointers stay null, which OnAchieveStar and EffectStar check.
    if (EventLevelManager::s_pEventLevelManager->IsEventLevelPlay()) return;
    for (int i = 0; i < kStars; ++i) {
        // With stars at 1000, 2000 and 4000 the marks stand at a quarter, a half and the full
        // width.
        const engine::Vec2 position{m_fWidth * ShareOfMax(stars[i]), kMarkY};
        ui::AddPicture(this, "play/bg_score_star.png", position);
        m_pStarMark[i] = ui::AddPicture(this, "play/score_star.png", position);
        m_pStarMark[i]->setVisible(false);
    }
}

void Gauge::SetGaugeScore(int score) {
    m_pBar->setPercent(100 * ShareOfMax(score));
}

void Gauge::OnAchieveStar(int index) {
    if (index <= m_iStarIndex) return;
    m_iStarIndex = index;
    for (int i = 0; i < kStars && i <= index; ++i) {
        // The flag keeps a mark from bursting and sounding twice. A jump from no star to index 2
        // lights all three.
        if (std::exchange(m_bStarShown[i], true) || !m_pStarMark[i]) continue;
        m_pStarMark[i]->setVisible(true);
        EffectStar(i);
        KxSound::sPlay(SOUND_STAR_COLLECT);
    }
}

void Gauge::EffectStar(int index) {
    if (m_pStarMark[index]) ui::AddBurst(m_pStarMark[index], particles::kScore, kMarkMiddle);
}

float Gauge::ShareOfMax(int score) const {
    return m_iMaxScore > 0 ? static_cast<float>(score) / static_cast<float>(m_iMaxScore) : 0.f;
}
