// The bars that frame the map, and the title that its pages and full-screen lists carry below the top bar.
#pragma once

#include "engine/Engine.h"

namespace map_layout {

inline constexpr float kTopBarHeight = 59;
inline constexpr float kTabBarHeight = 59;
inline constexpr float kTitleHeight = 45;

// The height of the top bar's buttons, in window coordinates.
float TopButtonY();

// The title's picture, from the map's sheet.
engine::Sprite* CreateTitlePlate();
// Writes the short text on the plate and hangs it below the top bar of a page that is `pageHeight` high.
// Returns the y of its lower edge.
float AddPageTitle(engine::Node* page, engine::Sprite* plate, int textId, float pageHeight);

}  // namespace map_layout
