/*
 * Plays the opening of the final box as a chain of callbacks: the box drops in, jumps and opens,
 * the icons fan out, and the stage slides away. The coin button of the scene is locked from
 * StartShow until EndHide. The callback given to StartShow runs at the very end, and the map goes
 * on with its payment from there.
 */
#include "Classes/events/chain/EventLevelRewardPopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/events/Chest.h"
#include "Classes/events/chain/EventLevelMap.h"
#include "Classes/meta/map/MapScene.h"

namespace act = engine::act;

namespace {

constexpr engine::Vec2 kBoxHome{160, 200};
// Every icon leaves the box along this offset, turned by its holder.
constexpr engine::Vec2 kArcOffset{-120, 0};
constexpr float kArcStepDegrees = 30;
constexpr float kHoldSeconds = 1.5f;

// The origin of a holder is the box's place, so a gathered icon sits at scale 0 inside the box and
// seems to grow out of it.
void Gather(engine::Node* icon) {
    icon->setScale(0);
    icon->setPosition({});
}

engine::ActionPtr Spread(float scale) {
    return act::parallel(act::moveTo(0.3f, kArcOffset), act::scaleTo(0.3f, scale));
}

}  // namespace

EventLevelRewardPopup::EventLevelRewardPopup(MapScene* scene) : ModalLayer(chest::kShadeOpacity), m_pScene(scene) {
    m_pContentNode = chest::AddStage(this);
    m_pBoxSpr = ui::AddPicture(m_pContentNode, chest::kGrand.closed, kBoxHome);

    m_pCoinSpr = AddOnArc(0, ui::kCoinPicture);
    ui::AddNumber(m_pCoinSpr, std::to_string(EventLevelMap::kFinalCoins), {24, -6},
                  {.size = 24, .edge = ui::Edge::Outline});
    for (int i = 0; i < BOOSTER_COUNT; ++i) {
        m_pItemSpr[i] = AddOnArc(i + 1, EventLevelMap::sGetEventLevelItemName(REWARD_ITEM_HAMMER + i));
        ui::AddNumber(m_pItemSpr[i], engine::format("X %d", EventLevelMap::kFinalUnits), {18, 4},
                      {.size = 10, .edge = ui::Edge::Outline});
    }
}

engine::Sprite* EventLevelRewardPopup::AddOnArc(int place, const std::string& picture) {
    auto* holder = m_pContentNode->add<engine::Node>(0);
    holder->setPosition(kBoxHome);
    // Place 3 turns its holder by 90 degrees, which swings the shared offset a quarter turn around
    // the box.
    holder->setRotation(kArcStepDegrees * place);
    engine::Sprite* icon = ui::AddPicture(holder, picture, kArcOffset);
    // Turning the icon back by the same angle keeps the picture and its number upright.
    icon->setRotation(-holder->rotation());
    return icon;
}

void EventLevelRewardPopup::StartShow(std::function<void()> callback) {
    m_pScene->SetCoinBtnLock(true);
    m_fnCallback = std::move(callback);
    setVisible(true);
    KxSound::sPlay(SOUND_POPUP);
    // The last showing left the stage slid away and the icons spread, so both are put back before
    // the box drops.
    m_pContentNode->setPosition(GameConst::s_WinCenter);
    Gather(m_pCoinSpr);
    std::ranges::for_each(m_pItemSpr, Gather);
    chest::DropIn(m_pBoxSpr, chest::kGrand.closed, kBoxHome, [this] { OpenItemBox(); });
}

void EventLevelRewardPopup::OpenItemBox() {
    chest::Jump(m_pBoxSpr, [this] { EndOpenItemBox(); });
}

void EventLevelRewardPopup::EndOpenItemBox() {
    chest::Open(m_pBoxSpr, chest::kGrand.open, m_pContentNode->toWorld(kBoxHome));
    // The coin alone carries the step to StartHide, which therefore runs once, 1.8 seconds after
    // the box opens: 0.3 of spreading and 1.5 of holding.
    m_pCoinSpr->runAction(act::sequence(Spread(0.6f), act::delay(kHoldSeconds), act::call([this] { StartHide(); })));
    for (engine::Sprite* item : m_pItemSpr) item->runAction(Spread(1.5f));
    runAfter(0.1f, [] { KxSound::sPlay(SOUND_APPEAR_LOCKER); });
}

void EventLevelRewardPopup::StartHide() {
    KxSound::sPlay(SOUND_BLOCK_MOVE);
    chest::SlideAway(m_pContentNode, [this] { EndHide(); });
}

void EventLevelRewardPopup::EndHide() {
    setVisible(false);
    m_pScene->SetCoinBtnLock(false);
    // Runs after the popup is hidden and the button unlocked, so the callback finds the scene
    // free.
    if (m_fnCallback) m_fnCallback();
}
