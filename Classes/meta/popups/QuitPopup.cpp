/*
 * Builds a dialog with two choices and carries the answer through its closing. The click handlers
 * pass through AcceptClick and call StartClose, which stores the answer in the callback it hands
 * to SlideOut. That callback runs EndClose, which finishes the popup first and only then acts on
 * the answer.
 */
#include "Classes/meta/popups/QuitPopup.h"

#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"

namespace {

constexpr ui::ButtonLook kQuitButton{"shop/free_btn_off2.png", "shop/free_btn_off2.png"};

}  // namespace

QuitPopup::QuitPopup(KxScene* scene) : PopupBase(scene, Z_MESSAGE, {290, 180}) {
    AddStretchedFrame();
    const float titleSize = ui::FontSize(20, {{18, {LANGUAGE_VIETNAMESE}}, {14, {LANGUAGE_ITALIAN, LANGUAGE_MALAY}}});
    AddTitle(ui::ShortText(TEXT_QUIT_TITLE), titleSize, 26);
    ui::AddText(this, ui::LongText(LONG_TEXT_QUIT_QUESTION), {145, 98},
                {.size = 18, .edge = ui::Edge::Shadow, .box = {240, 54}});
    AddChoice(kQuitButton, 85, TEXT_QUIT, Handler(&QuitPopup::ClickQuit))->setLineSpacing(-4);
    AddChoice(ui::kMainButton, 205, TEXT_KEEP_PLAYING, Handler(&QuitPopup::ClickPlay));
    // The close button shares its handler with the keep-playing button, so dismissing the dialog
    // counts as staying.
    AddCloseButton(Handler(&QuitPopup::ClickPlay), 22);
}

engine::Label* QuitPopup::AddChoice(const ui::ButtonLook& look, float x, int textId, ui::ClickHandler click) {
    const float size =
        ui::FontSize(16, {{14, {LANGUAGE_RUSSIAN, LANGUAGE_VIETNAMESE}}, {12, {LANGUAGE_ENGLISH, LANGUAGE_ARABIC}}});
    GameUiButton* button = ui::AddButton(this, look, {x, 40}, std::move(click), {.scale = {0.5f, 0.7f}});
    return button->CreateTitleLabel(ui::ShortText(textId), size, 2, 1.12f);
}

void QuitPopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}

void QuitPopup::ClickQuit(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose(true);
}

void QuitPopup::ClickPlay(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose(false);
}

void QuitPopup::StartClose(bool quit) {
    SlideOut([this, quit] { EndClose(quit); });
}

void QuitPopup::EndClose(bool quit) {
    FinishClose();
    // The running scene is looked up at this moment instead of being kept from the constructor.
    // Without one, a yes answer just closes the popup.
    if (quit && KxScene::s_pNowScene) KxScene::s_pNowScene->QuitApp();
}
