// A short announcement in the middle of the screen, in the player's language.
#pragma once

#include "Classes/match/MatchTypes.h"
#include "engine/Engine.h"

class TextSprite : public engine::Sprite {
public:
    // `kind` is an eTEXT_SPRITE.
    explicit TextSprite(int kind);
    void ShowTextSprite();

private:
    int m_iKind;
};
