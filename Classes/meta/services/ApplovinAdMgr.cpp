/*
 * Follows a rewarded video from request to payout and opens the consent dialog. Requests leave
 * over the bridge, and their events return through ResponseAppLovinAd, whose handlers move
 * m_eVideo along. The reward and the closing of the video can arrive in either order; Reward pays
 * once both have been seen. The video and the consent dialog each have their own wait flag for the
 * scene's loading picture.
 */
#include "Classes/meta/services/ApplovinAdMgr.h"

#include <memory>
#include <utility>

#include "Classes/core/CallJava.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"

namespace {

std::unique_ptr<ApplovinAdMgr> instance;

// The scene is tested before the flag is set, so without a scene no wait is recorded. A repeated
// call finds the flag set and does not show the picture twice.
void BeginWait(bool& waiting) {
    if (!KxScene::s_pNowScene || std::exchange(waiting, true)) return;
    KxScene::s_pNowScene->ShowLoadingImg();
}

// The flag is cleared even when there is no scene left to hide the picture on.
void EndWait(bool& waiting) {
    if (std::exchange(waiting, false) && KxScene::s_pNowScene) KxScene::s_pNowScene->HideLoadingImg();
}

}  // namespace

ApplovinAdMgr* ApplovinAdMgr::sInitApplovinAdMgr() {
    if (!instance) instance.reset(new ApplovinAdMgr);
    return s_pApplovinAdMgr = instance.get();
}

void ApplovinAdMgr::sReleaseApplovinAdMgr() {
    // The public pointer is cleared before the object goes, so that code testing it does not find
    // a destroyed manager.
    s_pApplovinAdMgr = nullptr;
    instance.reset();
}

void ApplovinAdMgr::ShowRewardedVideoAd() {
    if (!m_bRewardedVideoLoaded) return;
    // Clears a reward left over from an earlier video, which would otherwise be paid when this one
    // closes.
    m_bRewardEarned = false;
    m_eVideo = Video::Playing;
    ShowLoadingImage();
    ShowAppLovinAd(kAdKindRewardedVideo);
}

void ApplovinAdMgr::ShowAppLovinAd(int kind) {
    CallJava::CallJavaInt1(COMMAND_SHOW_AD, kind);
}

void ApplovinAdMgr::ShowLoadingImage() {
    BeginWait(m_bVideoWait);
    KxSound::sCkSuspend(SUSPEND_ADVERTISEMENT);
}

void ApplovinAdMgr::HideLoadingImage() {
    EndWait(m_bVideoWait);
    KxSound::sCkResume(SUSPEND_ADVERTISEMENT);
}

void ApplovinAdMgr::ShowWithdrawConsent() {
    if (!DataMgr::s_bGdpr) return;
    BeginWait(m_bConsentWait);
    CallJava::CallJavaVoid(COMMAND_WITHDRAW_CONSENT);
}

void ApplovinAdMgr::onShowWithdrawConsent() {
    EndWait(m_bConsentWait);
}

void ApplovinAdMgr::ResponseAppLovinAd(int event, int kind) {
    switch (event) {
        case AD_EVENT_LOADED: return onAdLoaded(kind);
        case AD_EVENT_LOAD_FAILED: return onAdLoadFailed(kind);
        case AD_EVENT_DISPLAYED: return onAdDisplayed(kind);
        case AD_EVENT_DISPLAY_FAILED: return onAdDisplayFailed(kind);
        case AD_EVENT_HIDDEN: return onAdHidden(kind);
        case AD_EVENT_REWARDED: return onUserRewarded(kind);
        case AD_EVENT_NOT_READY: return onAdNotReady(kind);
        case AD_EVENT_CONSENT_FINISHED: return onShowWithdrawConsent();
        default: return;
    }
}

void ApplovinAdMgr::onAdLoaded(int kind) {
    if (kind != kAdKindRewardedVideo) return;
    m_bRewardedVideoLoaded = true;
    if (KxScene::s_pNowScene) KxScene::s_pNowScene->ReadyVideo();
}

void ApplovinAdMgr::onAdLoadFailed(int kind) {
    if (kind == kAdKindRewardedVideo) m_bRewardedVideoLoaded = false;
}

void ApplovinAdMgr::onAdDisplayed(int kind) {
    if (kind != kAdKindRewardedVideo) return;
    // A displayed video is used up, so another needs a new loaded event.
    m_bRewardedVideoLoaded = false;
    m_eVideo = Video::Playing;
}

void ApplovinAdMgr::onAdDisplayFailed(int kind) {
    // Ends the wait and resets the state; the second call also withdraws the loaded flag, which a
    // plain not-ready event leaves as it is.
    onAdNotReady(kind);
    onAdLoadFailed(kind);
}

void ApplovinAdMgr::onAdHidden(int kind) {
    if (kind != kAdKindRewardedVideo) return;
    HideLoadingImage();
    if (m_eVideo != Video::Playing) return;
    // Set before Reward, which returns without touching the state if nothing has been earned yet.
    // The state then stays ClosedUnpaid, and a late onUserRewarded can still pay.
    m_eVideo = Video::ClosedUnpaid;
    Reward();
}

void ApplovinAdMgr::onUserRewarded(int kind) {
    // Payment sets the state to None, so a reward reported twice for one video is dropped here.
    if (kind != kAdKindRewardedVideo || m_eVideo == Video::None) return;
    m_bRewardEarned = true;
    // Some networks report the reward only after the video has closed.
    if (m_eVideo == Video::ClosedUnpaid) Reward();
}

void ApplovinAdMgr::onAdNotReady(int kind) {
    if (kind != kAdKindRewardedVideo) return;
    HideLoadingImage();
    m_eVideo = Video::None;
}

void ApplovinAdMgr::Reward() {
    if (!std::exchange(m_bRewardEarned, false)) return;
    m_eVideo = Video::None;
    if (!KxScene::s_pNowScene) return;
    engine::scheduler().post([] {
        // The scene is looked up again because it may have changed between posting and running.
        if (KxScene::s_pNowScene) KxScene::s_pNowScene->OnRewardVideo();
    });
}
