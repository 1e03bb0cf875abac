/*
 * Shows a picture as a widget's child, or a bar of which only a left part is drawn. The image view
 * passes each size it gets on to its sprite, so the two stay equal.
 */
#include "engine/widget/ImageView.h"

namespace engine {
namespace {

constexpr int kPictureDepth = -1;

}  // namespace

ImageView::ImageView(const std::string& image, ImageSource source) : sprite_(add<NineSlice>(kPictureDepth)) {
    sprite_->setSliced(false);
    setImage(image, source);
}

void ImageView::setImage(const std::string& image, ImageSource source) {
    sprite_->setImage(image, source);
    // When sliced, the view's own size is applied again, so the new picture is stretched to it.
    setContentSize(sprite_->isSliced() ? contentSize() : sprite_->contentSize());
}

void ImageView::setNineSlice(Size size, const Rect& capInsets) {
    sprite_->setSliced(true);
    sprite_->setCapInsets(capInsets);
    setContentSize(size);
}

void ImageView::setContentSize(Size size) {
    Widget::setContentSize(size);
    sprite_->setContentSize(size);
    sprite_->setPosition(size.center());
}

void ImageView::removeAllChildren(bool cleanup) {
    for (const RefPtr<Node>& child : std::vector(children())) {
        if (child != sprite_) removeChild(child.get(), cleanup);
    }
}

// The other constructor runs in full first; slicing and the empty size are then replaced.
LoadingBar::LoadingBar(const std::string& image, ImageSource source) : LoadingBar(image, {}, {}, source) {
    setSliced(false);
    setContentSize(imageSize());
}

LoadingBar::LoadingBar(const std::string& image, Size size, const Rect& capInsets, ImageSource source)
    : NineSlice(image, capInsets, source) {
    setContentSize(size);
    setCascadeOpacity(true);
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld, Color color) {
    // At 25 percent a bar 200 wide draws 50 units: sliced, the whole picture squeezed into them;
    // otherwise, the picture's left quarter. contentSize() stays 200 either way.
    const float share = percent() / 100;
    if (isSliced()) {
        drawSliced(renderer, toWorld, color, {contentSize().width * share, contentSize().height});
    } else {
        drawLeftPart(renderer, toWorld, color, share);
    }
}

}  // namespace engine
