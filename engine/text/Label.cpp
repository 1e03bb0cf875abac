/*
 * Lays out text, shrinks it to its limits and draws it from rendered images shared between equal
 * labels. Setters only record a change: those that affect the measure drop both layout and image,
 * those that affect colour, outline or shadow drop the image alone. The layout is measured again
 * when something asks for it, and the image is fetched when the label is drawn. Labels limited in
 * width also wait in a list for fitChanged. DigitLabel stands apart and cuts its characters from a
 * loaded picture.
 */
#include "engine/text/Label.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// A text that needs less than this share of its size counts as overflowing, but is still shrunk until it fits.
constexpr int kReadablePercent = 70;
constexpr int kSmallestPercent = 40;
// Sizes are tried at 100, 95, 90 and so on down to 40 percent, so a text is measured at most 13
// times.
constexpr int kShrinkStepPercent = 5;
constexpr float kFitSlack = 0.5f;
// A line's box is taller than its letters; this share of the font size may stick out of a label's box.
constexpr float kLeadingSlack = 0.35f;
constexpr std::size_t kCachedImages = 256;

// Holds references, so a waiting label lives until the next fitChanged; awaitsFit_ keeps it from
// being listed twice.
std::vector<RefPtr<Label>> awaitingFit;

struct CachedImage {
    TextBlock block;
    float pixelsPerUnit;
    RefPtr<Texture> texture;
    // In pixels of the image, not in units.
    Vec2 origin;
};
std::vector<CachedImage> images;  // oldest first

}  // namespace

Label::Label(std::string text, std::string font, float fontSize, Size box, HAlign hAlign, VAlign vAlign)
    : box_(box), vAlign_(vAlign) {
    block_.text = std::move(text);
    block_.font = std::move(font);
    block_.fontSize = fontSize;
    block_.align = hAlign;
    setAnchor(anchor::kMiddle);
    changed();
}

void Label::setText(std::string text) {
    // An equal text keeps its letter colours as well as its layout and image.
    if (text == block_.text) return;
    block_.text = std::move(text);
    // The spans count letters of the old text.
    block_.spans.clear();
    changed();
}

void Label::setFontSize(float size) {
    block_.fontSize = size;
    changed();
}

void Label::setBox(Size box) {
    box_ = box;
    changed();
}

void Label::setAlignment(HAlign hAlign, VAlign vAlign) {
    block_.align = hAlign;
    vAlign_ = vAlign;
    changed();
}

void Label::setLineSpacing(float spacing) {
    block_.lineSpacing = spacing;
    changed();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    changed();
}

void Label::setTextColor(Color color) {
    block_.color = color;
    image_ = {};
}

void Label::setLetterColor(int first, int last, Color color) {
    block_.spans.push_back({first, last, color});
    image_ = {};
}

void Label::setOutline(Color color, float width) {
    block_.outlineColor = color;
    block_.outlineWidth = width;
    image_ = {};
}

void Label::setShadow(Color color, Size offset) {
    block_.shadowColor = color;
    block_.shadowOffset = {offset.width, offset.height};
    image_ = {};
}

Size Label::contentSize() const {
    // With both sides given nothing need be measured. Otherwise each side is decided by itself: a
    // box of 200 by 0 is 200 wide and as high as its text.
    if (box_.width > 0 && box_.height > 0) return box_;
    const Size text = layout().size;
    return {box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height};
}

void Label::changed() {
    layout_.reset();
    image_ = {};
    // The exchange tests and sets the flag in one go, and is reached only by a label with a width
    // to keep to.
    if ((box_.width > 0 || maxWidth_ > 0) && !std::exchange(awaitsFit_, true)) awaitingFit.emplace_back(this);
}

// The scale is taken here, when the label's maker has finished with it and before any animation has run.
void Label::fitChanged() {
    // The list is taken out first, so a label that changes during the loop waits for the next call
    // instead of disturbing this one.
    for (const RefPtr<Label>& label : std::exchange(awaitingFit, {})) {
        label->awaitsFit_ = false;
        if (!label->parent()) continue;
        // The fit depends on the label's scale, and a layout measured earlier may have used
        // another one.
        label->layout_.reset();
        // For a font size of 20 this is 14: a text shrunk to 13 is reported, one at 14 is not.
        const float readable = label->fontSize() * kReadablePercent / 100;
        if (label->layout().fontSize < readable) reportOverflowing(label->text());
    }
}

void Label::purgeImages() {
    // Labels that hold an image keep it through their own reference.
    images.clear();
}

TextBlock Label::blockAt(float fontSize) const {
    TextBlock block = block_;
    block.fontSize = fontSize;
    block.wrapWidth = box_.width;
    return block;
}

bool Label::fits(const Layout& layout) const {
    // maxWidth_ is in the parent's space, so it is divided by the scale: 100 at a scale of 2
    // leaves 50. A scale of 0 counts as 1 to avoid dividing by it.
    const float scale = scaleX() == 0 ? 1 : std::abs(scaleX());
    const float width = box_.width > 0 ? box_.width : maxWidth_ / scale;
    // A width or height of 0 sets no limit. At a font size of 20 the text may be 7 units higher
    // than its box.
    return (width <= 0 || layout.size.width <= width + kFitSlack) &&
           (box_.height <= 0 || layout.size.height <= box_.height + layout.fontSize * kLeadingSlack);
}

const Label::Layout& Label::layout() const {
    for (int percent = 100; !layout_; percent -= kShrinkStepPercent) {
        const float size = block_.fontSize * static_cast<float>(percent) / 100;
        const Layout tried{size, block_.text.empty() ? Size{} : measureText(blockAt(size))};
        // The smallest size is accepted whether it fits or not, which is what ends the loop.
        if (fits(tried) || percent <= kSmallestPercent) layout_ = tried;
    }
    return *layout_;
}

Label::Image Label::imageOf(const TextBlock& block, float pixelsPerUnit) {
    for (const CachedImage& cached : images) {
        if (cached.pixelsPerUnit == pixelsPerUnit && cached.block == block) {
            return {cached.texture, cached.origin, pixelsPerUnit};
        }
    }
    // Drops the image made first, however recently it was used. A label still showing it holds its
    // own reference.
    if (images.size() >= kCachedImages) images.erase(images.begin());
    TextImage rendered = renderText(block, pixelsPerUnit);
    images.push_back({block, pixelsPerUnit, makeRef<Texture>(std::move(rendered.bitmap)), rendered.origin});
    return {images.back().texture, rendered.origin, pixelsPerUnit};
}

void Label::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (block_.text.empty()) return;
    const Size size = contentSize();
    // Tested before the image is fetched, so a label outside the clip causes no rendering.
    if (!toWorld.apply(Rect{{}, size}).intersects(renderer.clipRect())) return;

    const float density = renderer.pixelsPerUnit();
    // A dropped image has a density of 0, so this one test catches both a changed label and a
    // changed screen density.
    if (image_.pixelsPerUnit != density) image_ = imageOf(blockAt(layout().fontSize), density);

    const float spare = size.height - layout().size.height;
    // The height of the text's upper edge, with y pointing up. A text of 40 in a box of 100 leaves
    // 60 spare, so top is 100, centre 70 and bottom 40.
    const float top = size.height - (vAlign_ == VAlign::Top ? 0 : vAlign_ == VAlign::Center ? spare / 2 : spare);
    const Size drawn = image_.texture->pixelSize() * (1 / density);
    // The origin is where the text's upper left corner lies in the image. With density 2, origin
    // (4, 4), top 70 and an image 60 pixels high, the area starts at -2 and 70 + 2 - 30 = 42.
    const Rect area{{-image_.origin.x / density, top + image_.origin.y / density - drawn.height}, drawn};
    Quad quad = makeQuad(toWorld, area, {0, 0, 1, 1}, premultiplied(color));

    // Unscaled text is sharpest with its pixels on the screen's.
    if (std::abs(toWorld.a - 1) < 1e-3f && std::abs(toWorld.d - 1) < 1e-3f) {
        const Vec2 corner = quad[0].position * density;
        const Vec2 nudge = (Vec2{std::round(corner.x), std::round(corner.y)} - corner) / density;
        // The corners all move by the same amount, so the image is shifted and not stretched.
        for (Vertex& vertex : quad) vertex.position += nudge;
    }
    renderer.draw({image_.texture.get()}, quad);
}

DigitLabel::DigitLabel(std::string text, const std::string& image, Size cell, char firstCharacter)
    : texture_(textures().load(image)), cell_(cell), firstCharacter_(firstCharacter) {
    setAnchor(anchor::kMiddle);
    setText(std::move(text));
}

void DigitLabel::setText(std::string text) {
    text_ = std::move(text);
    // Takes one cell per byte, so characters must be single bytes: three of them in cells of 10
    // are 30 wide.
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (!texture_) return;
    Rect area{{}, cell_};
    for (const char character : text_) {
        // The cell follows from the character's distance to the first: '3' after '0' with cells of
        // 10 starts at 30.
        const Rect source{{cell_.width * static_cast<float>(character - firstCharacter_), 0}, cell_};
        // A character outside the row draws nothing but still takes up its cell. Testing the
        // cell's centre lets the last cell stick out a little past the picture's edge.
        if (source.x >= 0 && source.center().x < texture_->contentSize().width) {
            renderer.draw({texture_.get()}, makeQuad(toWorld, area, uvOf(*texture_, source), premultiplied(color)));
        }
        area.x += cell_.width;
    }
}

}  // namespace engine
