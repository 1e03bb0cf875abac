/*
 * Turns a picture element into SVG text and, later, that text into pixels. The constructor works
 * out the pixel size and the origin, hands the drawing to toPlainSvg() and stores the written
 * document, from which render() draws. Both ask oversampling() for the same factor, so outlines
 * are tuned to the resolution at which the drawing is really rasterised. reduce() then brings the
 * surface back to the picture's size.
 */
#include "tools/pack/art/Picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "tools/pack/art/Shorthand.h"
#include "tools/pack/markup/Expression.h"

namespace pack {
namespace {

constexpr double kPixelsPerUnit = 2;
constexpr int kLongestSide = 4096;
// Pictures of up to this many pixels are drawn at twice their size and reduced, which smooths outlines and bevels.
constexpr int kOversampledArea = 200 * 200;

// Width and height must be set before the call. A 200 by 200 picture is still doubled, a 201 by
// 200 one is not.
int oversampling(const Picture& picture) {
    return picture.width * picture.height <= kOversampledArea ? 2 : 1;
}

// Averages blocks of Cairo's premultiplied ARGB pixels into straight RGBA.
Image reduce(cairo_surface_t* surface, int factor) {
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof *pixels);
    const int samples = factor * factor;
    Image image(cairo_image_surface_get_width(surface) / factor, cairo_image_surface_get_height(surface) / factor);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t alpha = 0;
            uint32_t colour[3] = {};
            for (int i = 0; i < samples; ++i) {
                const uint32_t argb = pixels[(y * factor + i / factor) * stride + x * factor + i % factor];
                alpha += argb >> 24;
                for (int c = 0; c < 3; ++c) colour[c] += argb >> (16 - 8 * c) & 0xff;
            }
            // The image starts zeroed, so a clear pixel is already right, and the division by
            // alpha below cannot meet a zero.
            if (alpha == 0) continue;
            uint8_t* out = image.pixel(x, y);
            // Dividing summed premultiplied colour by summed alpha weighs each sample by its
            // opacity. One opaque red sample among three clear ones gives red 255 and alpha (255 +
            // 2) / 4 = 64, not a darkened red.
            for (int c = 0; c < 3; ++c) out[c] = std::min(255u, (colour[c] * 255 + alpha / 2) / alpha);
            out[3] = (alpha + samples / 2) / samples;
        }
    }
    return image;
}

}  // namespace

Picture::Picture(XmlNode element) : name(element.get("name")), place(element.place) {
    try {
        const auto [unitsWide, unitsHigh] = toPair(element.get("size"));
        density = element.find("density") ? toNumber(element.get("density")) : kPixelsPerUnit;
        const std::string origin = element.get("origin", "0 0");
        const auto [left, top] = origin == "center" ? std::pair(unitsWide / 2, unitsHigh / 2) : toPair(origin);
        width = static_cast<int>(std::lround(unitsWide * density));
        height = static_cast<int>(std::lround(unitsHigh * density));
        originX = static_cast<int>(std::lround(left * density));
        originY = static_cast<int>(std::lround(top * density));
        if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
            throw std::invalid_argument("a side must have 1 to " + toText(kLongestSide) + " pixels");
        }

        // These describe the picture and not the drawing, so they must not reach the group that
        // the element becomes.
        for (const char* own : {"name", "size", "density", "enlarged", "origin"}) element.take(own);
        element.name = "g";
        XmlNode document = toPlainSvg(std::move(element), density * oversampling(*this));
        document.set("width", toText(width));
        document.set("height", toText(height));
        document.set("viewBox", toText(-left) + " " + toText(-top) + " " + toText(unitsWide) + " " + toText(unitsHigh));
        // Rounding can make the pixels differ a little from the units: 10.3 units at density 2
        // become 21 pixels. The drawing is stretched to fill them instead of leaving a thin empty
        // strip.
        document.set("preserveAspectRatio", "none");
        svg = writeXml(document);
    } catch (const std::invalid_argument& fault) {
        throw Error(place, fault.what());
    }
}

Image Picture::render() const {
    const int factor = oversampling(*this);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * factor, height * factor), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width * factor), static_cast<double>(height * factor)};

    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &failure)) {
        // The error copies the message before the GError that owns it is freed.
        const Error error(place, name + ": " + (failure ? failure->message : "cannot be drawn"));
        g_clear_error(&failure);
        throw error;
    }
    return reduce(surface.get(), factor);
}

}  // namespace pack
