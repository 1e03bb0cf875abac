#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/Owned.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * static_cast<int>(sizeof(Color)),
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Bitmap decodeImage(std::string_view bytes) {
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded) return {};
    Bitmap bitmap{decoded->w, decoded->h,
                  std::vector<Color>(static_cast<std::size_t>(decoded->w) * decoded->h, kTransparent)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const Surface surface = surfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
