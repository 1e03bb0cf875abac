/*
 * Lays the shop out over a shade at the size of the map's pager, which is then handed to the list
 * that BuildShop has made.
 */
#include "Classes/meta/shop/ShopPage.h"

#include "Classes/core/KxScene.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapPageView.h"
#include "Classes/ui/Builders.h"

ShopPage* ShopPage::create(MapPageView* pager) {
    return engine::create<ShopPage>(pager);
}

ShopPage::ShopPage(MapPageView* pager) : Layout(pager->contentSize()), Shop(this, PURCHASE_SHOP_PAGE, s_bMoreOffers) {
    s_pShopPage = this;
    ui::AddScreenShade(this, 200);
    BuildShop(map_layout::CreateTitlePlate(), contentSize().height);
    m_pListView->setPager(pager);
}

ShopPage::~ShopPage() {
    // A newer page may already have registered itself.
    if (s_pShopPage == this) s_pShopPage = nullptr;
}
