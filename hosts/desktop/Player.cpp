#include "hosts/desktop/Player.h"

#include "Classes/core/KxScene.h"

namespace {

// After a stall the game runs slow for a frame rather than jump.
constexpr double kLongestFrame = 0.1;
constexpr double kBackgroundFrame = 0.1;
// A frame that comes this close to its time counts as on time, which keeps motion even.
constexpr double kFrameJitter = 0.002;
constexpr float kUnitsPerNotch = 60;
// A mouse reports every pixel, and a list judges the direction of a drag by its first move.
constexpr float kPointerSlop = 3;  // units

}  // namespace

void Player::run() {
    double lastFrame = now(), nextFrame = lastFrame;
    while (!runtime_.hasEnded()) {
        const double interval = runtime_.frameInterval();
        handleEventsUntil(nextFrame - kFrameJitter);
        const double elapsed = now() - lastFrame;
        lastFrame += elapsed;
        nextFrame = std::max(nextFrame + (runtime_.isAnimating() ? interval : kBackgroundFrame), lastFrame);

        const double step = std::abs(elapsed - interval) < kFrameJitter ? interval : std::min(elapsed, kLongestFrame);
        runtime_.frame(static_cast<float>(step));
        if (runtime_.isAnimating() && !runtime_.hasEnded()) window_.present();
    }
}

void Player::handleEventsUntil(double time) {
    while (const auto event = window_.nextEvent(std::max(0.0, time - now()))) handle(*event);
}

void Player::movePointer(engine::Vec2 point) {
    if (restingAt_ && restingAt_->distance(point) < kPointerSlop) return;
    restingAt_.reset();
    runtime_.input.touchMoved(point);
}

void Player::handle(const engine::WindowEvent& event) {
    using Kind = engine::WindowEvent::Kind;
    if (closing_) return;
    engine::Input& input = runtime_.input;
    const engine::Size view = runtime_.view.size();
    const engine::Vec2 point{event.point.x * view.width, event.point.y * view.height};
    switch (event.kind) {
        case Kind::PointerDown:
            restingAt_ = point;
            if (engine::Rect{{}, view}.contains(point)) input.touchBegan(point);
            break;
        case Kind::PointerMove: movePointer(point); break;
        case Kind::PointerUp: input.touchEnded(point); break;
        case Kind::Wheel: input.wheel(point, -event.notches * kUnitsPerNotch); break;
        case Kind::BackDown: input.keyPressed(engine::kKeyBack); break;
        case Kind::BackUp: input.keyReleased(engine::kKeyBack); break;
        case Kind::Minimized:
            if (!std::exchange(minimized_, true)) runtime_.enterBackground();
            break;
        case Kind::Restored:
            if (std::exchange(minimized_, false)) runtime_.enterForeground();
            break;
        case Kind::Close:
            // The game stands still while its saves are waited for, so that it starts no new one.
            closing_ = true;
            runtime_.stopAnimation();
            KxScene::s_pNowScene->QuitApp();
            break;
    }
}
