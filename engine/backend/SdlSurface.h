// SDL's view of a bitmap.
#pragma once

#include <SDL.h>

#include "engine/backend/Owned.h"
#include "engine/render/Texture.h"

namespace engine {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Shares the bitmap's pixels, so it must not outlive them. Null for an empty bitmap.
SdlSurface surfaceOver(const Bitmap& bitmap);

}  // namespace engine
