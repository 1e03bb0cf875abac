// The score bar in the header of the game screen, with its three star marks. Event levels have no marks.
#pragma once

#include <array>

#include "engine/Engine.h"

class Gauge : public engine::Node {
public:
    static constexpr int kStars = 3;

    Gauge();
    void SetGauge();

    void InitGaugeScore(const int stars[kStars]);
    void SetGaugeScore(int score);
    // Lights every mark up to `index`.
    void OnAchieveStar(int index);
    void EffectStar(int index);

    int m_iMaxScore = 0;
    int m_iStarIndex = -1;  // the highest star reached

private:
    float ShareOfMax(int score) const;

    float m_fWidth = 0.f;
    std::array<engine::Sprite*, kStars> m_pStarMark{};
    std::array<bool, kStars> m_bStarShown{};
    engine::ProgressTimer* m_pBar = nullptr;
};
