// Text on screen, anchored at its middle.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace engine {

class Label : public Node {
public:
    // `font` is a font file's name or a system font's. A box with a width wraps the text; text that is too much
    // for the box shrinks to fit. Without a box the label is as large as its text.
    Label(std::string text, std::string font, float fontSize, Size box = {}, HAlign hAlign = HAlign::Left,
          VAlign vAlign = VAlign::Top);

    void setText(std::string text);
    const std::string& text() const { return block_.text; }
    void setFontSize(float size);
    float fontSize() const { return block_.fontSize; }
    void setBox(Size box);
    void setAlignment(HAlign hAlign, VAlign vAlign);
    // Added between lines; may be negative.
    void setLineSpacing(float spacing);
    // Shrinks an unboxed text that would be wider than this in the parent's space.
    void setMaxWidth(float width);

    void setTextColor(Color color);
    Color textColor() const { return block_.color; }
    // Letters first to last - 1, until the text changes.
    void setLetterColor(int first, int last, Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color = kBlack, Size offset = {2, -2});

    Size contentSize() const override;

    // Fits the boxed labels that changed, so that overflow is noticed even when nothing is drawn.
    static void fitChanged();
    static void purgeImages();

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    struct Layout {
        float fontSize;
        Size size;
    };
    struct Image {
        RefPtr<Texture> texture;
        Vec2 origin;
        float pixelsPerUnit = 0;
    };

    void changed();
    const Layout& layout() const;
    bool fits(const Layout& layout) const;
    TextBlock blockAt(float fontSize) const;
    static Image imageOf(const TextBlock& block, float pixelsPerUnit);

    TextBlock block_;
    Size box_;
    VAlign vAlign_;
    float maxWidth_ = 0;
    bool awaitsFit_ = false;
    mutable std::optional<Layout> layout_;
    Image image_;
};

// Characters cut from a picture that holds them in a row of equal cells.
class DigitLabel : public Node {
public:
    // The cell size is in design units.
    DigitLabel(std::string text, const std::string& image, Size cell, char firstCharacter = '0');

    void setText(std::string text);
    const std::string& text() const { return text_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    std::string text_;
    RefPtr<Texture> texture_;
    Size cell_;
    char firstCharacter_;
};

}  // namespace engine
