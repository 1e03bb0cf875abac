// The widgets that only show something. They take no touches unless asked to.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widget/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    explicit ImageView(const std::string& image = {}, ImageSource source = ImageSource::File);

    // Takes on the picture's size, unless nine-slice is on.
    void setImage(const std::string& image, ImageSource source = ImageSource::File);
    // Stretches the picture's centre to `size`; zero insets mean thirds.
    void setNineSlice(Size size, const Rect& capInsets = {});
    void setContentSize(Size size) override;
    NineSlice* sprite() const { return sprite_; }
    // The picture stays.
    void removeAllChildren(bool cleanup = true) override;

private:
    NineSlice* sprite_;
};

// A bar that fills from the left; starts at 0 percent.
class LoadingBar : public NineSlice, public Progress {
public:
    // The picture is uncovered.
    explicit LoadingBar(const std::string& image, ImageSource source = ImageSource::File);
    // The picture is stretched as a nine-slice, up to `size`; zero insets mean thirds.
    LoadingBar(const std::string& image, Size size, const Rect& capInsets = {}, ImageSource source = ImageSource::File);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;
};

}  // namespace engine
