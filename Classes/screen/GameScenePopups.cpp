// The popups of a level, and what the back key and the base scene's hooks do to them.
#include "Classes/core/Bridge.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/ZOrder.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/chain/ReadyEventLevelPopup.h"
#include "Classes/events/chain/ResultEventLevelPopup.h"
#include "Classes/events/daily/DailyFreePopup.h"
#include "Classes/match/GameManager.h"
#include "Classes/meta/shop/SaveBankPopup.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/popups/ClearSpinePopup.h"
#include "Classes/screen/popups/ContinuePopup.h"
#include "Classes/screen/popups/FailPopup.h"
#include "Classes/screen/popups/MissionPopup.h"
#include "Classes/screen/popups/PausePopup.h"
#include "Classes/screen/popups/RatePopup.h"
#include "Classes/screen/popups/ResultPopup.h"
#include "Classes/screen/popups/ResultRewardPopup.h"
#include "Classes/screen/popups/UseItem.h"
#include "Classes/ui/RewardFlight.h"
#include "Classes/ui/Showing.h"

namespace {

bool IsEventLevel() {
    return EventLevelManager::s_pEventLevelManager->IsEventLevelPlay();
}

}  // namespace

// The key goes to the pause popup first, then to the base scene. Only if the base returns true are
// this level's popups asked, and only if none of them is showing does the game pause.
bool GameScene::keyBackClicked() {
    if (ui::IsShowing(m_pPausePopup)) {
        m_pPausePopup->StartClose(false);
    } else if (KxScene::keyBackClicked() && !BackOutOfPopup()) {
        PauseIfAllowed();
    }
    return true;
}

// The first popup that is showing takes the key; those that end by themselves ignore it.
bool GameScene::BackOutOfPopup() {
    // The order is the priority. The table is rebuilt for each key press, so it holds the pointers
    // as they are now.
    const std::pair<const engine::Node*, std::function<void()>> answers[] = {
        {m_pMissionPopup, [this] { m_pMissionPopup->SkipAction(); }},
        {m_pSaveBankPopup, nullptr},
        {m_pUseItem, [this] { HideUseItem(); }},
        {m_pFailPopup, [this] { m_pFailPopup->ClickClose(nullptr); }},
        {m_pContinuePopup, [this] { m_pContinuePopup->ClickClose(nullptr); }},
        {m_pTutorial, [this] { m_pTutorial->CloseType(TUTORIAL_CLOSE_CANCEL); }},
        {m_pRatePopup, [this] { m_pRatePopup->ClickClose(nullptr); }},
        {m_pClearSpinePopup, nullptr},
        {m_pResultRewardPopup, nullptr},
        {m_pResultPopup, [this] { m_pResultPopup->ClickClose(nullptr); }},
        {m_pResultEventLevelPopup, [this] { m_pResultEventLevelPopup->ClickClose(nullptr); }},
    };
    for (const auto& [popup, answer] : answers) {
        if (!ui::IsShowing(popup)) continue;
        // An empty answer still ends the search with true, which keeps the pause popup from
        // opening over an animation that has to run out.
        if (answer) answer();
        return true;
    }
    return false;
}

// Ignored during a change of scene and while input is locked; the lock is a count, so each holder
// has to release it before 0 is reached.
void GameScene::SetPause() {
    if (!s_bChangeScene && s_iInputUnableCount == 0) PauseIfAllowed();
}

// Serves both pause buttons: the same tap closes the popup while the game is paused and opens it
// otherwise.
void GameScene::ClickPause(engine::Ref* sender) {
    ui::PlayClick(sender);
    if (GameManager::s_pGM && GameManager::s_pGM->GetPlayState() == PLAY_PAUSED) {
        if (m_pPausePopup) m_pPausePopup->StartClose(false);
    } else {
        PauseIfAllowed();
    }
}

// The manager decides whether this moment allows a pause. ShowPausePopup does not ask again.
void GameScene::PauseIfAllowed() {
    if (GameManager::s_pGM && GameManager::s_pGM->IsShowPausePopup()) ShowPausePopup();
}

void GameScene::ShowPausePopup() {
    if (!GameManager::s_pGM) return;
    // The game is halted before the popup appears, and ClickPause relies on this state to tell
    // closing from opening.
    GameManager::s_pGM->SetPlayState(PLAY_PAUSED);
    MakeOnce(this, m_pPausePopup, Z_PAUSE)->StartShow();
    m_pPauseBtn->setVisible(false);
    m_pPauseBtnTop->setVisible(true);
}

void GameScene::ClickCoin(engine::Ref*) {
    // A second tap while the shop is open is dropped without a sound.
    if (ui::IsShowing(m_pShopPopup)) return;
    KxSound::sPlay(SOUND_BUTTON_CLICK);
    ShowShopPopup();
}

void GameScene::UpdateReadyItem(bool animate) {
    KxScene::UpdateReadyItem(animate);
    // The fail popup shows these boosters too, so it has to follow a change of stock once it
    // exists.
    if (m_pFailPopup) m_pFailPopup->UpdateReadyItem();
}

// The parameter set for the video tells which popup is to pay. The base scene is called in every
// case, also for a parameter that is not listed here.
void GameScene::OnRewardVideo() {
    switch (m_iRewardVideoParam) {
        case VIDEO_DAILY_FREE: ui::PayIfShowing(m_pDailyFreePopup); break;
        case VIDEO_RESULT_REWARD: ui::PayIfShowing(m_pResultRewardPopup); break;
        case VIDEO_CONTINUE: ui::PayIfShowing(m_pContinuePopup); break;
        case VIDEO_FAIL_RETRY: ui::PayIfShowing(m_pFailPopup); break;
        default: break;
    }
    KxScene::OnRewardVideo();
}

// Rewards for the bank fly to its popup once that has been made. Everything else, and a bank
// reward before then, flies to the centre of the coin icon.
engine::Vec2 GameScene::GetRewardPos(int kind) {
    if (kind == REWARD_FLY_SAVE_BANK && m_pSaveBankPopup) return m_pSaveBankPopup->GetRewardPos();
    return m_pCoinIcon->toWorld(m_pCoinIcon->contentSize().center());
}

// The result is false if no step is pending or the last one is still open, so the caller can go on
// without a lesson.
bool GameScene::ShowTutorial() {
    return MakeOnce(this, m_pTutorial, Z_POPUP)->OpenTutorial();
}

void GameScene::ShowMissionPopup() {
    if (!GameManager::s_pGM) return;
    ShowBgBlack(true, true);
    MakeOnce(this, m_pMissionPopup, Z_OFFER)->OpenReady(GameManager::s_pGM->m_pMission);
}

void GameScene::HideMissionPopup() {
    if (m_pMissionPopup) {
        // The popup is kept for the next level, so its icons are taken out here.
        m_pMissionPopup->m_pIconNode->removeAllChildren();
        m_pMissionPopup->setVisible(false);
    }
    ShowBgBlack(false, true);
    // The boosters chosen before the level are applied only after the mission is out of the way.
    if (GameManager::s_pGM) GameManager::s_pGM->SetReadyItem();
}

void GameScene::ShowClearSpinePopup() {
    KxSound::sPlay(SOUND_CLEAR);
    MakeOnce(this, m_pClearSpinePopup, Z_POPUP)->OpenClearSpinePopup();
}

// Hiding the popup also moves the game on. Without a current stage there is nothing to continue.
void GameScene::HideClearSpinePopup() {
    if (m_pClearSpinePopup) m_pClearSpinePopup->setVisible(false);
    GameManager* game = GameManager::s_pGM;
    if (!game || !game->m_pCurStage) return;
    // Set before ClearEvent runs, so that the flag is already up when the event is handled.
    game->m_bClearShown = true;
    game->ClearEvent();
}

void GameScene::ShowSaveBankPopup(int coins) {
    MakeOnce(this, m_pSaveBankPopup, Z_POPUP)->StartShow(coins);
}

// An event level has its own result popup; callers need not tell the two apart.
void GameScene::ShowResultPopup() {
    if (IsEventLevel()) {
        ShowResultEventLevelPopup();
    } else {
        MakeOnce(this, m_pResultPopup, Z_POPUP)->StartShow();
    }
}

void GameScene::ShowResultEventLevelPopup() {
    MakeOnce(this, m_pResultEventLevelPopup, Z_POPUP)->StartShow();
}

void GameScene::ShowResultRewardPopup(std::function<void()> done) {
    MakeOnce(this, m_pResultRewardPopup, Z_DAILY_FREE)->StartShow(std::move(done));
}

void GameScene::ShowRatePopup() {
    MakeOnce(this, m_pRatePopup, Z_OFFER)->StartShow();
}

void GameScene::ShowContinuePopup(int failReason) {
    MakeOnce(this, m_pContinuePopup, Z_POPUP)->StartShow(failReason);
}

void GameScene::ShowFailPopup() {
    DataMgr& data = *DataMgr::s_pDataMgr;
    // The failure is counted before the branch, so event levels are included.
    data.AddLevelFailCount(data.m_iPlayLevel);
    if (IsEventLevel()) {
        // An event level returns to the map instead of offering a retry. The flag is static and
        // thus survives the change of scene.
        ReadyEventLevelPopup::s_bShowHardPopup = true;
        ChangeShadowScene(SCENE_MAP, 0);
    } else {
        MakeOnce(this, m_pFailPopup, Z_POPUP)->StartShow(data.m_iPlayLevel);
    }
}
