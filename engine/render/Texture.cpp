/*
 * Reads a picture's size from the header of its PNG or JPEG data, and makes a texture's pixels
 * only when decode() is called. A texture with a file name reads its file again at each call,
 * while one made from a Bitmap returns a copy of the pixels it holds.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

std::size_t bigEndian(std::string_view bytes, std::size_t at, int length) {
    std::size_t value = 0;
    for (int i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr std::size_t kFirstFrameMarker = 0xffc0, kLastFrameMarker = 0xffc2, kFrameHeaderBytes = 9;
    // Starts after the two-byte signature. A segment's length counts its own two bytes but not the
    // marker's, so a segment at 2 with length 16 leads to 2 + 2 + 16 = 20.
    for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            // The frame header gives the height before the width.
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> imagePixelSize(std::string_view bytes) {
    constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20;
    if (bytes.starts_with("\x89PNG") && bytes.size() >= kPngHeightAt + 4) {
        return Size{bigEndian(bytes, kPngWidthAt, 4), bigEndian(bytes, kPngHeightAt, 4)};
    }
    return bytes.starts_with("\xff\xd8") ? jpegSize(bytes) : std::nullopt;
}

Texture::Texture(std::string file, Size pixelSize, Size contentSize)
    : file_(std::move(file)), pixelSize_(pixelSize), contentSize_(contentSize) {}

Texture::Texture(Bitmap bitmap)
    : pixelSize_(bitmap.width, bitmap.height), contentSize_(pixelSize_), bitmap_(std::move(bitmap)) {}

void Texture::setRepeat(bool repeat) {
    if (std::exchange(repeat_, repeat) != repeat) residence.reset();
}

Bitmap Texture::decode() const {
    if (file_.empty()) return bitmap_;
    // In a name without a dot rfind gives npos, which min turns into the end of the name.
    const std::string sharper = std::string(file_).insert(std::min(file_.rfind('.'), file_.size()), "@2x");
    return decodeImage(files().read(files().exists(sharper) ? sharper : file_).value_or(""));
}

}  // namespace engine
