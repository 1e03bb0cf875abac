/*
 * Sets this device's level and coins beside those of the cloud copy and carries out the overwrite
 * that the player confirms. The cards are built once, and each StartShow refills them and fits the
 * question, button and arrow to s_bCloudSave, so that flag and the downloaded copy must be in
 * place before it. A save opens a service wait on the map, which the map's own result handlers
 * end. A load is passed to the scene's ApplyLoadCloud.
 */
#include "Classes/meta/popups/CloudPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/popups/SettingPopup.h"
#include "Classes/meta/services/GpgManager.h"
#include "Classes/ui/Showing.h"

namespace act = engine::act;

namespace {

struct Mode {
    int questionId;
    int titleId;
    const char* icon;
    // The local card stands on the left at x 76 and the cloud card on the right at 214, so a load
    // turns the arrow round.
    bool arrowFlipped;
};
constexpr Mode kSaveMode{LONG_TEXT_CLOUD_SAVE_QUESTION, TEXT_SAVE, "popup/cloud_save.png", false};
constexpr Mode kLoadMode{LONG_TEXT_CLOUD_LOAD_QUESTION, TEXT_LOAD, "popup/cloud_load.png", true};

constexpr ui::ButtonLook kCloudButton{ui::kMainButton.normal, ui::kMainButton.pressed, "shop/free_btn_off2.png"};
constexpr engine::Size kCardShadow{2, -2};

std::string LevelText(int level) {
    return engine::format("Lv.%d", level);
}

}  // namespace

CloudPopup::CloudPopup(MapScene* scene) : Popup(scene, Z_MESSAGE, ui::kStandardPanel), m_pMapScene(scene) {
    AddFrame("popup/popup_free.png");
    AddTitle(ui::ShortText(TEXT_CLOUD));
    m_pMessage = ui::AddText(this, "", {145, 240}, {.size = 12, .box = {194, 30}});
    ui::AddText(this, ui::LongText(LONG_TEXT_CLOUD_OVERWRITES), {145, 212},
                {.size = 10, .color = GameConst::COLOR_WARN, .edge = ui::Edge::Shadow, .box = {194, 40}});

    // The levels given here are only placeholders; StartShow writes the real ones.
    m_pLocalLevel = CreateLevelSprite(true, 1, TEXT_THIS_DEVICE, 76, 136);
    m_pArrow = ui::AddPicture(this, "popup/cloud_arrow.png", {142, 146});
    // The two moves cancel out, so the arrow sways without drifting from its place.
    m_pArrow->runAction(act::forever(act::sequence(act::moveBy(0.4f, {6, 0}), act::moveBy(0.4f, {-6, 0}))));
    m_pCloudLevelLabel = CreateLevelSprite(false, 0, TEXT_CLOUD, 214, 136);

    m_pCloudBtn = ui::AddButton(this, kCloudButton, {145, 52}, Handler(&CloudPopup::ClickCloud));
    m_pCloudBtn->CreateTitleLabel("", 16);
    m_pCloudIcon = ui::AddPicture(m_pCloudBtn, kSaveMode.icon, {30, 23});
    AddCloseButton(Handler(&Popup::ClickClose));
}

// The card has two labels to hand back: the level label is returned, and the coin label goes into
// the member that isLocal picks.
engine::Label* CloudPopup::CreateLevelSprite(bool isLocal, int level, int captionId, float x, float y) {
    engine::Sprite* card = ui::AddPicture(this, "popup/cloud.png", {x, y});
    engine::Label* caption =
        ui::AddText(card, ui::ShortText(captionId), {48, 94}, {.size = 14, .color = GameConst::COLOR_COIN});
    caption->setShadow(GameConst::COLOR_SHADOW, kCardShadow);
    caption->setMaxWidth(90);
    engine::Label* coins = ui::AddNumber(card, "", {58, 16}, {.size = 16, .color = GameConst::COLOR_COIN});
    coins->setShadow(GameConst::COLOR_SHADOW, kCardShadow);
    coins->setMaxWidth(66);
    (isLocal ? m_pLocalCoin : m_pCloudCoinLabel) = coins;
    return ui::AddNumber(card, LevelText(level), {48, 58},
                         {.size = 16, .color = GameConst::COLOR_BTN, .edge = ui::Edge::Shadow});
}

void CloudPopup::GetCloudLevelCoin() {
    // Zeroed first, so that a missing or invalid copy shows 0 rather than the figures of an
    // earlier showing.
    m_iCloudLevel = m_iCloudCoin = 0;
    const json98::Json* copy = GpgManager::s_pJsonData.get();
    // The nested fields are read only after the copy has passed the check.
    if (!copy || !DataMgr::IsValidSaveData(*copy)) return;
    m_iCloudLevel = (*copy)["level_state"]["unlock"].int_value();
    m_iCloudCoin = (*copy)["coin"]["ori"].int_value();
}

void CloudPopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    m_pLocalLevel->setText(LevelText(DataMgr::s_pDataMgr->m_iUnlockLevel));
    m_pLocalCoin->setText(std::to_string(DataMgr::s_pDataMgr->GetCoin()));
    GetCloudLevelCoin();
    m_pCloudLevelLabel->setText(LevelText(m_iCloudLevel));
    m_pCloudCoinLabel->setText(std::to_string(m_iCloudCoin));

    // ClickCloud reads the same flag again, so it must not change while the popup is open, or the
    // button would do the opposite of what it says.
    const Mode& mode = s_bCloudSave ? kSaveMode : kLoadMode;
    m_pMessage->setText(ui::LongText(mode.questionId));
    m_pCloudBtn->setTitleText(ui::ShortText(mode.titleId));
    m_pCloudIcon->setImage(mode.icon);
    m_pArrow->setFlippedX(mode.arrowFlipped);
    SlideIn();
}

void CloudPopup::ClickCloud(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    if (s_bCloudSave) {
        CloudSave();
    } else {
        CloudLoad();
    }
}

void CloudPopup::CloudSave() {
    if (GpgManager::s_pGpgManager && GpgManager::s_bSignInGpg) {
        // The wait begins before the request, so that any answer finds it open.
        m_pMapScene->BeginServiceWait();
        GpgManager::s_pGpgManager->saveCloud();
    } else {
        // Nothing can be sent, so no answer would end a wait.
        m_pMapScene->SaveCloudFail();
    }
    // The popup closes in both cases without waiting for the answer; the map reports the result in
    // a message.
    StartClose();
}

void CloudPopup::CloudLoad() {
    // The settings popup underneath goes with the scene, without closing.
    SettingPopup* settings = m_pMapScene->m_pSettingPopup;
    // Has to come before the load is applied, while the settings popup still exists to write its
    // file.
    if (ui::IsShowing(settings)) settings->SaveFile();
    m_pScene->ApplyLoadCloud();
}
