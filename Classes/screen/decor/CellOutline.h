// The pictures that shape a group of cells: the board itself, or the cells that a tutorial step lights up.
#pragma once

#include <functional>

#include "engine/Engine.h"

// Covers exactly one cell and is opaque, for stencils.
inline constexpr char kCellStencilPicture[] = "panel/default_panel.png";

// Draws the outline of the cells for which `inside` holds; it is also asked about the cells just outside the grid.
// `origin` is the grid's lower-left corner in `parent`.
void AddCellOutline(engine::Node* parent, engine::Vec2 origin, const std::function<bool(int x, int y)>& inside);
