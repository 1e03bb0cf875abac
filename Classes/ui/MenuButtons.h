#pragma once

// Three light buttons with one picture and an optional title, for screens that do not need a GameUiButton. An empty
// text gives no title; a button that is not `shown` starts transparent and disabled until StartShow.

#include <string>

#include "Classes/ui/Builders.h"

// A menu item that squashes when pressed, and can pulse to ask for a press.
class ActionBtn : public engine::MenuItem {
public:
    ActionBtn(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown, float fontSize);

    void SetBtnScale(float x, float y);
    void SetBtnText(const std::string& text);
    void StartShow();
    void EndShow() { setEnabled(true); }
    void StartHide();

    void ReadyAction();
    void StopReadyAction();

    void selected() override;
    void ClickAction();
    void EndClickAction() { m_bSquashing = false; }

private:
    engine::Label* m_pLabel = nullptr;
    bool m_bSquashing = false;
    bool m_bReady = false;
    engine::Vec2 m_BaseScale{1, 1};
};

// A menu item that squashes when pressed, and then rests for a second before it squashes again.
class ScaleBtn : public engine::MenuItem {
public:
    ScaleBtn(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown, float fontSize);
    ScaleBtn(const std::string& text, const std::string& image, const std::string& selectedImage,
             ui::ClickHandler callback, bool shown, float fontSize);

    void StartShow();
    void EndShow() { setEnabled(true); }
    void StartHide();

    void selected() override;
    void ClickAction();
    void EndClickAction() { m_bSquashing = false; }

private:
    void SetInit(const std::string& text, const std::string& image, const std::string& selectedImage,
                 ui::ClickHandler callback, bool shown, float fontSize);

    bool m_bSquashing = false;
};

// A nine-slice button that does not turn grey when disabled.
class ScaleBtn2 : public engine::Button {
public:
    static ScaleBtn2* create(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                             float fontSize);

    void StartShow();
    void EndShow() { setEnabled(true); }
    void StartHide();

protected:
    void showDisabled() override;

private:
    void initButton(const std::string& text, const std::string& image, ui::ClickHandler callback, bool shown,
                    float fontSize);
};
