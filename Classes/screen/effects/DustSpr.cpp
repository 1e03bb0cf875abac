/*
 * Repeats a short drift, drawing one of the set's paths anew each round. SetStartPoision comes
 * before StartMove, since every round begins by going back to that point.
 */
#include "Classes/screen/effects/DustSpr.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/screen/effects/EffectTools.h"

namespace act = engine::act;

namespace {

constexpr int kDustSets = 3;
// In the dust table's use of the fields: a delay of 0.2 s, a flight of 0.5 s, full size.
constexpr stBezierData kNoFlight{.rotation = 200, .flightMs = 500, .fadeMs = 100};
constexpr float kRestSeconds = 0.3f;

}  // namespace

DustSpr::DustSpr(int base) : Sprite("dust1.png", engine::ImageSource::Sheet) {
    for (int i = 0; i < std::ssize(m_pDust); ++i) {
        // Base 1 reads rows 2, 5, 8 and 11. A missing row stays null and is replaced in StartMove.
        m_pDust[i] = DataMgr::s_pDataMgr->GetDustData(base + 1 + i * kDustSets);
    }
    effects::LoopAnimation(this, "dust");
}

void DustSpr::SetStartPoision(float x, float y) {
    m_ptStart = {x, y};
    setPosition(m_ptStart);
}

void DustSpr::StartMove() {
    const stBezierData* row = m_pDust[std::rand() % m_pDust.size()];
    m_Bezier = row ? *row : kNoFlight;
    setScale(effects::FromPercent(m_Bezier.GetDustScalePercent()));
    // The flight is relative, so without this each round would start where the last one ended.
    setPosition(m_ptStart);
    runAction(act::sequence(act::delay(effects::Seconds(m_Bezier.GetDustDelayMs())), effects::Flight(m_Bezier),
                            act::delay(kRestSeconds), act::call([this] { EndMove(); })));
}
