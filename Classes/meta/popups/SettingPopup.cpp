/*
 * Edits working copies of three switches and starts the cloud, support, legal and consent
 * requests. StartShow copies the stored settings into the members and toggles, the click handlers
 * change those copies, and EndClose writes them back through SaveFile. A cloud request made while
 * signed out is parked in m_iCloudAction until GoogleSign reports a change to signed in and
 * repeats it. The constructor only builds the controls, so StartShow has to run before their
 * states mean anything.
 */
#include "Classes/meta/popups/SettingPopup.h"

#include "Classes/core/CallJava.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/BuildSettings.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/popups/CloudPopup.h"
#include "Classes/meta/services/ApplovinAdMgr.h"
#include "Classes/meta/services/GpgManager.h"
#include "Classes/ui/ToggleButton.h"

namespace {

// The heights of the rows; where consent rules apply there is one row fewer.
struct Rows {
    float switches, cloudSave, cloudLoad, support;
};
// The rows are 68 apart, and the consent button at 262 fills the gap between 330 and 194.
constexpr Rows kConsentRows{330, 194, 126, 58};
// The rows are 58 apart: the two legal buttons at 282 and 224 fit between 340 and 166.
constexpr Rows kLegalRows{340, 166, 108, 50};

float ButtonFontSize() {
    return ui::FontSize(14, {{16, {LANGUAGE_ARABIC, LANGUAGE_HINDI}},
                             {13, {LANGUAGE_ENGLISH, LANGUAGE_THAI}},
                             {12,
                              {LANGUAGE_FRENCH, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE, LANGUAGE_INDONESIAN,
                               LANGUAGE_MALAY, LANGUAGE_VIETNAMESE}},
                             {11, {LANGUAGE_RUSSIAN}}});
}

bool IsKorean() {
    return DataMgr::s_pDataMgr->m_eLanguageType == LANGUAGE_KOREAN;
}

}  // namespace

SettingPopup::SettingPopup(MapScene* scene) : Popup(scene, Z_MESSAGE, {290, 422}), m_pMapScene(scene) {
    AddFrame("popup/popup_daily.png");
    AddTitle(ui::ShortText(TEXT_SETTINGS));
    AddCloseButton(Handler(&Popup::ClickClose));

    // The same flag picks the heights here and the middle buttons below. The two choices have to
    // agree, or the fixed heights of those buttons would no longer fit the spacing.
    const Rows& y = DataMgr::s_bGdpr ? kConsentRows : kLegalRows;
    m_pBgmToggle = CreateToggle("popup/bgm_on.png", "popup/bgm_off.png", &SettingPopup::ClickBgm, 60, y.switches);
    m_pFxToggle = CreateToggle("popup/fx_on.png", "popup/fx_off.png", &SettingPopup::ClickFx, 145, y.switches);
    m_pPushToggle = CreateToggle("popup/push_on.png", "popup/push_off.png", &SettingPopup::ClickPush, 230, y.switches);
    if (DataMgr::s_bGdpr) {
        CreateSettingBtn(nullptr, &SettingPopup::ClickWithdraw, 145, 262, TEXT_WITHDRAW_CONSENT, false);
    } else {
        CreateSettingBtn(nullptr, &SettingPopup::ClickTerms, 145, 282, TEXT_TERMS, false);
        CreateSettingBtn(nullptr, &SettingPopup::ClickPrivacy, 145, 224, TEXT_PRIVACY, false);
    }
    CreateSettingBtn("popup/cloud_save.png", &SettingPopup::ClickCloudSave, 145, y.cloudSave, TEXT_SAVE, false);
    CreateSettingBtn("popup/cloud_load.png", &SettingPopup::ClickCloudLoad, 145, y.cloudLoad, TEXT_LOAD, false);
    CreateSettingBtn("popup/cs.png", &SettingPopup::ClickCs, 145, y.support, TEXT_SUPPORT, true);
}

ToggleButton* SettingPopup::CreateToggle(const char* onIcon, const char* offIcon, Click listener, float x, float y) {
    auto* toggle = add<ToggleButton>(0, "popup/option_btn.png", "popup/option_btn.png");
    toggle->setPosition(x, y);
    toggle->SetIcon(onIcon, offIcon);
    toggle->addClickEventListener(Handler(listener));
    return toggle;
}

void SettingPopup::CreateSettingBtn(const char* icon, Click listener, float x, float y, int textId, bool supportStyle) {
    GameUiButton* button =
        ui::AddButton(this, supportStyle ? ui::kSecondButton : ui::kMainButton, {x, y}, Handler(listener));
    // A null icon gives a button with text alone, as the legal and consent buttons use it.
    if (icon) ui::AddPicture(button, icon, {30, 23});
    button->CreateTitleLabel(ui::ShortText(textId), ButtonFontSize());
}

void SettingPopup::StartShow() {
    // The scene change is tested first, so BeginShow is not called at all while one is under way.
    if (KxScene::s_bChangeScene || !BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    m_iCloudAction = CLOUD_NONE;
    const SaveSetting& stored = DataMgr::s_pDataMgr->m_Setting;
    m_bBgm = stored.m_bBgm;
    m_bFx = stored.m_bFx;
    m_bPush = stored.m_bPush;
    m_pBgmToggle->SetOn(m_bBgm);
    m_pFxToggle->SetOn(m_bFx);
    m_pPushToggle->SetOn(m_bPush);
    SlideIn();
}

void SettingPopup::EndClose() {
    // Forgetting the parked request before closing keeps a sign-in answered later from starting a
    // cloud request for a popup the player has left.
    m_iCloudAction = CLOUD_NONE;
    SaveFile();
    Popup::EndClose();
}

void SettingPopup::SaveFile() {
    SaveSetting& stored = DataMgr::s_pDataMgr->m_Setting;
    // The comparison is with the stored values, not with a record of clicks, so a switch flipped
    // twice causes no write.
    if (stored.m_bBgm == m_bBgm && stored.m_bFx == m_bFx && stored.m_bPush == m_bPush) return;
    // Switching notifications on takes effect at the next start, which schedules the daily one.
    if (stored.m_bPush && !m_bPush) CallJava::CallJavaInt1(COMMAND_CANCEL_NOTIFICATION, kDailyNotificationId);
    stored.m_bBgm = m_bBgm;
    stored.m_bFx = m_bFx;
    stored.m_bPush = m_bPush;
    DataMgr::s_pDataMgr->SaveSettingFile();
}

// The two sound switches act before they click, so that switching the effects off is silent.
void SettingPopup::ClickBgm(engine::Ref* sender) {
    // The new state is read from the toggle itself, so a refused click has to set the toggle back
    // to the kept value. Otherwise the picture and the setting would disagree.
    if (m_bBusy) return m_pBgmToggle->SetOn(m_bBgm);
    m_bBgm = m_pBgmToggle->IsOn();
    KxSound::s_pKxSound->OnOffBG(m_bBgm);
    ui::PlayClick(sender);
}

void SettingPopup::ClickFx(engine::Ref* sender) {
    if (m_bBusy) return m_pFxToggle->SetOn(m_bFx);
    m_bFx = m_pFxToggle->IsOn();
    KxSound::s_pKxSound->OnOff(m_bFx);
    ui::PlayClick(sender);
}

void SettingPopup::ClickPush(engine::Ref* sender) {
    if (!AcceptClick(sender)) return m_pPushToggle->SetOn(m_bPush);
    // Only the working copy changes here; the notification is cancelled in SaveFile, so switching
    // off and on again before closing leaves it alone.
    m_bPush = m_pPushToggle->IsOn();
}

void SettingPopup::ClickCloudSave(engine::Ref* sender) {
    if (AcceptClick(sender)) RequestCloudCopy(CLOUD_SAVE);
}

void SettingPopup::ClickCloudLoad(engine::Ref* sender) {
    if (AcceptClick(sender)) RequestCloudCopy(CLOUD_LOAD);
}

// A save fetches the copy too, so that the player sees what it would overwrite.
void SettingPopup::RequestCloudCopy(eCLOUD_ACTION action) {
    // The direction is set for both kinds of request, because both fetch the copy and look the
    // same to the service from here on.
    CloudPopup::s_bCloudSave = action == CLOUD_SAVE;
    GpgManager* service = GpgManager::s_pGpgManager;
    if (!service) return;
    m_pMapScene->BeginServiceWait();
    if (GpgManager::s_bSignInGpg) {
        service->loadCloud();
    } else {
        // The action is stored before the sign-in is requested, so that the answer finds it.
        // GpgSignIn signs out a player who is already signed in, which is why it is called in this
        // branch only.
        m_iCloudAction = action;
        service->GpgSignIn();
    }
}

void SettingPopup::GoogleSign(bool signedIn) {
    // Only a change of state passes. With m_bSignIn false, a report of true goes on; a second true
    // returns here and cannot repeat the request.
    if (std::exchange(m_bSignIn, signedIn) == signedIn) return;
    // The action is taken out before it is repeated, and a sign-out discards it. By then
    // sSignInGpg has already set s_bSignInGpg, so the repeated request reaches loadCloud instead
    // of asking for another sign-in.
    const eCLOUD_ACTION waiting = std::exchange(m_iCloudAction, CLOUD_NONE);
    if (signedIn && waiting != CLOUD_NONE) RequestCloudCopy(waiting);
}

void SettingPopup::ClickCs(engine::Ref* sender) {
    if (AcceptClick(sender)) BuildSettings::OpenSupportMail();
}

void SettingPopup::ClickTerms(engine::Ref* sender) {
    if (AcceptClick(sender)) BuildSettings::OpenTermsPage(IsKorean());
}

void SettingPopup::ClickPrivacy(engine::Ref* sender) {
    if (AcceptClick(sender)) BuildSettings::OpenPrivacyPage(IsKorean());
}

void SettingPopup::ClickWithdraw(engine::Ref* sender) {
    if (AcceptClick(sender) && ApplovinAdMgr::s_pApplovinAdMgr) ApplovinAdMgr::s_pApplovinAdMgr->ShowWithdrawConsent();
}
