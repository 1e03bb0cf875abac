/*
 * Builds pressable widgets from stacked child pictures and switches between them by visibility. In
 * a button, picture changes end in setContentSize, which stretches the three looks over the box
 * and carries the title along, while the show methods pick one look through showOnly. The radio
 * button and the menu item take their size from their first picture and centre both pictures on
 * it.
 */
#include "engine/widget/Button.h"

namespace engine {
namespace {

// Both depths are negative, so the title covers the looks, and children added at 0 or above cover
// both.
constexpr int kLookDepth = -2;
constexpr int kTitleDepth = -1;
// The share of a button's width that its title may take.
constexpr float kTitleShare = 0.9f;

template <class Look>
Look* addLook(Widget& owner) {
    Look* look = owner.add<Look>(kLookDepth);
    look->setCascadeOpacity(true);
    return look;
}

void fill(Node& look, Size size) {
    look.setContentSize(size);
    look.setPosition(size.center());
}

}  // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled, ImageSource source)
    : normal_(addLook<NineSlice>(*this)), pressed_(addLook<NineSlice>(*this)), disabled_(addLook<NineSlice>(*this)) {
    setNineSlice(false);
    setTouchEnabled(true);
    // The normal picture comes last because setNormalImage ends in setContentSize, which stretches
    // all three looks, including the two filled here.
    pressed_->setImage(pressed, source);
    disabled_->setImage(disabled, source);
    setNormalImage(normal, source);
    showOnly(normal_);
}

void Button::setNormalImage(const std::string& image, ImageSource source) {
    const Size before = contentSize();
    normal_->setImage(image, source);
    // A sliced button keeps the size it has, say 200 x 60, whatever the new picture measures; an
    // unsliced one, or one still of zero size, takes the picture's size.
    setContentSize(normal_->isSliced() && before != Size{} ? before : normal_->contentSize());
}

void Button::setPressedImage(const std::string& image, ImageSource source) {
    pressed_->setImage(image, source);
    // The size does not change, so the title stays put; the call only stretches the new picture
    // over the button.
    setContentSize(contentSize());
}

void Button::setDisabledImage(const std::string& image, ImageSource source) {
    disabled_->setImage(image, source);
    setContentSize(contentSize());
    // The choice between the disabled picture and the grey normal one depends on hasImage(), so it
    // is made again here.
    if (!isBright()) showDisabled();
}

void Button::setNineSlice(bool sliced, const Rect& capInsets) {
    for (NineSlice* look : {normal_, pressed_, disabled_}) {
        look->setSliced(sliced);
        look->setCapInsets(capInsets);
    }
}

// The title keeps its distance from the centre: at x = 60 on a button 100 wide it sits 10 right of
// the middle, and at width 200 it moves to 60 + 100 - 50 = 110. The old size must be read before
// the base class overwrites it.
void Button::setContentSize(Size size) {
    const Size before = contentSize();
    Widget::setContentSize(size);
    for (NineSlice* look : {normal_, pressed_, disabled_}) fill(*look, size);
    if (!title_ || size == before) return;
    title_->setPosition(title_->position() + size.center() - before.center());
    limitTitle();
}

void Button::setTitleLabel(Label* label) {
    // Without this check the same label would be removed, and might lose its last reference,
    // before being added again.
    if (label == title_) return;
    removeChild(std::exchange(title_, label));
    if (!label) return;
    addChild(label, kTitleDepth);
    label->setPosition(contentSize().center());
    limitTitle();
}

// Needs a title, which both callers check for. A button 200 wide allows the title 180.
void Button::limitTitle() {
    title_->setMaxWidth(contentSize().width * kTitleShare);
}

void Button::setTitleText(const std::string& text) {
    if (title_) title_->setText(text);
}

bool Button::hitTest(Vec2 world) const {
    if (contentSize() == Size{} && title_) return title_->containsWorldPoint(world);
    return Widget::hitTest(world);
}

void Button::removeAllChildren(bool cleanup) {
    // Runs over a copy, since removeChild changes the list of children.
    for (const RefPtr<Node>& child : std::vector(children())) {
        const bool isOwn = child == normal_ || child == pressed_ || child == disabled_ || child == title_;
        if (!isOwn) removeChild(child.get(), cleanup);
    }
}

void Button::showNormal() {
    showOnly(normal_);
}

void Button::showPressed() {
    showOnly(pressed_->hasImage() ? pressed_ : normal_);
}

void Button::showDisabled() {
    showOnly(disabled_->hasImage() ? disabled_ : normal_);
    // Has to follow showOnly, which clears the grey.
    normal_->setGrey(!disabled_->hasImage());
}

void Button::showOnly(const NineSlice* look) {
    normal_->setGrey(false);
    for (NineSlice* each : {normal_, pressed_, disabled_}) each->setVisible(each == look);
}

RadioButton::RadioButton(const std::string& background, const std::string& front, ImageSource source)
    : background_(addLook<Sprite>(*this)), front_(addLook<Sprite>(*this)) {
    setTouchEnabled(true);
    background_->setImage(background, source);
    front_->setImage(front, source);
    front_->setVisible(false);
    setContentSize(background_->contentSize());
    for (Sprite* look : {background_, front_}) look->setPosition(contentSize().center());
}

void RadioButton::setSelected(bool selected) {
    selected_ = selected;
    front_->setVisible(selected);
}

void RadioButton::onClick() {
    Widget::onClick();
    // Comes after the base class, so code that runs there still sees the old selection. A further
    // click leaves the button selected.
    if (!selected_) setSelected(true);
}

MenuItem::MenuItem(const std::string& normal, const std::string& selected)
    : normal_(addLook<Sprite>(*this)), selected_(addLook<Sprite>(*this)) {
    setTouchEnabled(true);
    setImages(normal, selected);
}

void MenuItem::setImages(const std::string& normal, const std::string& selected) {
    normal_->setImage(normal);
    selected_->setImage(selected);
    selected_->setVisible(false);
    setContentSize(normal_->contentSize());
    for (Sprite* look : {normal_, selected_}) look->setPosition(contentSize().center());
}

void MenuItem::selected() {
    selected_->setVisible(true);
    // The normal sprite gives way only to an actual picture; otherwise the item would vanish while
    // held.
    normal_->setVisible(!selected_->hasImage());
}

void MenuItem::unselected() {
    selected_->setVisible(false);
    normal_->setVisible(true);
}

// held_ lets selected() run once per press however often this is called, and showNormal() calls
// unselected() only after such a press.
void MenuItem::showPressed() {
    if (!std::exchange(held_, true)) selected();
}

void MenuItem::showNormal() {
    if (std::exchange(held_, false)) unselected();
}

}  // namespace engine
