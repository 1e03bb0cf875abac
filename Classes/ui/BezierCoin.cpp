/*
 * Flies coins from a start point to the scene's counter and adds their worth to the shown total as
 * they land. StartAni launches them all, StartMove gives each a timed chain of actions, and
 * EndMove counts the landings until the last one calls Finish, which runs the callback and has the
 * scene hide this node. SetStartPos has to come before StartAni to affect the flight.
 */
#include "Classes/ui/BezierCoin.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/Saturate.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/RewardFlight.h"

namespace act = engine::act;

namespace {

constexpr int kStartBelowCentre = 80;
constexpr std::uint8_t kShadeOpacity = 100;
constexpr int kCoinStartOpacity = 100;
constexpr float kFullSizePercent = 200;
constexpr float kLaunchSeconds = 0.1f;
constexpr float kLaunchStagger = 0.01f;  // Seconds from one coin to the next.
constexpr float kBurstSeconds = 0.3f;
constexpr float kHoverStagger = 0.03f;
constexpr float kHomingSeconds = 0.6f;
constexpr float kChinkSeconds = 0.3f;  // Into the homing, near its first bounce.
constexpr float kLandedScale = 0.5f;

static_assert(CoinSplit::kMostCoins <= stBezierCoin::kCount, "every coin needs a tuned path");

}  // namespace

BezierCoin::BezierCoin(KxScene* scene, int amount, int kind, std::function<void()> done)
    : m_pScene(scene),
      m_fnDone(std::move(done)),
      m_pTuning(DataMgr::s_pDataMgr->m_pBezierCoin.get()),
      m_iAmount(amount),
      m_iCoinValue(CoinSplit(amount).value),
      m_iCoinCount(CoinSplit(amount).count),
      m_iKind(kind),
      m_iStartX(static_cast<int>(GameConst::s_WinCenter.x)),
      m_iStartY(static_cast<int>(GameConst::s_WinCenter.y) - kStartBelowCentre) {
    ui::AddScreenShade(this, kShadeOpacity);
    ui::SwallowTouches(this);
}

void BezierCoin::SetStartPos(int x, int y) {
    m_iStartX = x;
    m_iStartY = y;
}

void BezierCoin::StartAni() {
    // A second call during a flight is ignored; with no coins the callback still runs, at once.
    if (m_iFlying > 0) return;
    if (m_iCoinCount == 0) {
        Finish();
        return;
    }
    KxSound::sPlay(SOUND_BUY);
    m_iFlying = m_iCoinCount;
    const engine::Vec2 start{m_iStartX, m_iStartY};
    ui::ShowRewardBurst(start);
    const engine::Vec2 target = m_pScene->GetRewardPos(m_iKind);
    for (int i = 0; i < m_iCoinCount; ++i) {
        StartMove(ui::AddPicture(m_pScene, ui::kCoinPicture, start, 1, kFlyingCoinLayer), i, target);
    }
}

// Each coin sets off and turns for home a little later than the one before: coin i lands after 1 + 0.04 i seconds.
void BezierCoin::StartMove(engine::Sprite* coin, int index, engine::Vec2 target) {
    const stBezierCoin::Path& path = m_pTuning->path[index];
    const float launch = kLaunchSeconds + kLaunchStagger * index;
    const float hover = kHoverStagger * index;
    // A tuned scale of 100 becomes 0.5, the size at which the coins also land.
    coin->setScale(m_pTuning->scale[index] / kFullSizePercent);
    coin->setOpacity(kCoinStartOpacity);
    // The burst curve is relative and tuned per coin; the homing move is absolute, so all meet at
    // the counter. The coins belong to the scene, yet their last step calls this node, which must
    // outlive them.
    coin->runAction(act::sequence(
        act::delay(launch),
        act::parallel(act::bezierBy(kBurstSeconds, path.control1, path.control2, path.end), act::fadeIn(kBurstSeconds)),
        act::delay(hover),
        act::parallel(act::bounceOut(act::moveTo(kHomingSeconds, target)),
                      act::scaleTo(kHomingSeconds / 2, kLandedScale)),
        act::call([this, coin] { EndMove(coin); })));
    // Coins with an even index sound: coin 2 does so at 0.78 seconds and lands at 1.08.
    if (index % 2 == 0) runAfter(launch + kBurstSeconds + hover + kChinkSeconds, [this] { PlaySoundCoin(); });
}

void BezierCoin::EndMove(engine::Sprite* coin) {
    coin->removeFromParent();
    // The coin that lands last brings whatever is left, so the split may round: if 25 went as
    // three coins of 8, they would add 8, 8 and 9.
    const int value = --m_iFlying == 0 ? m_iAmount : m_iCoinValue;
    m_iAmount -= value;
    int shown = m_pScene->m_iShowCoin;
    AddSaturated(shown, value);
    m_pScene->UpdateShowCoin(shown);
    if (m_iFlying == 0) Finish();
}

void BezierCoin::PlaySoundCoin() {
    KxSound::sPlay(SOUND_COIN);
}

void BezierCoin::Finish() {
    // The callback or the hiding may release this node; the local reference keeps it alive until
    // both are done.
    const engine::RefPtr<BezierCoin> alive = this;
    if (m_fnDone) m_fnDone();
    m_pScene->HideBezierCoin();
}
