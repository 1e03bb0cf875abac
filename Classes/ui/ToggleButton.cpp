/*
 * Keeps two buttons in step with one index, so that exactly one is visible. A tap changes the
 * index first and then calls the listener, which can therefore read the new state with IsOn.
 * Setting the index from code swaps the buttons without calling the listener.
 */
#include "Classes/ui/ToggleButton.h"

ToggleButton::ToggleButton(const std::string& firstImage, const std::string& secondImage)
    : m_pFirstBtn(ui::AddButton(this, {firstImage.c_str(), firstImage.c_str()}, {},
                                std::bind_front(&ToggleButton::ClickOn, this))),
      m_pSecondBtn(ui::AddButton(this, {secondImage.c_str(), secondImage.c_str()}, {},
                                 std::bind_front(&ToggleButton::ClickOff, this))) {
    // Matches the starting index 0; setSelectedIndex(0) would return early and hide nothing.
    m_pSecondBtn->setVisible(false);
}

void ToggleButton::SetIcon(const std::string& firstIcon, const std::string& secondIcon) {
    ui::AddPicture(m_pFirstBtn, firstIcon, m_pFirstBtn->contentSize().center());
    ui::AddPicture(m_pSecondBtn, secondIcon, m_pSecondBtn->contentSize().center());
}

void ToggleButton::setSelectedIndex(int index) {
    if (index == m_iSelectedIndex) return;
    m_iSelectedIndex = index;
    m_pFirstBtn->setVisible(IsOn());
    m_pSecondBtn->setVisible(!IsOn());
}

// Each handler is named after the face that was tapped, so tapping "on" switches off.
void ToggleButton::ClickOn(engine::Ref*) {
    SetOn(false);
    if (m_fnClick) m_fnClick(this);
}

void ToggleButton::ClickOff(engine::Ref*) {
    SetOn(true);
    if (m_fnClick) m_fnClick(this);
}
