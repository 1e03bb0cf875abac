// A short announcement in the middle of the screen, in the player's language.
#pragma once

#include "engine/Engine.h"

enum eTEXT_SPRITE { TEXT_SPRITE_SHUFFLING, TEXT_SPRITE_ANGRY, TEXT_SPRITE_COUNT };

class TextSprite : public engine::Sprite {
public:
    explicit TextSprite(int kind);
    void ShowTextSprite();

private:
    int m_iKind;
};
