// The widgets that are pressed. They take touches from the start and are as large as their first picture.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace engine {

class Button : public Widget {
public:
    // Without a pressed picture the normal one stays; without a disabled picture the normal one turns grey.
    // A button without any picture takes its hit area from its title.
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {},
                    ImageSource source = ImageSource::File);

    void setNormalImage(const std::string& image, ImageSource source = ImageSource::File);
    void setPressedImage(const std::string& image, ImageSource source = ImageSource::File);
    void setDisabledImage(const std::string& image, ImageSource source = ImageSource::File);
    // The three looks are children behind all others.
    NineSlice* normalSprite() const { return normal_; }
    NineSlice* pressedSprite() const { return pressed_; }
    NineSlice* disabledSprite() const { return disabled_; }
    void setNineSlice(bool sliced, const Rect& capInsets = {});
    void setContentSize(Size size) override;

    // Replaces the title; the label is centred on the button and shrinks to its width.
    void setTitleLabel(Label* label);
    Label* titleLabel() const { return title_; }
    void setTitleText(const std::string& text);

    bool hitTest(Vec2 world) const override;
    // The looks and the title stay.
    void removeAllChildren(bool cleanup = true) override;

protected:
    void showNormal() override;
    void showPressed() override;
    void showDisabled() override;

private:
    void showOnly(const NineSlice* look);
    void limitTitle();

    NineSlice* normal_;
    NineSlice* pressed_;
    NineSlice* disabled_;
    Label* title_ = nullptr;
};

// A background picture with a front picture that shows while it is selected. A click selects it.
class RadioButton : public Widget {
public:
    RadioButton(const std::string& background, const std::string& front, ImageSource source = ImageSource::File);

    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    Sprite* backgroundSprite() const { return background_; }
    Sprite* frontSprite() const { return front_; }

protected:
    void onClick() override;

private:
    Sprite* background_;
    Sprite* front_;
    bool selected_ = false;
};

// A menu entry drawn with a sprite, and with a second one, if given, while it is held.
class MenuItem : public Widget {
public:
    explicit MenuItem(const std::string& normal = {}, const std::string& selected = {});

    void setImages(const std::string& normal, const std::string& selected = {});
    Sprite* normalSprite() const { return normal_; }

    // A finger came down on the item, or left it.
    virtual void selected();
    virtual void unselected();

protected:
    void showPressed() final;
    void showNormal() final;
    void showDisabled() final { showNormal(); }

private:
    Sprite* normal_;
    Sprite* selected_;
    bool held_ = false;
};

}  // namespace engine
