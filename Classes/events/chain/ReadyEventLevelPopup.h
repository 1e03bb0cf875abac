// The popup before a chain level: its goals, the boosters to start with and the plays left. With no play left it
// counts down to the free one and offers a refill for coins or for a video.
#pragma once

#include <cstdint>

#include "Classes/ui/Popup.h"

class BoosterBoxes;
class GoalRow;
class MapScene;

class ReadyEventLevelPopup : public Popup {
public:
    // Set when a chain level is lost: the next showing comes with the hard-level offer.
    static inline bool s_bShowHardPopup = false;

    explicit ReadyEventLevelPopup(MapScene* scene);

    void StartShow();

    void ClickPlay(engine::Ref* sender);
    void ClickCoin(engine::Ref* sender);
    void ClickAd(engine::Ref* sender);
    // The scene reports that the refill video was watched.
    void OnRewardVideo();

    void UpdateReadyItem();
    void SetFreeBoosterItem();

private:
    static float GetTitleLanguageFontSize();
    static float GetTryLanguageFontSize();

    bool IsBlocked() const override { return m_bBusy || m_bPaying; }
    void AddRefillButtons();
    GameUiButton* AddRefillButton(const ui::ButtonLook& look, float y, int plays, ui::ClickHandler click);
    void UpdatePlayCount();

    bool AcceptStartClick(const engine::Ref* sender);
    bool CheckEventLevelChange();
    void StartCoinAction(int price);
    bool CommitPlay();
    void PlayGame();

    // The countdown to the free play. It goes on while the popup is closed, so that the play is granted all the same.
    void StartSchedule();
    void EndSchedule();
    void RemainTime();

    bool m_bPaying = false;  // the coins of a refill are rolling down
    bool m_bSchedule = false;
    int m_iLevel = 0;
    int m_iPrice = 0;
    int64_t m_tRemainTime = 0;
    engine::Label* m_pTitleLabel;
    GoalRow* m_pGoals;
    BoosterBoxes* m_pBoosters;
    GameUiButton* m_pPlayBtn;
    engine::Label* m_pPlayLabel;
    engine::Sprite* m_pTimeBg;
    engine::Label* m_pTimeLabel;
    GameUiButton* m_pCoinBtn = nullptr;
    GameUiButton* m_pAdBtn = nullptr;
    engine::Label* m_pPriceLabel = nullptr;
};
