// Picture files to pixels and back; the backend supplies decodeImage and savePng.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// From the first bytes of a PNG or JPEG file, without decoding it.
std::optional<Size> imagePixelSize(std::string_view bytes);
// Empty when the bytes are no picture.
Bitmap decodeImage(std::string_view bytes);
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
