// The illustrated offers: starter pack, weekend bundle, hard-level bundle and give-up offer.
#pragma once

#include "Classes/meta/shop/OfferPopup.h"

class IapPopup : public OfferPopup {
public:
    explicit IapPopup(KxScene* scene);

    void StartShow(int product);
    void EndClose(bool taken) override;

    static float GetTitleLanguageFontSize();

private:
    void GiveUpLevel();

    engine::Sprite* m_pPicture;
};
