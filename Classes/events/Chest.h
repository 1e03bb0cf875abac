// The motions of a reward chest, shared by the login, chain and season reward popups. They follow one another.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace chest {

// The closed chest hops into view at `home`.
void DropIn(engine::Sprite* box, const std::string& closedPicture, engine::Vec2 home, std::function<void()> then);
// It crouches and jumps.
void Jump(engine::Sprite* box, std::function<void()> then);
// It lands open, in a burst of sparks at `burst` on the screen.
void Open(engine::Sprite* box, const std::string& openPicture, engine::Vec2 burst);

}  // namespace chest
