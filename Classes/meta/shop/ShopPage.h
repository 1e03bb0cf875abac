// The shop as the first page of the map's pager.
#pragma once

#include "Classes/meta/shop/Shop.h"

class MapPageView;

class ShopPage : public engine::Layout, public Shop {
public:
    // The page of the current map scene; null elsewhere.
    static inline ShopPage* s_pShopPage = nullptr;
    // Once asked for, the longer list stays until the application ends.
    static inline bool s_bMoreOffers = false;

    static ShopPage* create(MapPageView* pager);
    explicit ShopPage(MapPageView* pager);
    ~ShopPage() override;
};
