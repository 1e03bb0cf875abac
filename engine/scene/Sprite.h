// The nodes that draw one picture or one colour. All but ColorLayer are anchored at their middle.
#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchor(anchor::kMiddle); }
    // A missing picture is reported and leaves the sprite empty.
    explicit Sprite(const std::string& image, ImageSource source = ImageSource::File);
    explicit Sprite(SpriteFrame* frame);

    // Both take on the picture's size, and keep anchor, rotation and flips.
    void setImage(const std::string& image, ImageSource source = ImageSource::File);
    void setFrame(SpriteFrame* frame);
    bool hasImage() const { return static_cast<bool>(frame_); }
    // The file or frame name; empty without a picture.
    const std::string& imageName() const;
    Texture* texture() const { return frame_ ? frame_->texture.get() : nullptr; }
    // Shows this part of the texture (units from its top left) and takes on its size. See Texture::setRepeat.
    void setTextureRect(const Rect& rect);

    // Flips do not reach the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setAdditive(bool additive) { additive_ = additive; }
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }
    // Null brings back the standard program.
    void setProgram(RefPtr<ShaderProgram> program) { program_ = std::move(program); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;
    // Draws the part `source` of the picture (units from its bottom left) over `area`.
    void drawPart(Renderer& renderer, const Transform& toWorld, Color color, const Rect& area, const Rect& source);
    void drawLeftPart(Renderer& renderer, const Transform& toWorld, Color color, float share);
    Size imageSize() const { return rect_.size(); }

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<ShaderProgram> program_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool additive_ = false;
    bool grey_ = false;
};

// A picture stretched to its content size with its borders kept as they are.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    // The insets are the stretching centre, in units from the picture's top left; all zero means thirds.
    explicit NineSlice(const std::string& image, Rect capInsets = {}, ImageSource source = ImageSource::File)
        : Sprite(image, source), capInsets_(capInsets) {}

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    // Off, the whole picture is stretched evenly.
    void setSliced(bool sliced) { sliced_ = sliced; }
    bool isSliced() const { return sliced_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;
    void drawSliced(Renderer& renderer, const Transform& toWorld, Color color, Size size);

private:
    Rect capInsets_;
    bool sliced_ = true;
};

// What the progress actions fill.
class Progress {
public:
    virtual ~Progress() = default;
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }
    float percent() const { return percent_; }

private:
    float percent_ = 0;
};

// A picture uncovered from its left edge; starts at 0 percent.
class ProgressTimer : public Sprite, public Progress {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;
};

// A rectangle of one colour, anchored at its bottom left.
class ColorLayer : public Node {
public:
    // The colour's alpha becomes the opacity. Without a size the layer is as large as the view.
    explicit ColorLayer(Color color = kTransparent);
    ColorLayer(Color color, Size size);

    void setProgram(RefPtr<ShaderProgram> program) { program_ = std::move(program); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    RefPtr<ShaderProgram> program_;
};

}  // namespace engine
