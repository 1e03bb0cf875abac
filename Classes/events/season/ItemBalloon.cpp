/*
 * Builds a balloon with one icon for each item of a season lane and plays it as a short pop-up.
 * The balloon is created on the first show and reused afterwards, so the lane must still exist at
 * that moment, not only at construction.
 */
#include "Classes/events/season/ItemBalloon.h"

#include "Classes/core/GameConst.h"
#include "Classes/events/season/SeasonData.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr float kItemPitch = 42;
constexpr float kHiddenScale = 0.6f;
constexpr engine::Vec2 kHop{0, 6};

}  // namespace

void ItemBalloon::CreateBalloon() {
    const int count = m_pLane->count;
    // The width follows the number of items: three give 126, with the icons centred at 21, 63 and
    // 105.
    m_pBalloon = ui::AddNineSlice(this, "map/item_balloon1.png", {}, {count * kItemPitch, 46});
    // The opacity has to cascade, or the icons and the tail would stay visible while the balloon
    // fades.
    m_pBalloon->setCascadeOpacity(true);
    m_pBalloon->setOpacity(0);
    m_pBalloon->setScale(kHiddenScale);

    // The tail stays over the box however far the balloon has moved toward the middle.
    const float tailX = m_bPremium ? count * 13 + 1 : count * 29 - 23;
    ui::AddPicture(m_pBalloon, "map/item_balloon2.png", {tailX, 3})->setAnchor(engine::anchor::kTop);

    for (int i = 0; i < count; ++i) {
        engine::Node* icon = GameConst::sGetSeasonItem(m_pLane->kind[i], m_pLane->amount[i], m_pLane->minutes[i]);
        icon->setPosition((i + 0.5f) * kItemPitch, 26);
        icon->setScale(0.8f);
        m_pBalloon->addChild(icon);
    }
}

void ItemBalloon::ShowItemBalloon() {
    // A call during the roughly 1.45 seconds of the animation is ignored; the last action clears
    // the flag.
    if (std::exchange(m_bShowing, true)) return;
    if (!m_pBalloon) CreateBalloon();
    m_pBalloon->setVisible(true);
    // The hop up and the hop down cancel out, and the end scale and opacity equal the starting
    // ones, so the balloon can be replayed without drifting.
    m_pBalloon->runAction(
        act::sequence(act::parallel(act::fadeIn(0.15f), act::scaleTo(0.15f, 1.2f), act::moveBy(0.15f, kHop)),
                      act::parallel(act::scaleTo(0.1f, 1), act::moveBy(0.1f, -kHop)), act::delay(1),
                      act::parallel(act::scaleTo(0.2f, kHiddenScale), act::fadeOut(0.2f)), act::hide(),
                      act::call([this] { m_bShowing = false; })));
}
