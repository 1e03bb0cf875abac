// The game's side of the rewarded videos and of the advertising-consent dialog, both hosted behind the bridge.
// The bridge delivers every event on the engine thread.
#pragma once

class ApplovinAdMgr {
public:
    static inline ApplovinAdMgr* s_pApplovinAdMgr = nullptr;

    static ApplovinAdMgr* sInitApplovinAdMgr();
    static void sReleaseApplovinAdMgr();
    virtual ~ApplovinAdMgr() = default;

    // Does nothing while no video is loaded.
    void ShowRewardedVideoAd();
    bool IsReadyRewardedVideoAd() const { return m_bRewardedVideoLoaded; }
    void ShowAppLovinAd(int kind);
    // The game has no banners.
    void ShowHomeBannerAd() {}

    // The scene's loading picture, its input lock and the silence around a video.
    void ShowLoadingImage();
    void HideLoadingImage();

    void ShowWithdrawConsent();
    void onShowWithdrawConsent();

    void ResponseAppLovinAd(int event, int kind);
    void onAdLoaded(int kind);
    void onAdLoadFailed(int kind);
    void onAdDisplayed(int kind);
    void onAdDisplayFailed(int kind);
    void onAdHidden(int kind);
    void onUserRewarded(int kind);
    void onAdNotReady(int kind);

    // Queues an earned reward for the scene that runs in the next frame.
    void Reward();

private:
    enum class Video { None, Playing, ClosedUnpaid };

    ApplovinAdMgr() = default;

    bool m_bRewardedVideoLoaded = false;
    bool m_bRewardEarned = false;
    Video m_eVideo = Video::None;
    // Which wait holds the loading picture, so that a stray event cannot release somebody else's lock.
    bool m_bVideoWait = false;
    bool m_bConsentWait = false;
};
