/*
 * Builds the games service's three buttons and sends each click on to GpgManager. A screen asked
 * for while signed out is remembered in m_iPending, and the sign-in is started in its place;
 * GoogleSign, called by the map with each report, then opens it. The same call keeps the sign
 * button's title in step with the state.
 */
#include "Classes/meta/popups/GamecenterPopup.h"

#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"
#include "Classes/meta/services/GpgManager.h"

namespace {

// These buttons work while the popup slides, but not during a scene change.
bool AcceptServiceClick(const engine::Ref* sender) {
    if (KxScene::s_bChangeScene) return false;
    ui::PlayClick(sender);
    // Without a manager the click still sounds but goes no further, so the handlers may use the
    // pointer freely.
    return GpgManager::s_pGpgManager != nullptr;
}

}  // namespace

GamecenterPopup::GamecenterPopup(KxScene* scene) : Popup(scene, Z_MESSAGE, ui::kStandardPanel) {
    AddFrame("popup/popup_free.png");
    AddTitle(ui::ShortText(TEXT_GAMES_SERVICE));
    // The only button kept in a member, since its title changes later.
    m_pSignBtn = AddServiceBtn(205, TEXT_SIGN_IN, nullptr, Handler(&GamecenterPopup::ClickSign));
    AddServiceBtn(140, TEXT_ACHIEVEMENTS, "popup/ach_icon.png", Handler(&GamecenterPopup::ClickAchievement));
    AddServiceBtn(75, TEXT_LEADERBOARDS, "popup/ldb_icon.png", Handler(&GamecenterPopup::ClickLeaderboard));
    AddCloseButton(Handler(&Popup::ClickClose));
}

float GamecenterPopup::GetBtnLanguageFontSize() {
    return ui::FontSize(16, {{13, {LANGUAGE_INDONESIAN}}});
}

GameUiButton* GamecenterPopup::AddServiceBtn(float y, int textId, const char* icon, ui::ClickHandler click) {
    GameUiButton* button = ui::AddButton(this, ui::kSecondButton, {145, y}, std::move(click));
    button->CreateTitleLabel(ui::ShortText(textId), GetBtnLanguageFontSize());
    if (icon) ui::AddPicture(button, icon, {30, 23});
    return button;
}

void GamecenterPopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}

void GamecenterPopup::ClickSign(engine::Ref* sender) {
    // The same call serves both titles; the title itself changes only when GoogleSign reports a
    // new state.
    if (AcceptServiceClick(sender)) GpgManager::s_pGpgManager->GpgSignIn();
}

void GamecenterPopup::ClickAchievement(engine::Ref* sender) {
    if (AcceptServiceClick(sender)) RequestScreen(SCREEN_ACHIEVEMENTS);
}

void GamecenterPopup::ClickLeaderboard(engine::Ref* sender) {
    if (AcceptServiceClick(sender)) RequestScreen(SCREEN_LEADERBOARDS);
}

void GamecenterPopup::RequestScreen(eSCREEN screen) {
    if (GpgManager::s_bSignInGpg) return OpenScreen(screen);
    // Set before the sign-in starts, so a report finds it. There is room for one screen: asking
    // for achievements and then leaderboards opens only the leaderboards.
    m_iPending = screen;
    GpgManager::s_pGpgManager->GpgSignIn();
}

// SCREEN_NONE matches neither line, so GoogleSign can pass on an empty request.
void GamecenterPopup::OpenScreen(eSCREEN screen) {
    if (screen == SCREEN_ACHIEVEMENTS) GpgManager::s_pGpgManager->achShowAllUI();
    if (screen == SCREEN_LEADERBOARDS) GpgManager::s_pGpgManager->ldbShowAllUI();
}

void GamecenterPopup::GoogleSign(bool signedIn) {
    // The map repeats the state at each opening; a report that changes nothing stops here.
    if (std::exchange(m_bSignIn, signedIn) == signedIn) return;
    m_pSignBtn->setTitleText(ui::ShortText(signedIn ? TEXT_SIGN_OUT : TEXT_SIGN_IN));
    // Taken out on any change, so a request opens its screen once at most and a sign-out drops it.
    const eSCREEN pending = std::exchange(m_iPending, SCREEN_NONE);
    if (signedIn && GpgManager::s_pGpgManager) OpenScreen(pending);
}
