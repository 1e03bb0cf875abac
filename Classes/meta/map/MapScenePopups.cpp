// The popups that only the map opens, and what reaches them from outside: videos and the games service's answers.
#include "Classes/core/RemoveNode.h"
#include "Classes/events/chain/EventLevelInfoPopup.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/events/chain/EventLevelMap.h"
#include "Classes/events/chain/EventLevelRewardPopup.h"
#include "Classes/events/chain/ReadyEventLevelPopup.h"
#include "Classes/events/daily/DailyFreePopup.h"
#include "Classes/events/season/Season.h"
#include "Classes/events/season/SeasonInfoPopup.h"
#include "Classes/events/season/SeasonManager.h"
#include "Classes/events/season/SeasonRewardPopup.h"
#include "Classes/meta/map/Episode.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/popups/CloudPopup.h"
#include "Classes/meta/popups/GamecenterPopup.h"
#include "Classes/meta/popups/SettingPopup.h"
#include "Classes/meta/services/GpgManager.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/screen/popups/FreeBoostersPopup.h"
#include "Classes/ui/MessagePopup.h"
#include "Classes/ui/Showing.h"

// False when nothing was open to take the back key.
bool MapScene::BackOutOfOverlay() {
    // The chain of || stops at the first popup that closes, so one press closes one popup. The
    // order runs from the upper layers down: the cloud popup, which can lie over the settings,
    // goes before them.
    if (ui::CloseIfShowing(m_pCloudPopup) || ui::CloseIfShowing(m_pGamecenterPopup) ||
        ui::CloseIfShowing(m_pSettingPopup) || ui::CloseIfShowing(m_pSeasonInfoPopup) ||
        ui::CloseIfShowing(m_pSeason)) {
        return true;
    }
    if (ui::IsShowing(m_pEpisode)) {
        ClickEpisodeExit(nullptr);
        return true;
    }
    // The reward popup is not closed by the back key; it only swallows the press, so the popups
    // behind it stay open too.
    return ui::IsShowing(m_pEventLevelRewardPopup) || ui::CloseIfShowing(m_pReadyEventLevelPopup) ||
           ui::CloseIfShowing(m_pEventLevelInfoPopup) || ui::CloseIfShowing(m_pEventLevelMap);
}

// Season 0 means that none is running, and nothing opens. The node is kept between showings, so
// the season is handed over again on every start.
void MapScene::ShowSeason(bool clear) {
    const int season = SeasonManager::s_pSeasonManager->GetSeaseon();
    if (season == 0) return;
    if (!m_pSeason) {
        m_pSeason = Season::create(this, season);
        addChild(m_pSeason, Z_POPUP);
    }
    m_pSeason->StartShow(season, clear);
}

void MapScene::ShowSeasonInfoPopup() {
    MakeOnce(this, m_pSeasonInfoPopup, Z_OFFER)->StartShow();
}

// Takes down everything that belongs to the season. The chain does not wait for the season popup
// through AwaitPopup, so when it was opened on arrival, this is where the arrival ends.
void MapScene::RemoveSeasonPopup() {
    // The member is emptied before Remove runs, so nothing called from there can find the old
    // popup through it.
    if (m_pSeasonInfoPopup) std::exchange(m_pSeasonInfoPopup, nullptr)->Remove();
    RemoveNode(m_pSeasonRewardPopup);
    if (ui::IsShowing(m_pSeason)) {
        ShowCoinBtn(false);
        // The input was unlocked before the season popup opened, hence true.
        if (m_bArrival) EndCheckSeason(true);
    }
    RemoveNode(m_pSeason);
}

void MapScene::ShowEventLevelMap() {
    m_bShowEventLevelMap = false;
    // Must come before MakeOnce, which fills the pointer: the first-show mark is cleared only when
    // this scene opens the chain's map for the first time.
    if (!m_pEventLevelMap) EventLevelManager::s_pEventLevelManager->SetFirstShowDisable();
    MakeOnce(this, m_pEventLevelMap, Z_POPUP)->StartShow();
}

void MapScene::ShowEventLevelInfoPopup() {
    MakeOnce(this, m_pEventLevelInfoPopup, Z_POPUP)->StartShow();
}

void MapScene::ShowReadyEventLevelPopup() {
    MakeOnce(this, m_pReadyEventLevelPopup, Z_POPUP)->StartShow();
    // Read and reset together, so a loss brings up the offer at most once. The flag is spent even
    // if the offer turns out not to be available.
    const bool afterLoss = std::exchange(ReadyEventLevelPopup::s_bShowHardPopup, false);
    if (afterLoss && IapManager::s_pIapManager->IsShowHardBunleIap()) ShowIapPopup(PRODUCT_HARD_LEVEL);
}

void MapScene::ShowEventLevelRewardPopup(std::function<void()> done) {
    MakeOnce(this, m_pEventLevelRewardPopup, Z_POPUP)->StartShow(std::move(done));
}

void MapScene::UpdateReadyItem(bool animate) {
    KxScene::UpdateReadyItem(animate);
    if (m_pReadyEventLevelPopup) m_pReadyEventLevelPopup->UpdateReadyItem();
}

void MapScene::OnRewardVideo() {
    // The parameter names the popup that asked for the video, and the popup is paid only if it is
    // still on screen. The base class is told in every case, after the payment.
    switch (m_iRewardVideoParam) {
        case VIDEO_EVENT_LEVEL: ui::PayIfShowing(m_pReadyEventLevelPopup); break;
        case VIDEO_FREE_BOOSTERS: ui::PayIfShowing(m_pFreeBoostersPopup); break;
        case VIDEO_DAILY_FREE: ui::PayIfShowing(m_pDailyFreePopup); break;
        default: break;
    }
    KxScene::OnRewardVideo();
}

void MapScene::ClickGamecenter(engine::Ref* sender) {
    ui::PlayClick(sender);
    MakeOnce(this, m_pGamecenterPopup, Z_MESSAGE)->StartShow();
    // GoogleSign below reaches popups only while they are showing, so a change made while this one
    // was closed has to be caught up here.
    m_pGamecenterPopup->GoogleSign(GpgManager::s_bSignInGpg);
}

void MapScene::ClickSetting(engine::Ref* sender) {
    ui::PlayClick(sender);
    MakeOnce(this, m_pSettingPopup, Z_MESSAGE)->StartShow();
    m_pSettingPopup->GoogleSign(GpgManager::s_bSignInGpg);
}

void MapScene::ShowCloudPopup() {
    MakeOnce(this, m_pCloudPopup, Z_MESSAGE)->StartShow();
}

// Waits do not nest: a second begin adds no second loading picture, and one end is enough for
// both.
void MapScene::BeginServiceWait() {
    if (!std::exchange(m_bServiceWait, true)) ShowLoadingImg();
}

// Does nothing without an outstanding wait, so an answer that nobody waited for cannot take away a
// loading picture shown for another reason.
void MapScene::EndServiceWait() {
    if (std::exchange(m_bServiceWait, false)) HideLoadingImg();
}

void MapScene::GoogleSign(bool signedIn) {
    if (ui::IsShowing(m_pGamecenterPopup)) m_pGamecenterPopup->GoogleSign(signedIn);
    if (ui::IsShowing(m_pSettingPopup)) {
        // Asked before the popup hears the answer, and only its own sign-in ends the wait; a
        // sign-in started from the games popup never began one.
        if (m_pSettingPopup->IsWaitingForSignIn()) EndServiceWait();
        m_pSettingPopup->GoogleSign(signedIn);
    }
}

void MapScene::SaveCloud() {
    QueueCloudResult([this] { ShowMessagePopup(MESSAGE_CLOUD_SAVED); });
}

void MapScene::SaveCloudFail() {
    QueueCloudResult([this] { ShowMessagePopup(MESSAGE_CLOUD_SAVE_FAILED); });
}

void MapScene::LoadCloud() {
    QueueCloudResult([this] { ShowCloudPopup(); });
}

void MapScene::LoadCloudFail(bool showMessage) {
    // Queued even when there is no message to show, because the queue is also what ends the wait.
    QueueCloudResult([this, showMessage] {
        if (showMessage) ShowMessagePopup(MESSAGE_CLOUD_LOAD_FAILED);
    });
}

// The queue holds the scene, which may have left the screen by the time the result's turn comes.
void MapScene::QueueCloudResult(std::function<void()> show) {
    // The reference keeps the scene alive until the task has run, which the callers' lambdas
    // depend on, as they hold a bare this.
    engine::scheduler().post([scene = engine::RefPtr(this), show = std::move(show)] {
        if (!scene->isRunning()) return;
        // The popup opens first and the wait ends after it, so there is no moment in between when
        // the player could tap the screen behind.
        show();
        scene->EndServiceWait();
    });
}
