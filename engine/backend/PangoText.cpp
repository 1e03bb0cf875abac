/*
 * Measures and draws text with Pango and Cairo. Both jobs build the same layout from a TextBlock,
 * at a fixed scale that does not depend on the screen; measuring keeps the resulting sizes, while
 * drawing first evens out centred lines and then scales the layout to the wanted pixels. One
 * Typesetter holds the Pango context, the fonts found so far and the measured sizes. It has no
 * lock, so its users must not run at the same time.
 */
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <tuple>

#include "engine/backend/Owned.h"
#include "engine/base/Value.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// Text is laid out at one scale without hinting, so that its lines break alike at every resolution.
constexpr float kLayoutScale = 4;
// In font sizes. The same for every script, so that a box holds as many lines in each.
constexpr float kLineHeight = 1.24f;
// Going over this number empties the whole cache; no single entry is dropped.
constexpr std::size_t kCachedSizes = 8192;
constexpr const char* kFamiliesFile = "fonts/families.json";

using LayoutPtr = Owned<PangoLayout, g_object_unref>;
using FontPtr = Owned<PangoFontDescription, pango_font_description_free>;

int toPango(float units) {
    // Pango counts in 1/1024 steps, so 20 units become 20 * 4 * 1024 = 81920.
    return static_cast<int>(std::lround(units * kLayoutScale * PANGO_SCALE));
}
float toUnits(int pango) {
    return static_cast<float>(pango) / (kLayoutScale * PANGO_SCALE);
}

// Pango's context and what has been measured with it, kept for the process.
class Typesetter {
public:
    static Typesetter& get() {
        static Typesetter instance;
        // Checked at each use, so that a change of language takes effect with the next text.
        instance.follow(runtime().platform.locale);
        return instance;
    }

    LayoutPtr layout(const TextBlock& block) {
        LayoutPtr layout(pango_layout_new(context_.get()));
        // Pango needs valid UTF-8. From here on the repaired copy counts, and byte positions must
        // be taken from it, not from block.text.
        const Owned<char, g_free> text(g_utf8_make_valid(block.text.c_str(), -1));
        const FontPtr font(pango_font_description_from_string(describe(block.font).c_str()));
        // An absolute size is not converted by the screen's dots per inch, so units keep their
        // meaning on each device.
        pango_font_description_set_absolute_size(font.get(), toPango(block.fontSize));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.get(), -1);
        // A width of -1 turns wrapping off.
        pango_layout_set_width(layout.get(), block.wrapWidth > 0 ? toPango(block.wrapWidth) : -1);
        pango_layout_set_alignment(layout.get(), block.align == HAlign::Left     ? PANGO_ALIGN_LEFT
                                                 : block.align == HAlign::Center ? PANGO_ALIGN_CENTER
                                                                                 : PANGO_ALIGN_RIGHT);
        pango_layout_set_spacing(layout.get(), toPango(block.lineSpacing));

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(toPango(block.fontSize * kLineHeight)));
        // Otherwise Pango may add a hyphen where it breaks inside a word.
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        if (locale_.starts_with("ko")) keepWordsWhole(attributes.get(), text.get());
        for (const TextBlock::Span& span : block.spans)
            pango_attr_list_change(attributes.get(), colorOf(span, text.get()));
        pango_layout_set_attributes(layout.get(), attributes.get());
        return layout;
    }

    Size measure(const TextBlock& block) {
        if (sizes_.size() > kCachedSizes) sizes_.clear();
        const auto [entry, isNew] =
            sizes_.try_emplace({block.text, block.font, block.fontSize, block.wrapWidth, block.lineSpacing});
        if (isNew) {
            PangoRectangle lines;
            // These are the logical extents, which include line height and spacing, not just the
            // inked area.
            pango_layout_get_extents(layout(block).get(), nullptr, &lines);
            entry->second = {toUnits(lines.width), toUnits(lines.height)};
        }
        return entry->second;
    }

private:
    Typesetter() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        // Subpixel smoothing would give the letters coloured fringes, which do not suit a bitmap
        // with transparency.
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        // Rounded glyph positions would make widths depend on the scale.
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }

    // The language picks among the regional forms of a letter, and the case rules.
    void follow(const std::string& locale) {
        if (locale == locale_) return;
        locale_ = locale;
        // Other letter forms can have other widths. The fonts' descriptions do not depend on the
        // language and are kept.
        sizes_.clear();
        pango_context_set_language(context_.get(), pango_language_from_string(locale.c_str()));
    }

    // A Pango font description, such as "Dosis Ultra-Bold".
    const std::string& describe(const std::string& font) {
        const auto [entry, isNew] = fonts_.try_emplace(font);
        if (!isNew) return entry->second;
        // First a font file of this name is tried, then the entry in the families file, and last
        // the name itself as a family. The answer is cached, so the files are consulted once per
        // name.
        entry->second = familyOfFile(files().fullPath(font));
        if (entry->second.empty())
            entry->second = Value::parseJson(files().read(kFamiliesFile).value_or(""))[font].text();
        if (entry->second.empty()) entry->second = font;
        return entry->second;
    }

    // Makes a font file known to Pango; empty when there is no such font.
    static std::string familyOfFile(const std::string& path) {
        if (path.empty()) return {};
        const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
        const Owned<FcPattern, FcPatternDestroy> pattern(FcFreeTypeQuery(file, 0, nullptr, nullptr));
        if (!pattern || !FcConfigAppFontAddFile(nullptr, file)) return {};
        // Pango keeps its own view of the installed fonts and would not see the added file without
        // this.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
        // FALSE leaves the size out of the description; layout() sets it.
        const FontPtr font(pango_fc_font_description_from_pattern(pattern.get(), FALSE));
        return Owned<char, g_free>(pango_font_description_to_string(font.get())).get();
    }

    // Korean is written with spaces, but Pango would break it after any syllable.
    static void keepWordsWhole(PangoAttrList* attributes, std::string_view text) {
        for (std::size_t start = 0; start < text.size();) {
            // Ranges are in bytes and stop before the space, so a break after it stays possible.
            // Two words of one syllable each, 3 bytes long, give 0 to 3 and 4 to 7. For the last
            // word find_first_of returns npos, which min turns into the text's size.
            const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
            PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
            word->start_index = static_cast<guint>(start);
            word->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, word);
            start = end + 1;
        }
    }

    static PangoAttribute* colorOf(const TextBlock::Span& span, const char* text) {
        // Spans count characters but Pango counts bytes. In a text of two Korean syllables, a span
        // from 1 to 2 covers bytes 3 to 6. Positions outside the text are clamped, since stepping
        // past the end would read foreign memory.
        auto byteOf = [text](long letter) {
            return static_cast<guint>(g_utf8_offset_to_pointer(text, std::clamp(letter, 0L, g_utf8_strlen(text, -1))) -
                                      text);
        };
        // Stretches a byte over Pango's 16 bits exactly: 255 * 257 = 65535.
        constexpr int kTo16Bits = 257;
        PangoAttribute* color =
            pango_attr_foreground_new(span.color.r * kTo16Bits, span.color.g * kTo16Bits, span.color.b * kTo16Bits);
        color->start_index = byteOf(span.first);
        color->end_index = byteOf(span.last);
        return color;
    }

    Owned<PangoContext, g_object_unref> context_;
    std::string locale_;
    std::map<std::string, std::string> fonts_;
    std::map<std::tuple<std::string, std::string, float, float, float>, Size> sizes_;
};

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255., color.g / 255., color.b / 255., color.a / 255.);
}

// The letters' shapes, grown by the outline's width, in one colour.
void paintSilhouette(cairo_t* cairo, PangoLayout* layout, Vec2 offset, float outline, Color color) {
    if (color.a == 0) return;
    setSource(cairo, color);
    // The offset's y points up while Cairo's points down, hence the minus.
    cairo_move_to(cairo, offset.x * kLayoutScale, -offset.y * kLayoutScale);
    pango_cairo_layout_path(cairo, layout);
    if (outline > 0) {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside and half outside the letter's edge, so twice the width makes
        // it grow by the outline. The path is preserved because the fill below still needs it.
        cairo_set_line_width(cairo, 2 * outline * kLayoutScale);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
}

// Narrows a centred, wrapped text as far as it keeps its number of lines, so that no last word stands alone.
// Returns how far its middle has moved to the left, in Pango's units.
int balanceLines(PangoLayout* layout) {
    if (pango_layout_get_alignment(layout) != PANGO_ALIGN_CENTER || !pango_layout_is_wrapped(layout)) return 0;
    constexpr int kHalvings = 5;
    const int full = pango_layout_get_width(layout);
    const int lines = pango_layout_get_line_count(layout);
    int width = full;
    // Each step tries a cut half as large as the last and keeps it if the text still fits. With a
    // full width of 800 and a text that needs 610, 600 fails, then 700, 650, 625 and 613 hold, and
    // the result is (800 - 613) / 2 = 93.
    for (int halving = 0, cut = full / 4; halving < kHalvings; ++halving, cut /= 2) {
        int widest = 0;
        pango_layout_set_width(layout, width - cut);
        pango_layout_get_size(layout, &widest, nullptr);
        // The line count alone is not enough: a word too long for the width sticks out without
        // adding a line.
        if (pango_layout_get_line_count(layout) == lines && widest <= width - cut) width -= cut;
    }
    // The last width tried may have been rejected, so the accepted one is set again.
    pango_layout_set_width(layout, width);
    return (full - width) / 2;
}

}  // namespace

Size measureText(const TextBlock& block) {
    return Typesetter::get().measure(block);
}

TextImage renderText(const TextBlock& block, float pixelsPerUnit) {
    const LayoutPtr layout = Typesetter::get().layout(block);
    const float indent = toUnits(balanceLines(layout.get()));
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    // Room on each side for the outline, the shadow in whichever direction it falls, and one unit
    // for soft edges. An outline of 2 with a shadow offset of (1, -3) gives 2 + 3 + 1 = 6.
    const float margin =
        block.outlineWidth + std::max(std::abs(block.shadowOffset.x), std::abs(block.shadowOffset.y)) + 1;
    auto pixels = [=](float units) { return static_cast<int>(std::ceil(units * pixelsPerUnit)); };

    TextImage image;
    // The origin is where the corner of the full-width layout lies in the bitmap, before
    // balancing. The indent is taken off here and added back when drawing, so the caller can place
    // the image without knowing about it.
    image.origin = {pixels(margin - indent - toUnits(ink.x)), pixels(margin - toUnits(ink.y))};
    Bitmap& bitmap = image.bitmap;
    // The extra pixel makes up for the origin, which is rounded up and can push the drawing almost
    // a pixel further.
    bitmap.width = pixels(toUnits(ink.width) + 2 * margin) + 1;
    bitmap.height = pixels(toUnits(ink.height) + 2 * margin) + 1;
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, kTransparent);

    // Cairo draws straight into bitmap.pixels, so the vector must not be resized while the surface
    // exists.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.width * static_cast<int>(sizeof(Color))));
    const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* cairo = owner.get();
    cairo_translate(cairo, image.origin.x + indent * pixelsPerUnit, image.origin.y);
    // The layout is already kLayoutScale times larger than the units, so at 2 pixels per unit it
    // shrinks by half. Line breaks are settled before this and cannot change.
    cairo_scale(cairo, pixelsPerUnit / kLayoutScale, pixelsPerUnit / kLayoutScale);
    // Painted from back to front: shadow, outline, letters. The shadow is grown by the outline
    // too, so that it matches the outlined shape.
    paintSilhouette(cairo, layout.get(), block.shadowOffset, block.outlineWidth, block.shadowColor);
    if (block.outlineWidth > 0) paintSilhouette(cairo, layout.get(), {}, block.outlineWidth, block.outlineColor);
    setSource(cairo, block.color);
    cairo_move_to(cairo, 0, 0);
    // Spans bring their own colours from the layout's attributes; the source set above colours the
    // remaining letters.
    pango_cairo_show_layout(cairo, layout.get());
    // Cairo must finish its pending drawing before the pixels are touched directly.
    cairo_surface_flush(surface.get());

    // Only the order changes: the colours stay multiplied by their alpha, as Cairo stores them.
    for (Color& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);  // Cairo's bytes are blue, green, red, alpha
    return image;
}

}  // namespace engine
