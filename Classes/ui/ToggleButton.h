#pragma once

#include <string>

#include "Classes/ui/Builders.h"

// An on/off switch: two buttons in one place, of which one shows. Index 0 is the first (on), any other the second.
class ToggleButton : public engine::Node {
public:
    ToggleButton(const std::string& firstImage, const std::string& secondImage);

    void SetIcon(const std::string& firstIcon, const std::string& secondIcon);
    // The listener runs after each tap, with the switch as its sender.
    void addClickEventListener(ui::ClickHandler callback) { m_fnClick = std::move(callback); }

    void setSelectedIndex(int index);
    int getSelectedIndex() const { return m_iSelectedIndex; }
    void SetOn(bool on) { setSelectedIndex(on ? 0 : 1); }
    bool IsOn() const { return m_iSelectedIndex == 0; }

    void ClickOn(engine::Ref* sender);
    void ClickOff(engine::Ref* sender);

private:
    ui::ClickHandler m_fnClick;
    int m_iSelectedIndex = 0;
    GameUiButton* m_pFirstBtn;
    GameUiButton* m_pSecondBtn;
};
