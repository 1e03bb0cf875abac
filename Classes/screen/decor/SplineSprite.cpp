/*
 * Sends a fish along a randomly drawn path, rests it briefly and starts again from the same point.
 * SetStartPosition comes before StartMove, and EndMove closes the loop by calling StartMove. The
 * spline's steps go through setPosition, which turns the picture along the way.
 */
#include "Classes/screen/decor/SplineSprite.h"

#include <cstdlib>

#include "Classes/core/DataMgr.h"
#include "Classes/screen/effects/EffectTools.h"

namespace act = engine::act;

namespace {

constexpr int kSwimAnimationTag = 1;
constexpr float kRestSeconds = 0.5f;

// Sets 0 and 1 share the fish 1 and 2; sets 2 and 3 the fish 3 and 4.
std::string DrawFishAnimation(int set) {
    const int first = set < 2 ? 1 : 3;
    return "spline_" + std::to_string(first + std::rand() % 2);
}

}  // namespace

SplineSprite::SplineSprite(int set)
    : Sprite("spline_1_1.png", engine::ImageSource::Sheet),
      m_iSet(set),
      m_pTuning(DataMgr::s_pDataMgr->m_pSpline[set].get()) {}

void SplineSprite::SetStartPosition(float x, float y) {
    m_ptStart = {x, y};
    setPosition(m_ptStart);
}

void SplineSprite::StartMove() {
    const int lane = std::rand() % stSpline::kCount;
    setScale(effects::FromPercent(m_pTuning->scale[lane]));
    setPosition(m_ptStart);
    runAction(act::sequence(act::delay(effects::Seconds(m_pTuning->delay[lane])),
                            act::splineBy(effects::Seconds(m_pTuning->time[lane]), m_pTuning->points[lane]),
                            act::delay(kRestSeconds), act::call([this] { EndMove(); })));
    // Each round may draw the other fish, so the old endless animation has to stop before the next
    // one starts.
    stopActionByTag(kSwimAnimationTag);
    effects::LoopAnimation(this, DrawFishAnimation(m_iSet), kSwimAnimationTag);
}

void SplineSprite::setPosition(engine::Vec2 to) {
    if (to == position()) return;
    // For a move to the right the difference points left, at 180 degrees; the result is -270, the
    // same turn as 90.
    setRotation(-engine::toDegrees((position() - to).angle()) - 90);  // the picture heads up
    Sprite::setPosition(to);
}
