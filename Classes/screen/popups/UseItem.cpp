/*
 * Runs the choice of a cell as a small state: open or closed, and with a frog or a booster.
 * OpenUseItem sets the state, the panel's texts and the spotlight, and onTouchEnded reads it to
 * decide what a tap means. A non-null m_pFrogBoard marks the frog mode, which this class finishes
 * itself through the stage. Taps for a booster are handed to GameScene, both to use it and to
 * cancel it.
 */
#include "Classes/screen/popups/UseItem.h"

#include "Classes/board/Board.h"
#include "Classes/core/GameConst.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/BoosterInfo.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/ShadowLayer.h"

namespace {

constexpr float kStencilThreshold = 0.1f;
constexpr float kBoardBottom = 48;  // In the design block.
constexpr engine::Size kBoardArea{320, 319};
constexpr int kUsualSpotlightRadius = 30;
constexpr float kInfoShownY = -4 - GameConst::s_iSafeTopY;  // Both from the window's top.
constexpr float kInfoParkedY = 80;
constexpr float kInfoSlideSeconds = 0.3f;

// A negative y lies inside the window and a positive one above it: in a window 568 high, the
// parked 80 gives 648.
engine::Vec2 FromWindowTop(float y) {
    return {GameConst::s_WinCenter.x, GameConst::s_WinSize.height + y};
}

GameStage* CurrentStage() {
    return GameManager::s_pGM ? GameManager::s_pGM->m_pCurStage : nullptr;
}

}  // namespace

// The initialisers follow the order of declaration and build on each other: the clip node takes
// the stencil, the shadow goes into the clip node, and the labels go onto the panel.
UseItem::UseItem(GameScene* scene)
    : m_pScene(scene),
      m_pStencil(engine::create<engine::Node>()),
      m_pClip(add<engine::ClipNode>(0, m_pStencil, true, kStencilThreshold)),
      m_pShadow(m_pClip->add<ShadowLayer>(0)),
      m_TouchRect({0, GameConst::s_fUiCenterY + kBoardBottom}, kBoardArea),
      m_pInfoBg(ui::AddPicture(this, "popup/bg_mission.png", FromWindowTop(kInfoParkedY))),
      m_pTitleLabel(ui::AddText(m_pInfoBg, "", {160, 60}, ui::TitleStyle(16, 240))),
      m_pDescLabel(
          ui::AddText(m_pInfoBg, "", {160, 28},
                      {.size = 12, .color = GameConst::COLOR_CONTENT, .edge = ui::Edge::Shadow, .box = {240, 48}})) {
    setVisible(false);
    m_pInfoBg->setAnchor(engine::anchor::kTop);
    SetSpotlight(GameConst::s_WinCenter, 0);

    // The stencil keeps the shadow off the board.
    engine::Sprite* board = ui::AddPicture(m_pStencil, ui::kBlackPicture, m_TouchRect.origin());
    board->setAnchor(engine::anchor::kBottomLeft);
    board->setScale(kBoardArea.width, kBoardArea.height);
    listenToTouches();
}

void UseItem::OpenUseItem(Board* frogBoard, int item) {
    // The item indexes kBoosterInfo below, so it must be in range unless a frog is given, when it
    // isn't used as an index.
    const bool knownBooster = item >= 0 && item < USE_ITEM_COUNT;
    if (!m_bClosed || !(frogBoard || knownBooster)) return;
    m_bClosed = false;
    m_pFrogBoard = frogBoard;
    m_iItem = item;
    setVisible(true);
    m_pInfoBg->runAction(engine::act::moveTo(kInfoSlideSeconds, FromWindowTop(kInfoShownY)));
    if (frogBoard) {
        ShowTexts(TEXT_FROG_JUMP, LONG_TEXT_FROG_JUMP);
        SetSpotlight(GameConst::s_WinCenter, 0);
    } else {
        ShowTexts(kBoosterInfo[item].title, kBoosterInfo[item].description);
        AddStencilChild();
    }
}

void UseItem::CloseUseItem(bool /*byPlayer*/) {
    if (m_bClosed) return;
    m_bClosed = true;
    setVisible(false);
    // The slide is stopped first, or a panel closed within its 0.3 seconds would go on moving down
    // after being parked.
    m_pInfoBg->stopAllActions();
    m_pInfoBg->setPosition(FromWindowTop(kInfoParkedY));
}

// Puts the spotlight on the booster's tab.
void UseItem::AddStencilChild() {
    engine::Vec2 centre;
    int radius = kUsualSpotlightRadius;
    // The sum relies on the tutorial targets standing in the same order as the booster items,
    // beginning with the hammer.
    m_pScene->GetUITutorialPostion(TUTORIAL_TARGET_HAMMER + m_iItem, centre, radius);
    SetSpotlight(centre, radius);
}

void UseItem::SetSpotlight(engine::Vec2 centre, float radius) {
    m_pShadow->setLightPosition(centre);
    m_pShadow->setLightSize(radius);
    m_pShadow->setShaderLightSize(radius);
}

void UseItem::ShowTexts(int title, int description) {
    m_pTitleLabel->setText(ui::ShortText(title));
    m_pDescLabel->setText(ui::LongText(description));
}

void UseItem::onTouchEnded(const engine::Touch& touch) {
    if (m_bClosed) return;  // The back key closed it under the finger.
    // The board's rectangle is in this node's coordinates, so the touch is converted for this
    // test, while the stage below gets the unconverted location.
    if (!m_TouchRect.contains(toLocal(touch.location))) {
        if (m_pFrogBoard) {
            CloseUseItem(true);
        } else {
            m_pScene->CancelUseItem(m_iItem);
        }
        return;
    }
    Board* cell = CurrentStage() ? CurrentStage()->GetBoardByWolrdPosition(touch.location) : nullptr;
    if (!cell) return;
    if (m_pFrogBoard) {
        PickFrogTarget(cell);
    } else if (cell->IsUseItem(m_iItem)) {
        m_pScene->ExecuteUseItem(m_iItem, cell);
    }
}

// A tap on the frog itself calls the jump off.
void UseItem::PickFrogTarget(Board* cell) {
    if (cell != m_pFrogBoard) {
        // A cell that is refused leaves the overlay open, so the player can pick another.
        if (!cell->IsNowPieceBrust()) return;
        // The stage needs no second null check, since the cell came from it in the same touch.
        CurrentStage()->FrogJump(m_pFrogBoard, cell);
    }
    CloseUseItem(true);
}
