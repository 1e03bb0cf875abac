/*
 * Plays a chest's motions as separate steps, each started by the caller. A step that takes `then`
 * calls it as the last action of its sequence, which is where the next step can begin. The moves
 * are relative, so a step relies on the position in which the one before left the box.
 */
#include "Classes/events/Chest.h"

#include "Classes/core/GameConst.h"
#include "Classes/ui/Popup.h"

namespace act = engine::act;

namespace chest {
namespace {

constexpr float kScale = 1.5f;
constexpr float kPauseSeconds = 0.3f;
constexpr float kExitX = -180;
constexpr engine::Vec2 kHighHop{0, 50};
constexpr engine::Vec2 kLowHop{0, 10};
constexpr engine::Vec2 kJump{0, 20};

}  // namespace

engine::Node* AddStage(engine::Node* popup) {
    auto* stage = popup->add<engine::Node>(0);
    // With a middle anchor the caller's position is the stage's centre; none is set here.
    stage->setContentSize(GameConst::SIZE_DESIGN);
    stage->setAnchor(engine::anchor::kMiddle);
    return stage;
}

void DropIn(engine::Sprite* box, const std::string& closedPicture, engine::Vec2 home, std::function<void()> then) {
    box->setImage(closedPicture);
    box->setVisible(true);
    box->setScale(0);
    box->setOpacity(0);
    box->setPosition(home);
    // The hops cancel out, 50 up and down and then 10 up and down, so the box ends at `home` and
    // at kScale after 0.85 seconds.
    box->runAction(
        act::sequence(act::delay(kPauseSeconds),
                      act::parallel(act::fadeIn(0.2f), act::moveBy(0.2f, kHighHop), act::scaleTo(0.2f, 1.46f, 1.6f)),
                      act::parallel(act::moveBy(0.15f, -kHighHop), act::scaleTo(0.15f, 1.6f, kScale)),
                      act::parallel(act::moveBy(0.1f, kLowHop), act::scaleTo(0.1f, kScale)),
                      act::moveBy(0.1f, -kLowHop), act::call(std::move(then))));
}

void Jump(engine::Sprite* box, std::function<void()> then) {
    box->runAction(act::sequence(act::delay(kPauseSeconds), act::scaleTo(0.2f, kScale, 1.2f),
                                 act::parallel(act::moveBy(0.15f, kJump), act::scaleTo(0.15f, kScale)),
                                 act::call(std::move(then))));
}

void Open(engine::Sprite* box, const std::string& openPicture, engine::Vec2 burst) {
    box->setImage(openPicture);
    // Takes back the 20 units that Jump left the box in the air. Without a finished Jump before
    // it, the box would end below its place.
    box->runAction(act::moveBy(0.1f, -kJump));
    ui::ShowRewardBurst(burst);
}

void SlideAway(engine::Node* stage, std::function<void()> then) {
    stage->runAction(act::sequence(act::backOut(act::moveTo(Popup::kSlideSeconds, {kExitX, GameConst::s_WinCenter.y})),
                                   act::call(std::move(then))));
}

}  // namespace chest
