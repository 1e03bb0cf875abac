/*
 * Plays the button's animations as engine actions that end at the base scale, so a button
 * stretched by SetBtnScale keeps its shape after a press or an appearance. The engine's changes of
 * look arrive in showPressed and showNormal, which start the press animation. The animated ways to
 * appear enable the button only in their last step, and the ways to hide disable it at once, so a
 * half-visible button takes no click.
 */
#include "Classes/ui/GameUiButton.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kPressSeconds = 0.2f;
constexpr float kPressedScale = 0.9f;
constexpr float kHaloFadeSeconds = 1;

}  // namespace

GameUiButton* GameUiButton::create(bool plainShrink, bool halo, const std::string& normalImage,
                                   const std::string& pressedImage, const std::string& disabledImage,
                                   engine::ImageSource textureType) {
    return engine::create<GameUiButton>(plainShrink, halo, normalImage, pressedImage, disabledImage, textureType);
}

GameUiButton::GameUiButton(bool plainShrink, bool halo, const std::string& normalImage, const std::string& pressedImage,
                           const std::string& disabledImage, engine::ImageSource textureType)
    : Button(normalImage, pressedImage, disabledImage, textureType),
      m_bPlainShrink(plainShrink),
      m_bHalo(halo),
      m_strNormalFile(normalImage),
      m_strPressedFile(pressedImage) {
    // Must come after m_strPressedFile is set, since HaloAction loads the halo's picture from it.
    if (m_bHalo) HaloAction();
}

void GameUiButton::SetBtnScale(float x, float y) {
    m_fBaseScaleX = x;
    m_fBaseScaleY = y;
    setScale(x, y);
    // Outlasts a shrink that is still heading for the old scale.
    if (m_bPlainShrink) NormalAction();
}

// The factors multiply the base: with a base of 0.8 by 1 and both factors at 0.9, the target is
// 0.72 by 0.9.
engine::ActionPtr GameUiButton::ScaleToBase(float seconds, float timesX, float timesY) const {
    return act::scaleTo(seconds, m_fBaseScaleX * timesX, m_fBaseScaleY * timesY);
}

engine::Label* GameUiButton::CreateTitleLabel(const std::string& text, float fontSize, float scaleX, float scaleY,
                                              engine::Size dimensions, engine::HAlign hAlign, engine::VAlign vAlign) {
    engine::Label* label = GameConst::sCreateLabel(text, fontSize, dimensions, hAlign, vAlign);
    ui::SetStyle(label, ui::ButtonStyle(fontSize));
    // The label is scaled along with the button, so a title that should look unstretched needs the
    // inverse: 1.25 on a button whose base scale is 0.8.
    label->setScale(scaleX, scaleY);
    setTitleLabel(label);
    return label;
}

engine::Label* GameUiButton::CreateTitleLevelLabel(const std::string& text, float fontSize) {
    engine::Label* label = GameConst::sCreateLevelLabel(text, fontSize);
    // The style needs no size, because SetStyle does not read it and the label already has its
    // font size.
    ui::SetStyle(label, {.color = GameConst::COLOR_BTN, .edge = ui::Edge::Outline});
    setTitleLabel(label);
    return label;
}

// Expects SetShow(false) beforehand, as nothing here makes the button transparent or disables it
// for the time of the delay.
void GameUiButton::StartShow(float delay) {
    runAction(
        act::sequence(act::delay(delay), act::show(), act::fadeIn(kShowSeconds), act::call([this] { EndShow(); })));
}

void GameUiButton::EndShow() {
    setEnabled(true);
}

void GameUiButton::StartHide() {
    setEnabled(false);
    runAction(act::sequence(act::fadeOut(kShowSeconds), act::hide()));
}

void GameUiButton::SetShow(bool show) {
    setOpacity(show ? 255 : 0);
    setVisible(show);
    setEnabled(show);
}

void GameUiButton::StartShowScale(float delay) {
    runAction(act::sequence(act::delay(delay), act::show(), act::backOut(ScaleToBase(kShowSeconds)),
                            act::call([this] { EndShowScale(); })));
}

void GameUiButton::EndShowScale() {
    KxSound::sPlay(SOUND_ETC_GOAL);
    setEnabled(true);
}

void GameUiButton::StartHideScale() {
    setEnabled(false);
    runAction(act::sequence(act::backOut(act::scaleTo(kShowSeconds, 0)), act::hide()));
}

void GameUiButton::SetShowScale(bool show) {
    setScale(show ? m_fBaseScaleX : 0, show ? m_fBaseScaleY : 0);
    setVisible(show);
    setEnabled(show);
}

// The moves add up to zero (20 up, 20 down, 5 up, 5 down), so after 0.63 seconds the button is
// back where it stood. It is not made visible here; a hidden button must be shown by the caller.
void GameUiButton::ShowBtnScaleAction() {
    stopAllActions();
    setOpacity(0);
    setScale(0);
    setEnabled(false);
    runAction(
        act::sequence(act::parallel(act::fadeIn(0.2f), act::moveBy(0.2f, {0, 20}), ScaleToBase(0.2f, 0.96f, 1.06f)),
                      act::parallel(act::moveBy(0.15f, {0, -20}), ScaleToBase(0.15f, 1.06f, 1)),
                      act::parallel(act::moveBy(0.1f, {0, 5}), ScaleToBase(0.1f)), act::moveBy(0.18f, {0, -5}),
                      act::call([this] { EndBtnScaleAction(); })));
}

void GameUiButton::EndBtnScaleAction() {
    setEnabled(true);
}

// The halo is the pressed picture fading in and out over the normal one, so it shows only while that one does.
void GameUiButton::HaloAction() {
    if (!m_pHalo) {
        // Lets the halo, a child of the normal picture, fade together with it.
        normalSprite()->setCascadeOpacity(true);
        m_pHalo = ui::AddPicture(normalSprite(), m_strPressedFile, normalSprite()->contentSize().center());
    }
    // Clears an earlier pulse, so that repeated calls do not run two at once, and starts the new
    // one from transparent.
    StopHaloAction();
    m_pHalo->runAction(act::forever(act::sequence(act::fadeIn(kHaloFadeSeconds), act::fadeOut(kHaloFadeSeconds))));
}

void GameUiButton::StopHaloAction() {
    if (!m_pHalo) return;
    m_pHalo->setOpacity(0);
    m_pHalo->stopAllActions();
}

// May start while a PressedAction is still shrinking the button. Both last equally long, so the
// one begun later also ends later and decides the final scale.
void GameUiButton::NormalAction() {
    runAction(ScaleToBase(kPressSeconds));
}

void GameUiButton::PressedAction() {
    runAction(ScaleToBase(kPressSeconds, kPressedScale, kPressedScale));
}

void GameUiButton::ClickAction() {
    runAction(ui::Squash({m_fBaseScaleX, m_fBaseScaleY}));
}

void GameUiButton::showNormal() {
    Button::showNormal();
    // Only the plain shrink needs a way back; the squash returns to the base scale by itself.
    if (m_bPlainShrink && !m_bNoPressAction) NormalAction();
}

void GameUiButton::showPressed() {
    Button::showPressed();
    if (m_bNoPressAction) return;
    if (m_bPlainShrink) {
        PressedAction();
    } else {
        ClickAction();
    }
}
