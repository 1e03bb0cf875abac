// The three free videos of the day: a gauge for each, and the button that asks for the next.
#pragma once

#include <array>

#include "Classes/events/daily/EventPopup.h"

class DailyFreePopup : public EventPopup {
public:
    explicit DailyFreePopup(KxScene* scene);

    void StartShow();
    void ClickWatch(engine::Ref* sender);
    // The scene reports that the video was watched.
    void OnRewardVideo();

private:
    static constexpr int kVideos = 3;

    static float GetTitleLanguageFontSize();
    static float GetBtnLanguageFontSize();

    bool IsBlocked() const override { return m_bBusy || m_bRewardWait; }
    void AddWatchBtn();
    void SetLoadingBar(int index);
    void SetPieceSpr(int index, int item);
    void SetEvnetData();
    void ShowWatched(int videos);
    void HideEventRewardPopup();
    void EndAction();

    bool m_bRewardWait = false;  // a video's reward is being shown and paid
    GameUiButton* m_pWatchBtn = nullptr;
    engine::Label* m_pLeftLabel = nullptr;
    std::array<engine::LoadingBar*, kVideos> m_pGauge{};
    std::array<engine::Node*, kVideos> m_pGaugeIcon{};
    std::array<engine::Sprite*, kVideos> m_pGaugeCheck{};
    int m_iRewardIndex = 0;
};
