// The desktop's frame loop. The mouse is a finger, the wheel scrolls lists, Escape is the back key, and a minimised
// window is an application in the background.
#pragma once

#include "engine/backend/Window.h"
#include "engine/runtime/Runtime.h"

class Player {
public:
    Player(engine::Window& window, engine::Runtime& runtime) : window_(window), runtime_(runtime) {}

    // Returns when the game has ended.
    void run();

private:
    void handleEventsUntil(double time);
    void handle(const engine::WindowEvent& event);
    void movePointer(engine::Vec2 point);
    double now() const { return runtime_.platform.clock->steadySeconds(); }

    engine::Window& window_;
    engine::Runtime& runtime_;
    std::optional<engine::Vec2> restingAt_;  // where the button went down, until the pointer has really left
    bool minimized_ = false;
    bool closing_ = false;
};
