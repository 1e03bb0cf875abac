#include "Classes/meta/shop/Products.h"
#include "Classes/meta/shop/ShopItem.h"
#include "Classes/meta/shop/ShopPage.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "tests/meta/MapFixture.h"

namespace {

class ShopTest : public MapFixture {
protected:
    void SetUp() override {
        Start();
        Tap("bg_coin");
    }

    static ShopPage& Page() { return *ShopPage::s_pShopPage; }
};

TEST_F(ShopTest, MoreOffersAddTheCoinPacksToThatShopAlone) {
    EXPECT_TRUE(Page().GetShopItem(PRODUCT_STARTER));
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_WEEKEND));
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_COIN_PACK_FIRST));

    // A drag that starts upward scrolls the list and leaves the page where it is.
    game->drag({100, 100}, {140, 420});
    Wait();
    game->seconds(2);
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_SHOP);
    const float starterY = Page().GetShopItem(PRODUCT_STARTER)->worldPosition().y;
    Tap("more_btn");
    EXPECT_NEAR(Page().GetShopItem(PRODUCT_STARTER)->worldPosition().y, starterY, 0.5f);
    EXPECT_TRUE(Page().GetShopItem(PRODUCT_COIN_PACK_LAST));

    Map().ShowShopPopup();
    EXPECT_FALSE(ShopPopup::s_pShopPopup->GetShopItem(PRODUCT_COIN_PACK_FIRST));
}

TEST_F(ShopTest, ASidewaysDragFromABuyButtonTurnsThePageAndBuysNothing) {
    const int coins = Data().GetCoin();
    const engine::Vec2 button = Page().GetShopItem(PRODUCT_STARTER)->toWorld({236, 24});
    game->drag(button, button - engine::Vec2{200, 0});
    Wait();
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_HOME);
    EXPECT_EQ(Data().GetCoin(), coins);
}

TEST_F(ShopTest, CoinPacksRepeatAndTheStarterPackLeavesTheList) {
    Page().ClickMore(nullptr);
    int coins = Data().GetCoin();
    for (const int product : {PRODUCT_COIN_PACK_FIRST, PRODUCT_COIN_PACK_FIRST, PRODUCT_STARTER}) {
        Page().GetShopItem(product)->ClickBuy(nullptr);
        EXPECT_EQ(Locks(), 1);
        Wait();
        coins += Data().GetIapData(product)->m_iCoin;
        EXPECT_EQ(Data().GetCoin(), coins);
        EXPECT_EQ(Map().m_iShowCoin, coins);
    }
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_STARTER));
}

TEST_F(ShopTest, ARefreshDuringTheBounceStillUnlocksInput) {
    Page().GetShopItem(PRODUCT_STARTER)->ClickBuy(nullptr);
    game->frames(5);
    Page().RefreshShop();
    game->seconds(0.5f);
    EXPECT_EQ(Locks(), 0);
}

}  // namespace
