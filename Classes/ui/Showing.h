// How a scene passes the back key and a watched video on to a popup that it makes on first use: only while it shows.
#pragma once

#include "engine/Engine.h"

namespace ui {

inline bool IsShowing(const engine::Node* popup) {
    return popup && popup->isVisible();
}

// Presses a showing popup's button as the back key does: without a sender, and so without a click.
template <class PopupType, class Click>
bool PressIfShowing(PopupType* popup, Click click) {
    if (!IsShowing(popup)) return false;
    (popup->*click)(nullptr);
    return true;
}

template <class PopupType>
bool CloseIfShowing(PopupType* popup) {
    return PressIfShowing(popup, &PopupType::ClickClose);
}

template <class PopupType>
void PayIfShowing(PopupType* popup) {
    if (IsShowing(popup)) popup->OnRewardVideo();
}

}  // namespace ui
