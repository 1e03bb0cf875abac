/*
 * Plays the animation that adds a level's haul to an event: items fly to the icon, the gauge
 * fills, and then the count is stored. The constructor draws the gauge with the old count and
 * darkens the scene, but nothing moves until StartBezierMove is called. From there each step
 * starts the next through a callback, ending with the done callback and the removal of the sprite.
 */
#include "Classes/events/daily/GameCollectAction.h"

#include "Classes/core/GameConst.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/screen/GameScene.h"
#include "Classes/ui/BezierItemMove.h"
#include "Classes/ui/BgBlack.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr float kPanelScale = 0.8f;
constexpr float kFillSeconds = 0.4f;
constexpr float kLingerSeconds = 0.3f;
constexpr engine::Vec2 kGaugePlace{38, 14};
// An item flight drifts this far to the left, so it starts as far to the right of the icon.
constexpr float kFlightDrift = 40;

}  // namespace

GameCollectAction::GameCollectAction(GameScene* scene, EventData* event, int amount, std::function<void()> done)
    : Sprite("map/home_btn.png"),
      m_fnDone(std::move(done)),
      m_pScene(scene),
      m_pEventData(event),
      m_iFlyKind(event->m_iType + kCollectFlyKindOffset),
      m_iAmount(amount) {
    setScale(kPanelScale);
    // The gauge and the label start from the count without the new amount, so the fill has
    // something to show.
    m_pGauge = ui::AddGauge(this, "map/home_gauge.png", kGaugePlace, {54, 14});
    m_pGauge->setPercent(event->GetCurPercent());
    m_pCountLabel = ui::AddNumber(this, event->GetCountString(), kGaugePlace,
                                  {.size = 12, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline});
    m_pCollectIcon = EventData::sGetCollectIcon(event->m_iType, this, 0.78f, 38, 44);
    m_pBgBlack = scene->add<BgBlack>(Z_DAILY_FREE);
    m_pBgBlack->SetShow();
}

void GameCollectAction::StartBezierMove() {
    const engine::Vec2 icon = m_pCollectIcon->worldPosition();
    m_pScene
        ->add<BezierItemMove>(Z_MESSAGE, m_pScene, m_iAmount, m_iFlyKind, icon.x + kFlightDrift, icon.y,
                              std::bind_front(&GameCollectAction::EndBezierCoinMove, this), nullptr)
        ->StartMove();
}

void GameCollectAction::EndBezierCoinMove(int amount) {
    // The target is worked out from the stored count plus the amount, because the count itself
    // changes only in EndBezierCoin, after the fill.
    const float percent = m_pEventData->GetPercent(m_pEventData->GetCurCount() + amount);
    m_pGauge->runAction(
        act::sequence(act::progressTo(kFillSeconds, percent), act::call([this, amount] { EndBezierCoin(amount); })));
    runAction(act::sequence(act::scaleTo(0.1f, 0.64f), act::scaleTo(0.2f, 0.96f), act::scaleTo(0.1f, kPanelScale)));
}

void GameCollectAction::EndBezierCoin(int amount) {
    m_pEventData->SetCurCount(m_pEventData->GetCurCount() + amount);
    m_pCountLabel->setText(m_pEventData->GetCountString());
    // The done callback runs before the sprite removes itself, 0.3 seconds after the new count
    // appears.
    runAction(act::sequence(act::delay(kLingerSeconds), act::call(m_fnDone), act::removeSelf()));
    // The dark background is a child of the scene, not of this sprite, so removing the sprite
    // would not take it away.
    m_pBgBlack->SetHide();
}
