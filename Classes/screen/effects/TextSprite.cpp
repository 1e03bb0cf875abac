/*
 * Chooses a picture by kind and language once, at construction, and keeps it hidden until
 * ShowTextSprite plays it. DataMgr must therefore exist before the sprite is made. The sprite
 * hides itself at the end but is not removed, so it can be shown again.
 */
#include "Classes/screen/effects/TextSprite.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"

namespace act = engine::act;

namespace {

constexpr float kShowSeconds = 1.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Vec2 kDrift{0, 10};

std::string PictureOf(int kind) {
    const std::string stem = kind == TEXT_SPRITE_SHUFFLING ? "play/shuffling_" : "play/angry_";
    return stem + DataMgr::s_pDataMgr->GetLanguageSuffix() + ".png";
}

}  // namespace

TextSprite::TextSprite(int kind) : Sprite(PictureOf(kind)), m_iKind(kind) {
    if (m_iKind == TEXT_SPRITE_SHUFFLING) setScale(2);  // a half-resolution picture
    setVisible(false);
}

void TextSprite::ShowTextSprite() {
    // A call during a run starts over. Position and opacity are set back because a run leaves them
    // drifted and faded.
    stopAllActions();
    setVisible(true);
    setPosition(GameConst::s_WinCenter);
    setOpacity(255);
    runAction(act::sequence(act::moveTo(kShowSeconds, GameConst::s_WinCenter + kDrift), act::fadeOut(kFadeSeconds),
                            act::hide()));
}
