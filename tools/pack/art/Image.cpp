/*
 * Encodes an Image through gdk-pixbuf; toPng() and toJpeg() differ only in the format and the one
 * option that they hand to encode().
 */
#include "tools/pack/art/Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>

namespace pack {
namespace {

std::string encode(const Image& image, const char* format, const char* option, const char* value) {
    // The pixbuf borrows the image's bytes, in rows without padding, and has no release callback,
    // so the image must outlive it.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(image.bytes.data(), GDK_COLORSPACE_RGB, TRUE, 8, image.width,
                                                 image.height, image.width * Image::kChannels, nullptr, nullptr);
    gchar* buffer = nullptr;
    gsize size = 0;
    const bool saved = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, format, nullptr, option, value, nullptr);
    g_object_unref(pixbuf);
    if (!saved) throw std::runtime_error(std::string("cannot be encoded as ") + format);
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

}  // namespace

std::string Image::toPng() const {
    return encode(*this, "png", "compression", "6");
}

std::string Image::toJpeg() const {
    return encode(*this, "jpeg", "quality", "94");
}

}  // namespace pack
