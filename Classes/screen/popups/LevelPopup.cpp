/*
 * Gives popups about one level a shared look: a subclass calls SetLevel as it opens, and the
 * number stays in m_iLevel for its later use.
 */
#include "Classes/screen/popups/LevelPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"

namespace {

constexpr char kNormalFrame[] = "popup/popup_event.png";
constexpr char kHardFrame[] = "popup/popup_hard.png";

}  // namespace

LevelPopup::LevelPopup(KxScene* scene)
    : Popup(scene, Z_POPUP, ui::kStandardPanel),
      m_pFrameSpr(AddFrame(kNormalFrame)),
      m_pSkullSpr(ui::AddPicture(this, "popup/hard_skull.png", {7, 290})),
      m_pTitleLabel(AddTitle("")) {}

void LevelPopup::SetLevel(int level) {
    m_iLevel = level;
    const bool hard = DataMgr::s_pDataMgr->IsHardLevel(level);
    // Frame and skull are set both ways on each call, so a popup reused after a hard level returns
    // to the normal look.
    m_pFrameSpr->setImage(hard ? kHardFrame : kNormalFrame);
    m_pSkullSpr->setVisible(hard);
    m_pTitleLabel->setText(engine::format("%s %d", ui::ShortText(TEXT_LEVEL).c_str(), level));
}

void LevelPopup::GoToMap(bool openReadyPopup) {
    m_pScene->ChangeShadowScene(SCENE_MAP, openReadyPopup);
}
