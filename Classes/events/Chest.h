// A reward chest as the full-screen reward popups show it: its pictures, its stage and its motions, in their order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Engine.h"

namespace chest {

struct Look {
    const char* closed;
    const char* open;
};

inline constexpr Look kSmall{"shop/event_box_1.png", "shop/event_box_2.png"};
// Of the seventh login day and the end of a chain.
inline constexpr Look kGrand{"shop/event_box7_1.png", "shop/event_box7_2.png"};

// Of the black sheet behind it.
inline constexpr std::uint8_t kShadeOpacity = 220;

// Adds the node that holds a chest and its goods: the design area, placed by its middle.
engine::Node* AddStage(engine::Node* popup);
// The closed chest hops into view at `home`.
void DropIn(engine::Sprite* box, const std::string& closedPicture, engine::Vec2 home, std::function<void()> then);
// It crouches and jumps.
void Jump(engine::Sprite* box, std::function<void()> then);
// It lands open, in a burst of sparks at `burst` on the screen.
void Open(engine::Sprite* box, const std::string& openPicture, engine::Vec2 burst);
// The stage leaves the screen to the left.
void SlideAway(engine::Node* stage, std::function<void()> then);

}  // namespace chest
