#pragma once

#include "Classes/ui/Popup.h"

class GameScene;
class GoalRow;

// Offers five more moves when a level is lost: free the first time in the player's life, then for coins or a video.
// Giving up may first bring a warning about the weekday items that would be lost, then an offer, then the fail popup.
class ContinuePopup : public PopupBase {
public:
    explicit ContinuePopup(GameScene* scene);

    void StartShow(int reason);
    void StartClose(bool continues);

    void ClickWatchAd(engine::Ref* sender);
    void ClickContinue(engine::Ref* sender);
    void ClickClose(engine::Ref* sender);
    void OnRewardVideo();

private:
    static float GetTitleLanguageFontSize();
    static float GetLoseLanguageFontSize();
    static float GetBtnLanguageFontSize();

    bool IsBlocked() const override { return m_bBusy || m_bPaying; }
    void AddContinueButtons();
    void SetFailType();
    void SetMission();
    void OfferPaidContinue();
    void PlaceBands(float y);
    void StartCoinAction(int price);
    bool ShowLeaveWarning();
    bool ShowOffer();
    void EndClose(bool continues);

    bool m_bOfferShown = false;
    bool m_bPaying = false;
    bool m_bLeaveWarned = false;
    int m_iFailType = 0;
    int m_iPrice = 0;
    GameScene* m_pGameScene;
    engine::Label* m_pFailLabel;
    engine::Node* m_pMissionBg;
    GoalRow* m_pGoals;
    engine::Node* m_pLeaveBg;
    engine::Node* m_pCollectIcon = nullptr;
    GameUiButton* m_pVideoBtn;
    GameUiButton* m_pCoinBtn;
    engine::Label* m_pPriceLabel;
    engine::Sprite* m_pBonusSpr = nullptr;
};
