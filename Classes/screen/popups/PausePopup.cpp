/*
 * Halts the game behind three buttons that slide in from the right, and saves the sound switches
 * on the way out. Time stops only after the slowest button has arrived and runs again before the
 * buttons leave, because the slides need it to advance. m_bBgm and m_bFx hold the switch states
 * while the popup is up and reach the settings in SaveFile. Closing ends in EndClose, which either
 * changes to the map or resumes the match.
 */
#include "Classes/screen/popups/PausePopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/screen/GameScene.h"
#include "Classes/ui/BgBlack.h"
#include "Classes/ui/ToggleButton.h"

namespace act = engine::act;

namespace {

constexpr float kShownX = 284;
constexpr float kParkedX = 380;

// Heights count up from half of s_fUiCenterY. Only x changes later, as the slides keep each
// button's own y.
void AddParked(engine::Node* popup, engine::Node* button, float height) {
    popup->addChild(button);
    button->setPosition(kParkedX, GameConst::s_fUiCenterY / 2 + height);
}

void SlideButtonIn(engine::Node* button, float seconds, engine::ActionPtr then = nullptr) {
    // A slide still under way would otherwise go on pulling the button the other way.
    button->stopAllActions();
    button->runAction(act::sequence(act::backOut(act::moveTo(seconds, {kShownX, button->position().y})), then));
}

void SlideButtonOut(engine::Node* button, float delay, engine::ActionPtr then = nullptr) {
    button->stopAllActions();
    button->runAction(act::sequence(act::delay(delay), act::moveTo(0.2f, {kParkedX, button->position().y}), then));
}

}  // namespace

PausePopup::PausePopup(GameScene* scene)
    : PopupBase(scene, Z_PAUSE, GameConst::s_WinSize, [this] { HidePausePopup(); }),
      m_pGameScene(scene),
      m_pHomeBtn(GameUiButton::create(false, false, "item/go_home.png", "item/go_home.png")),
      m_pBgmToggle(engine::create<ToggleButton>("item/music_on.png", "item/music_off.png")),
      m_pFxToggle(engine::create<ToggleButton>("item/midi_on.png", "item/midi_off.png")) {
    setPosition(GameConst::s_WinCenter);
    AddParked(this, m_pBgmToggle, 188);
    AddParked(this, m_pFxToggle, 133);
    AddParked(this, m_pHomeBtn, 78);
    m_pBgmToggle->addClickEventListener(Handler(&PausePopup::ClickBgm));
    m_pFxToggle->addClickEventListener(Handler(&PausePopup::ClickFx));
    m_pHomeBtn->setClickListener(Handler(&PausePopup::ClickHome));
    m_pHomeBtn->m_bTouchMoveHighlight = true;
}

// A scene that ends while paused must not leave time standing still.
PausePopup::~PausePopup() {
    KxScene::sResumeTimeScale();
}

void PausePopup::StartShow() {
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    const SaveSetting& settings = DataMgr::s_pDataMgr->m_Setting;
    m_bBgm = settings.m_bBgm;
    m_bFx = settings.m_bFx;
    m_pBgmToggle->SetOn(m_bBgm);
    m_pFxToggle->SetOn(m_bFx);
    m_pBgBlack->SetShow();
    setVisible(true);
    ShowBtn();
}

void PausePopup::ShowBtn() {
    // EndShow hangs on the switch that takes longest, 0.5 seconds, since stopping time earlier
    // would catch a button halfway.
    SlideButtonIn(m_pBgmToggle, 0.5f, act::call([this] { EndShow(); }));
    SlideButtonIn(m_pFxToggle, 0.4f);
    SlideButtonIn(m_pHomeBtn, 0.3f);
}

void PausePopup::EndShow() {
    PopupBase::EndShow();
    KxScene::sPauseTimeScale();
}

// The backdrop takes a moment longer to go than the buttons do.
void PausePopup::HidePausePopup() {
    // Without this check, a call on a hidden popup could run a whole close and resume the match.
    if (isVisible()) StartClose(false);
}

void PausePopup::StartClose(bool home) {
    if (m_bBusy) return;
    KxScene::sResumeTimeScale();
    m_bBusy = true;
    HideBtn(home);
    m_pBgBlack->SetHide();
    m_pGameScene->m_pPauseBtn->setVisible(true);
    m_pGameScene->m_pPauseBtnTop->setVisible(false);
}

void PausePopup::HideBtn(bool home) {
    SlideButtonOut(m_pBgmToggle, 0);
    SlideButtonOut(m_pFxToggle, 0.1f);
    // The 0.2 delay and the 0.2 slide make this button the last to stop, at 0.4 seconds, so none
    // is still moving when EndClose runs.
    SlideButtonOut(m_pHomeBtn, 0.2f, act::call([this, home] { EndClose(home); }));
}

void PausePopup::EndClose(bool home) {
    FinishClose();
    // Saved ahead of the branch, so both ways out keep the switches.
    SaveFile();
    if (home) {
        m_pScene->ChangeShadowScene(SCENE_MAP, 0);
    } else if (GameManager::s_pGM) {
        GameManager::s_pGM->SetResume();
    }
}

void PausePopup::SaveFile() {
    SaveSetting& settings = DataMgr::s_pDataMgr->m_Setting;
    // A switch flipped and flipped back leaves nothing to write.
    if (settings.m_bBgm == m_bBgm && settings.m_bFx == m_bFx) return;
    settings.m_bBgm = m_bBgm;
    settings.m_bFx = m_bFx;
    DataMgr::s_pDataMgr->SaveSettingFile();
}

// A switch has flipped before its handler runs, so one that is tapped during a slide is flipped back.
void PausePopup::ClickBgm(engine::Ref* sender) {
    if (m_bBusy) {
        m_pBgmToggle->SetOn(m_bBgm);
        return;
    }
    // The sound changes at once, but the stored setting waits for SaveFile.
    m_bBgm = m_pBgmToggle->IsOn();
    KxSound::s_pKxSound->OnOffBG(m_bBgm);
    ui::PlayClick(sender);
}

void PausePopup::ClickFx(engine::Ref* sender) {
    if (m_bBusy) {
        m_pFxToggle->SetOn(m_bFx);
        return;
    }
    m_bFx = m_pFxToggle->IsOn();
    KxSound::s_pKxSound->OnOff(m_bFx);
    ui::PlayClick(sender);
}

void PausePopup::ClickHome(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // Leaving for the map in mid-level counts as a failed try, added only once the click has been
    // accepted.
    DataMgr::s_pDataMgr->AddLevelFailCount(DataMgr::s_pDataMgr->m_iPlayLevel);
    StartClose(true);
}
