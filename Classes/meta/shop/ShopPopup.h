// The shop as a full-screen popup over any scene.
#pragma once

#include "Classes/meta/shop/Shop.h"
#include "Classes/ui/Popup.h"

class ShopPopup : public Popup, public Shop {
public:
    // The popup of the current scene; null until it is first opened there.
    static inline ShopPopup* s_pShopPopup = nullptr;
    // Once asked for, the longer list stays until the application ends.
    static inline bool s_bMoreOffers = false;

    static ShopPopup* create(KxScene* scene);
    explicit ShopPopup(KxScene* scene);
    ~ShopPopup() override;

    void StartShow();
};
