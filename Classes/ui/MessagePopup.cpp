/*
 * Shows one notice at a time in a panel that is built once and serves every kind. StartShow stores
 * the kind and looks up its text, and ClickOK later uses the stored kind to decide what to do
 * besides closing. The close button does not look at the kind, so closing that way leaves a loaded
 * save unapplied.
 */
#include "Classes/ui/MessagePopup.h"

#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/TextIds.h"
#include "Classes/core/ZOrder.h"
#include "Classes/events/chain/EventLevelManager.h"

namespace {

constexpr std::pair<eMESSAGE_KIND, eLONG_TEXT> kMessages[] = {
    {MESSAGE_CLOUD_SAVED, LONG_TEXT_CLOUD_SAVE_DONE},       {MESSAGE_CLOUD_SAVE_FAILED, LONG_TEXT_CLOUD_SAVE_FAILED},
    {MESSAGE_CLOUD_LOADED, LONG_TEXT_CLOUD_APPLY_QUESTION}, {MESSAGE_CLOUD_LOAD_FAILED, LONG_TEXT_CLOUD_LOAD_FAILED},
    {MESSAGE_EVENT_LEVEL_OPENED, LONG_TEXT_CHAIN_OPENED},
};

constexpr float kTitleBelowTop = 25;
// In the panel of 290 by 200 this centres the text across; the box covers x from 25 to 265 and y
// from 75 to 129, below the title at 175.
constexpr engine::Vec2 kMessageCentre{145, 102};
constexpr engine::Size kMessageBox{240, 54};

}  // namespace

MessagePopup::MessagePopup(KxScene* scene) : Popup(scene, Z_MESSAGE, {290, 200}) {
    AddStretchedFrame();
    AddTitle(ui::ShortText(TEXT_NOTICE), 20, kTitleBelowTop);

    engine::Sprite* underlay = ui::AddPicture(this, ui::kBlackPicture, kMessageCentre);
    underlay->setScale(kMessageBox.width, kMessageBox.height);
    underlay->setColor(engine::kRed);
    underlay->setOpacity(100);
    m_pMessage = ui::AddText(this, "", kMessageCentre, {.size = 14, .box = kMessageBox});

    ui::AddButton(this, ui::kMainButton, {145, 42}, Handler(&MessagePopup::ClickOK), {.scale = {0.9f, 0.9f}})
        ->CreateTitleLabel(ui::ShortText(TEXT_OK), 20);
    AddCloseButton(Handler(&MessagePopup::ClickClose), kTitleBelowTop);
}

void MessagePopup::StartShow(int kind) {
    // A refused showing must leave the kind alone, since ClickOK answers a message still on screen
    // by it.
    if (!BeginShow()) return;
    m_iKind = kind;
    for (const auto& [messageKind, text] : kMessages) {
        // A kind without an entry in the table leaves the previous text in the label.
        if (messageKind == kind) m_pMessage->setText(ui::LongText(text));
    }
    if (kind == MESSAGE_EVENT_LEVEL_OPENED && EventLevelManager::s_pEventLevelManager) {
        EventLevelManager::s_pEventLevelManager->SetFirstShowDisable();
    }
    KxSound::sPlay(SOUND_POPUP);
    // The settings share this layer, and would cover a message popup that was made before them.
    RaiseInLayer();
    SlideIn();
}

void MessagePopup::ClickOK(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    if (m_iKind == MESSAGE_CLOUD_LOADED) {
        m_pScene->ApplyLoadCloud();  // The popup goes with the scene that this replaces.
        return;
    }
    if (m_iKind == MESSAGE_EVENT_LEVEL_OPENED) m_pScene->ShowEventLevelMap();
    StartClose();
}
