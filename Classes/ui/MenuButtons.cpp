/*
 * Gives three button classes the same life: SetUp installs the click callback and, for a button
 * not yet shown, makes it disabled and transparent. StartShow fades it in and enables it through
 * EndShow when the fade is over; StartHide disables it at once and then fades it out. The two menu
 * items also squash on a press, guarded by a flag that EndClickAction clears at the end of the
 * sequence. ActionBtn adds a repeating pulse, which drives the same scale as the squash.
 */
#include "Classes/ui/MenuButtons.h"

#include "Classes/core/GameConst.h"

namespace act = engine::act;

namespace {

// Separate tags let the fade or the pulse be stopped without ending the other, or a squash that is
// running.
enum ActionTag { kFadeTag = 1, kReadyTag = 2 };

constexpr float kFadeSeconds = 0.3f;
constexpr float kReadyScale = 1.2f;
constexpr float kRestSeconds = 1;

engine::Label* AddTitle(engine::Widget* button, const std::string& text, float fontSize, ui::Edge edge) {
    if (text.empty()) return nullptr;
    return ui::AddText(button, text, button->contentSize().center(),
                       {.size = fontSize, .color = GameConst::COLOR_TITLE, .edge = edge});
}

void SetUp(engine::Widget* button, ui::ClickHandler callback, bool shown) {
    button->setClickListener(std::move(callback));
    if (shown) return;
    button->setEnabled(false);
    button->setOpacity(0);
}

engine::ActionPtr DisableAndFadeOut(engine::Widget* button) {
    button->setEnabled(false);
    return act::fadeOut(kFadeSeconds);
}

template <class Btn>
engine::ActionPtr FadeIn(Btn* button) {
    return act::sequence(act::fadeIn(kFadeSeconds), act::call([button] { button->EndShow(); }));
}

}  // namespace

// The base class is constructed before m_pLabel, so the picture is in place when AddTitle centres
// the label on the button.
ActionBtn::ActionBtn(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                     float fontSize)
    : MenuItem(image), m_pLabel(AddTitle(this, text, fontSize, ui::Edge::Outline)) {
    SetUp(this, std::move(callback), shown);
}

void ActionBtn::SetBtnScale(float x, float y) {
    m_BaseScale = {x, y};
    setScale(x, y);
}

void ActionBtn::SetBtnText(const std::string& text) {
    if (m_pLabel) m_pLabel->setText(text);
}

void ActionBtn::StartShow() {
    stopActionByTag(kFadeTag);
    runAction(FadeIn(this), kFadeTag);
}

void ActionBtn::StartHide() {
    // Ends a fade-in that is still running together with its EndShow call, which would enable the
    // hidden button again.
    stopActionByTag(kFadeTag);
    runAction(DisableAndFadeOut(this), kFadeTag);
}

void ActionBtn::ReadyAction() {
    if (m_bReady) return;
    m_bReady = true;
    // A base scale of 0.8 swells to 0.96 and returns; with the pause a cycle lasts 0.2 + 0.2 + 0.6
    // = 1 second. The base scale is read once, so a later SetBtnScale does not change the sizes of
    // a running pulse.
    const engine::Vec2 swollen = m_BaseScale * kReadyScale;
    runAction(act::forever(act::sequence(act::scaleTo(0.2f, swollen.x, swollen.y),
                                         act::scaleTo(0.2f, m_BaseScale.x, m_BaseScale.y), act::delay(0.6f))),
              kReadyTag);
}

void ActionBtn::StopReadyAction() {
    if (!m_bReady) return;
    m_bReady = false;
    stopActionByTag(kReadyTag);
    // The pulse may be stopped at any size in its cycle, so the scale has to be put back here.
    setScale(m_BaseScale.x, m_BaseScale.y);
}

void ActionBtn::selected() {
    MenuItem::selected();
    // The pulse and the squash would both set the scale, so a pulsing button does not squash.
    if (!m_bReady) ClickAction();
}

void ActionBtn::ClickAction() {
    if (m_bSquashing) return;
    m_bSquashing = true;
    runAction(act::sequence(ui::Squash(m_BaseScale), act::call([this] { EndClickAction(); })));
}

ScaleBtn::ScaleBtn(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                   float fontSize)
    : ScaleBtn(text, image, "", std::move(callback), shown, fontSize) {}

ScaleBtn::ScaleBtn(const std::string& text, const std::string& image, const std::string& selectedImage,
                   ui::ClickHandler callback, bool shown, float fontSize) {
    SetInit(text, image, selectedImage, std::move(callback), shown, fontSize);
}

void ScaleBtn::SetInit(const std::string& text, const std::string& image, const std::string& selectedImage,
                       ui::ClickHandler callback, bool shown, float fontSize) {
    setImages(image, selectedImage);
    AddTitle(this, text, fontSize, ui::Edge::ByFont);
    SetUp(this, std::move(callback), shown);
}

void ScaleBtn::StartShow() {
    runAction(FadeIn(this));
}

void ScaleBtn::StartHide() {
    runAction(DisableAndFadeOut(this));
}

void ScaleBtn::selected() {
    MenuItem::selected();
    ClickAction();
}

void ScaleBtn::ClickAction() {
    if (m_bSquashing) return;
    m_bSquashing = true;
    // The flag is held through the rest as well, so a press in that second goes without a squash.
    runAction(act::sequence(ui::Squash(), act::delay(kRestSeconds), act::call([this] { EndClickAction(); })));
}

ScaleBtn2* ScaleBtn2::create(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                             float fontSize) {
    auto* button = engine::create<ScaleBtn2>();
    button->initButton(text, image, std::move(callback), shown, fontSize);
    return button;
}

void ScaleBtn2::initButton(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                           float fontSize) {
    setNormalImage(image);
    setNineSlice(true);
    if (!text.empty()) {
        setTitleLabel(GameConst::sCreateLabel(text, fontSize, {}, engine::HAlign::Center, engine::VAlign::Center));
        ui::SetStyle(titleLabel(), {.color = GameConst::COLOR_TITLE, .edge = ui::Edge::ByFont});
    }
    SetUp(this, std::move(callback), shown);
}

void ScaleBtn2::StartShow() {
    runAction(FadeIn(this));
}

void ScaleBtn2::StartHide() {
    runAction(DisableAndFadeOut(this));
}

void ScaleBtn2::showDisabled() {
    Button::showDisabled();
    // Takes back the grey of the disabled look, so it must follow the base call.
    normalSprite()->setGrey(false);
}
