/*
 * Tests the shop in its two forms, the page of the map and the popup, which list the same products
 * but expand separately. SetUp leaves each test on the page; a test with its own product table has
 * to start the game again to load it. Purchases go through ClickBuy, which locks input while the
 * entry bounces, so the tests wait before they read the result.
 */
#include "Classes/core/TableRows.h"
#include "Classes/core/formats/TableFile.h"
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

    // A greater value means higher up in the list. The product must be listed, because GetShopItem
    // gives null for one that is not.
    float HeightOf(int product) const { return Page().GetShopItem(product)->worldPosition().y; }
};

TEST_F(ShopTest, RowsAreListedInShopOrderByTheirFlagsButNeverTheTwoUnlistedIds) {
    const auto row = [](int id, uint8_t shop, uint8_t shortList, int order) {
        return stIap{.m_iId = id, .m_bShop = shop, .m_bShopShort = shortList, .m_iOrder = order, .m_iCoin = 100};
    };
    // Products 7 and 10 have both flags and show at once; 9 and 13 lack the short one and wait for
    // ClickMore. Product 8 lacks the shop flag and stays out. 19 and 23 have both flags and are
    // left out all the same.
    const stIap rows[] = {row(9, 1, 0, 4), row(7, 1, 1, 5),  row(19, 1, 1, 1), row(23, 1, 1, 2),
                          row(8, 0, 1, 0), row(13, 1, 0, 3), row(14, 0, 0, 6), row(10, 1, 1, 7)};
    TempDir overlay;
    overlay.write("data/iap.data", EncodeTableFile({reinterpret_cast<const char*>(rows), sizeof(rows)}));
    options.overlay = overlay.path();
    Start();
    Tap("bg_coin");

    for (const int product : {8, 9, 13, 14, 19, 23}) EXPECT_FALSE(Page().GetShopItem(product)) << product;
    EXPECT_GT(HeightOf(7), HeightOf(10));

    Page().ClickMore(nullptr);
    for (const int product : {8, 19, 23}) EXPECT_FALSE(Page().GetShopItem(product)) << product;
    EXPECT_GT(HeightOf(13), HeightOf(9));
    EXPECT_GT(HeightOf(9), HeightOf(7));
    // Product 14 has order 6 and 10 has order 7, yet 14 stands lower: order counts within a group,
    // not between offers and coin packs.
    EXPECT_GT(HeightOf(10), HeightOf(14)) << "the coin packs come last";
    game.reset();
}

TEST_F(ShopTest, MoreOffersAddTheCoinPacksToThatShopAlone) {
    EXPECT_TRUE(Page().GetShopItem(PRODUCT_STARTER));
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_WEEKEND));
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_COIN_PACK_FIRST));

    // A drag that starts upward scrolls the list and leaves the page where it is.
    game->drag({100, 100}, {140, 420});
    Wait();
    game->seconds(2);
    EXPECT_EQ(Map().m_iPageIndex, MAP_PAGE_SHOP);
    // Expanding the list must not make it jump, so the starter pack's place after scrolling is
    // compared across the tap.
    const float starterY = Page().GetShopItem(PRODUCT_STARTER)->worldPosition().y;
    Tap("more_btn");
    EXPECT_NEAR(Page().GetShopItem(PRODUCT_STARTER)->worldPosition().y, starterY, 0.5f);
    EXPECT_TRUE(Page().GetShopItem(PRODUCT_COIN_PACK_LAST));

    Map().ShowShopPopup();
    EXPECT_FALSE(ShopPopup::s_pShopPopup->GetShopItem(PRODUCT_COIN_PACK_FIRST));
}

TEST_F(ShopTest, ASidewaysDragFromABuyButtonTurnsThePageAndBuysNothing) {
    const int coins = Data().GetCoin();
    // The drag begins on the entry's button and goes 200 to the left, so it has to be taken as a
    // page turn and not as a press.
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
        // The entry is looked up anew in each pass, since a purchase may change the list.
        Page().GetShopItem(product)->ClickBuy(nullptr);
        EXPECT_EQ(Locks(), 1);
        Wait();
        coins += Data().GetIapData(product)->m_iCoin;
        EXPECT_EQ(Data().GetCoin(), coins);
        EXPECT_EQ(Map().m_iShowCoin, coins);
    }
    EXPECT_FALSE(Page().GetShopItem(PRODUCT_STARTER));
}

TEST_F(ShopTest, AnEntryBoughtInThePopupBouncesThereAndNotOnThePage) {
    Page().ClickMore(nullptr);
    Map().ShowShopPopup();
    Wait();
    ShopPopup& popup = *ShopPopup::s_pShopPopup;
    popup.ClickMore(nullptr);
    popup.GetShopItem(PRODUCT_COIN_PACK_FIRST)->ClickBuy(nullptr);
    // At 0.2 seconds the bounce is under way and input is locked; by 0.5 it is over and the lock
    // is gone.
    game->seconds(0.2f);
    EXPECT_GT(popup.GetShopItem(PRODUCT_COIN_PACK_FIRST)->scaleX(), 1.05f);
    EXPECT_FLOAT_EQ(Page().GetShopItem(PRODUCT_COIN_PACK_FIRST)->scaleX(), 1);
    EXPECT_EQ(Locks(), 1);
    game->seconds(0.3f);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(ShopTest, ARefreshDuringTheBounceStillUnlocksInput) {
    Page().GetShopItem(PRODUCT_STARTER)->ClickBuy(nullptr);
    game->frames(5);
    // The bought starter pack leaves the list, so the unlocking must not depend on its entry
    // finishing the bounce.
    Page().RefreshShop();
    game->seconds(0.5f);
    EXPECT_EQ(Locks(), 0);
}

}  // namespace
