#pragma once

#include "Classes/ui/Popup.h"

class PieceSpr;

// Sells four of one booster for coins: types 0 to 2 are the in-game boosters, 3 to 5 the level-start boosters.
class ItemBuyPopup : public Popup {
public:
    explicit ItemBuyPopup(KxScene* scene);

    void StartShow(int type);
    void ClickBuy(engine::Ref* sender);

    int GetBuyCoin() const;

private:
    static float GetTitleLanguageFontSize();

    bool IsBlocked() const override { return m_bBusy || m_bPaying; }
    void SetItemType(int type);
    void SetPieceSpr(int kind, int colour);
    void StartCoinAction(int price);

    bool m_bPaying = false;
    int m_iItemType = -1;
    engine::Sprite* m_pItemSpr = nullptr;
    engine::Label* m_pTitleLabel;
    engine::Label* m_pDescLabel;
    engine::Label* m_pPriceLabel;
    PieceSpr* m_pPieceSpr = nullptr;
};
