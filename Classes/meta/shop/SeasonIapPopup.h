// The offer of the season bundle that is on today, with its coins and boosters spelt out.
#pragma once

#include <array>

#include "Classes/meta/shop/OfferPopup.h"

class SeasonIapPopup : public OfferPopup {
public:
    explicit SeasonIapPopup(KxScene* scene);

    void StartShow(int product);

    static float GetTitleLanguageFontSize();

private:
    using CountRow = std::array<engine::Label*, 3>;

    CountRow AddCountRow(float y);
    static void SetCount(const CountRow& row, int count);

    engine::Sprite* m_pSeasonImage;
    engine::Label* m_pCoinLabel;
    CountRow m_pUseItemLabel;
    CountRow m_pReadyItemLabel;
};
