/*
 * Converts between encoded image bytes and the engine's bitmaps through SDL surfaces that borrow a
 * bitmap's own pixel vector. Decoding blits into such a surface and then premultiplies; saving
 * hands one to the PNG writer.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/SdlSurface.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

SdlSurface surfaceOver(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return nullptr;
    // SDL wants the row length in bytes, so this relies on Color being four packed bytes in r, g,
    // b, a order.
    constexpr int kPixelBytes = sizeof(Color);
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                                         bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

Bitmap decodeImage(std::string_view bytes) {
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded) return {};
    Bitmap bitmap{decoded->w, decoded->h,
                  std::vector<Color>(static_cast<std::size_t>(decoded->w) * decoded->h, kTransparent)};
    // Without this, SDL would blend onto the transparent pixels instead of copying colour and
    // alpha unchanged.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const SdlSurface surface = surfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
