// The shop's title and list of products, which exist twice with the same entries: as the map's first page (ShopPage)
// and as a popup over any scene (ShopPopup).
#pragma once

#include <vector>

#include "engine/Engine.h"

class ShopItem;
struct stIap;

class Shop {
public:
    void AddShopItem();
    // The "more" button or, once that has been tapped, the coin packs.
    void AddMoreShopItem();
    void RefreshShop();
    void ClickMore(engine::Ref* sender);
    // The first entry of the product, or null.
    ShopItem* GetShopItem(int product) const;

    // The shop's part in a grant: input is locked while the entry bounces, then the offers are listed afresh.
    void BuyIap(int product);
    void EndBuyIap(int product);

protected:
    // `host` is the node that derives from this class; `moreOffers` outlives it.
    Shop(engine::Node* host, int source, bool& moreOffers);
    ~Shop() = default;

    // Fills the host, which is `height` high, from below the scene's top bar down: title, text bar, list.
    void BuildShop(engine::Sprite* titlePlate, float height);

    engine::ListView* m_pListView = nullptr;

private:
    bool IsListed(const stIap& row) const;
    ShopItem* CreateEntry(int product);
    void AddMoreButton();
    void AddCoinPacks();

    engine::Node* m_pHost;
    int m_iSource;
    bool& m_bMoreOffers;
    std::vector<ShopItem*> m_listItem;
};
