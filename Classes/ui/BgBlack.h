#pragma once

#include <functional>

#include "engine/Engine.h"

// The dark backdrop behind a popup. While visible it swallows every touch meant for the screen beneath.
class BgBlack : public engine::Sprite {
public:
    explicit BgBlack(std::function<void()> onTouch = {});

    void SetShow();
    void SetHide();

private:
    std::function<void()> m_fnOnTouch;
};
