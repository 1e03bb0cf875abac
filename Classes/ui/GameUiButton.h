#pragma once

#include <string>

#include "engine/Engine.h"

// The push button of every screen: the engine's button with a base scale that all its animations return to, a press
// animation, an optional pulsing halo, and ready-made ways to show, hide and title it.
class GameUiButton : public engine::Button {
public:
    // A press shrinks the button when `plainShrink` is set and squashes it otherwise. The pictures are files unless
    // `textureType` says they are sheet frames.
    static GameUiButton* create(bool plainShrink, bool halo, const std::string& normalImage,
                                const std::string& pressedImage, const std::string& disabledImage = {},
                                engine::ImageSource textureType = engine::ImageSource::File);
    GameUiButton(bool plainShrink, bool halo, const std::string& normalImage, const std::string& pressedImage,
                 const std::string& disabledImage = {}, engine::ImageSource textureType = engine::ImageSource::File);

    void SetBtnScale(float x, float y);

    // A title in the language's font, or in the number font.
    engine::Label* CreateTitleLabel(const std::string& text, float fontSize, float scaleX = 1, float scaleY = 1,
                                    engine::Size dimensions = {}, engine::HAlign hAlign = engine::HAlign::Center,
                                    engine::VAlign vAlign = engine::VAlign::Center);
    engine::Label* CreateTitleLevelLabel(const std::string& text, float fontSize);

    // Showing and hiding by opacity. The button takes no click until it has fully appeared.
    void StartShow(float delay);
    void EndShow();
    void StartHide();
    void SetShow(bool show);

    // The same by scale; hide with SetShowScale(false) before StartShowScale.
    void StartShowScale(float delay);
    void EndShowScale();
    void StartHideScale();
    void SetShowScale(bool show);

    // The hop with which a freshly unlocked button appears.
    void ShowBtnScaleAction();
    void EndBtnScaleAction();

    // The pulsing glow of the suggested action.
    void HaloAction();
    void StopHaloAction();

    // The press animations, for an owner that drives the look itself.
    void NormalAction();
    void PressedAction();
    void ClickAction();

    bool m_bTouchMoveHighlight = false;  // A finger that slides off and back on presses the button again.
    bool m_bNoPressAction = false;       // Pressing changes the picture but never the scale.

protected:
    void showNormal() override;
    void showPressed() override;
    bool regainsHighlight() const override { return m_bTouchMoveHighlight; }

private:
    // To the base scale times the factors.
    engine::ActionPtr ScaleToBase(float seconds, float timesX = 1, float timesY = 1) const;

    bool m_bPlainShrink;
    bool m_bHalo;
    float m_fBaseScaleX = 1;
    float m_fBaseScaleY = 1;
    std::string m_strNormalFile;
    std::string m_strPressedFile;
    engine::Sprite* m_pHalo = nullptr;
};
