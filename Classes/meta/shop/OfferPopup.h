// What the two offer popups do alike: they show one product row, and their buy button grants it at once, flies its
// coins to the counter and closes.
#pragma once

#include "Classes/ui/Popup.h"

struct stIap;

class OfferPopup : public PopupBase {
public:
    void ClickBuy(engine::Ref* sender);
    void ClickClose(engine::Ref* sender);
    void StartClose(bool taken = false);
    virtual void EndClose(bool taken);

    // The grant, and its two steps after the coin flight.
    void BuyIap();
    void EndBezierCoin();
    void EndBuyIap();

protected:
    OfferPopup(KxScene* scene, int flightKind);

    // Adds the title and both buttons over whatever the panel holds by now.
    void AddControls(float titleSize, float titleY, float buyY);
    // The first step of a showing; false while busy and for a product without a row.
    bool BeginOffer(int product);

    const stIap* m_pIap = nullptr;

private:
    int m_iFlightKind;
    engine::Label* m_pTitleLabel = nullptr;
    GameUiButton* m_pBuyBtn = nullptr;
};
