/*
 * Turns pictures and flat colours into quads for the renderer. A picture goes through drawPart(),
 * which maps a rectangle of the texture onto a rectangle of the node: once for a plain sprite, for
 * nine cells when sliced, and for the uncovered part of a progress timer. Setting a picture also
 * resets the content size, so a stretched size must be set afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// The four edges that cut one axis into border, centre and border.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> drawn;
};

// When there is no room for both borders they shrink together.
Cuts cut(float length, float firstBorder, float centre, float drawnLength) {
    const float lastBorder = std::max(0.f, length - firstBorder - centre);
    const float borders = firstBorder + lastBorder;
    // A length of 30 with borders of 10, drawn at 50, is cut at 0, 10, 40 and 50. Drawn at 15, the
    // squeeze is 0.75, the cuts are 0, 7.5, 7.5 and 15, and the centre vanishes.
    const float squeeze = borders > drawnLength ? drawnLength / borders : 1;
    return {{0, firstBorder, length - lastBorder, length},
            {0, firstBorder * squeeze, drawnLength - lastBorder * squeeze, drawnLength}};
}

}  // namespace

Sprite::Sprite(const std::string& image, ImageSource source) : Sprite(findImage(image, source)) {}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

void Sprite::setImage(const std::string& image, ImageSource source) {
    setFrame(findImage(image, source));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setTextureRect(frame ? frame->rect : Rect{});
}

const std::string& Sprite::imageName() const {
    static const std::string kNone;
    return frame_ ? frame_->name : kNone;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    drawPart(renderer, toWorld, color, {{}, contentSize()}, {{}, imageSize()});
}

void Sprite::drawPart(Renderer& renderer, const Transform& toWorld, Color color, const Rect& area, const Rect& source) {
    if (!frame_ || area.width <= 0 || area.height <= 0) return;
    Rect shown = area;
    // A negative width mirrors the area about the node's middle: in a width of 100, x 10 and width
    // 20 become 90 and -20, covering 70 to 90.
    if (flippedX_) shown = {contentSize().width - shown.x, shown.y, -shown.width, shown.height};
    if (flippedY_) shown = {shown.x, contentSize().height - shown.y, shown.width, -shown.height};
    // `source` counts up from the bottom, the texture down from the top. With rect_ at y 40 and 64
    // high, the bottom 16 units start at 40 + 64 - 16 = 88.
    const Rect part{rect_.x + source.x, rect_.y + rect_.height - source.top(), source.width, source.height};
    renderer.draw({texture(), program_.get(), grey_},
                  makeQuad(toWorld, shown, uvOf(*texture(), part), premultiplied(color, additive_)));
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    if (sliced_) {
        drawSliced(renderer, toWorld, color, contentSize());
    } else {
        Sprite::draw(renderer, toWorld, color);
    }
}

void NineSlice::drawSliced(Renderer& renderer, const Transform& toWorld, Color color, Size size) {
    const Size image = imageSize();
    const Size third = image * (1.f / 3);
    const Rect centre = capInsets_ == Rect{} ? Rect{{third.width, third.height}, third} : capInsets_;
    const Cuts columns = cut(image.width, centre.x, centre.width, size.width);
    // Insets count from the top but rows from the bottom, so the first border is what lies below
    // the centre: in a height of 60, a centre at y 10 and 30 high leaves 60 - 40 = 20.
    const Cuts rows = cut(image.height, std::max(0.f, image.height - centre.top()), centre.height, size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto cell = [=](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            drawPart(renderer, toWorld, color, cell(columns.drawn, rows.drawn), cell(columns.source, rows.source));
        }
    }
}

void Sprite::drawLeftPart(Renderer& renderer, const Transform& toWorld, Color color, float share) {
    // The same share is taken of area and picture, so the part shown is not squeezed. Flipped in
    // x, it grows from the right edge.
    auto leftOf = [share](Size size) { return Rect{0, 0, size.width * share, size.height}; };
    drawPart(renderer, toWorld, color, leftOf(contentSize()), leftOf(imageSize()));
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    drawLeftPart(renderer, toWorld, color, percent() / 100);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, view().size()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    // setColor() ignores alpha, so it is set separately.
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    renderer.draw({nullptr, program_.get()},
                  makeQuad(toWorld, {{}, contentSize()}, {0, 0, 1, 1}, premultiplied(color)));
}

}  // namespace engine
