/*
 * Stretches the one-unit black picture over the whole window and fades it in or out; both
 * directions stop the other's actions first, so an unfinished hide cannot make a reshown backdrop
 * vanish.
 */
#include "Classes/ui/BgBlack.h"

#include "Classes/core/GameConst.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {
constexpr float kFadeSeconds = 0.5f;
}

BgBlack::BgBlack(std::function<void()> onTouch) : Sprite(ui::kBlackPicture), m_fnOnTouch(std::move(onTouch)) {
    setScale(GameConst::s_WinSize.width, GameConst::s_WinSize.height);
    setPosition(GameConst::s_WinCenter);
    setOpacity(0);
    ui::SwallowTouches(this, m_fnOnTouch);
}

void BgBlack::SetShow() {
    stopAllActions();
    setVisible(true);
    runAction(act::fadeIn(kFadeSeconds));
}

void BgBlack::SetHide() {
    stopAllActions();
    runAction(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
}
