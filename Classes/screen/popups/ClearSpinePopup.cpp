/*
 * Plays the skeleton's jump near the middle of the screen and, 2 seconds later, has the game scene
 * hide the popup. The node starts hidden and does not hide itself, so closing depends on the
 * scene's HideClearSpinePopup.
 */
#include "Classes/screen/popups/ClearSpinePopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/skeletons/SpineClear.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr engine::Vec2 kFeetFromCentre{0, -140};
constexpr float kJumpSeconds = 2;

}  // namespace

ClearSpinePopup::ClearSpinePopup(GameScene* scene) : m_pScene(scene), m_pSpineClear(add<SpineClear>(0)) {
    setVisible(false);
    ui::SwallowTouches(this);
}

void ClearSpinePopup::OpenClearSpinePopup() {
    setPosition(GameConst::s_WinCenter + kFeetFromCentre);
    setVisible(true);
    m_pSpineClear->setPosition(0, 0);
    m_pSpineClear->JumpMotion();
    m_pSpineClear->runAfter(kJumpSeconds, [this] { m_pScene->HideClearSpinePopup(); });
}
