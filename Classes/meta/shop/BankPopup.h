// Shows what the coin bank holds and, once that is enough, breaks it.
#pragma once

#include "Classes/ui/Popup.h"

class BankPopup : public Popup {
public:
    // The bank can be broken from this many coins on.
    static constexpr int kBreakCoins = 5000;

    explicit BankPopup(KxScene* scene);

    void StartShow();
    void ClickBuy(engine::Ref* sender);
    void EndClose() override;

    // Breaks the bank.
    void BuyIap();
    void EndBezierCoin();
    // While the bank's coins fly, its label counts down as the scene's display counts up to `shown`.
    void UpdateShowCoin(int shown);

    static float GetTitleLanguageFontSize();

private:
    void AddGauge();
    engine::Label* AddGaugeMark(float x, const std::string& text);
    void Fill();
    bool CanBreak() const { return m_iShowBankCoin >= kBreakCoins; }

    int m_iShowCoin = 0;      // the player's coins before the break
    int m_iShowBankCoin = 0;  // the bank's coins when the popup opened, at most its capacity
    bool m_bBreaking = false;
    engine::Sprite* m_pBox = nullptr;
    engine::Label* m_pBankCoinLabel = nullptr;
    engine::LoadingBar* m_pGauge = nullptr;
    engine::Label* m_pCapacityLabel = nullptr;
    engine::Label* m_pDescription = nullptr;
    GameUiButton* m_pButton = nullptr;
};
