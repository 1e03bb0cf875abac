// Today's weekday collect event: its progress, and a button that starts the next level or claims the coins.
#pragma once

#include "Classes/events/daily/EventPopup.h"

class WeekDayPopup : public EventPopup {
public:
    explicit WeekDayPopup(KxScene* scene);

    // `intro`: shown as the introduction to the weekday events, after which the arrival chain skips its offers.
    void StartShow(bool intro);
    bool IsIntro() const { return m_bIntro; }
    void EndClose() override;

    void ClickPlay(engine::Ref* sender);
    void ClickGet(engine::Ref* sender);
    void ClickClose(engine::Ref* sender) override;

private:
    static float GetTitleLanguageFontSize();

    bool IsBlocked() const override { return m_bBusy || m_bClaiming; }
    bool IsVisibleOpenBtn() const;
    void SetEvnetData();
    void PayCoins(int amount);
    void EndBezierCoinMove(int amount);
    void EndBezierCoin();

    bool m_bClaiming = false;
    bool m_bIntro = false;
    int m_iShowType = 0;  // the event type that the texts and the icon belong to
    GameUiButton* m_pPlayBtn;
    GameUiButton* m_pGetBtn;
    engine::Label* m_pTitleLabel;
    engine::Label* m_pContentLabel;
    engine::LoadingBar* m_pGauge;
    engine::Label* m_pCountLabel;
    engine::Label* m_pCoinLabel;
    engine::Node* m_pCollectIcon = nullptr;
};
