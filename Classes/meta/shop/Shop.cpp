/*
 * Fills a scrolling list inside a host node with the products on sale and rebuilds it when offers
 * change. After the listed rows comes either a button for more offers or the coin packs, as
 * m_bMoreOffers decides. m_listItem points to the entries held by the list view, so the two have
 * to be emptied and filled together. BuildShop must run before the other steps, since it makes
 * that list view.
 */
#include "Classes/meta/shop/Shop.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/ShopItem.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr ui::ButtonLook kMoreButton{"shop/more_btn.png", "shop/more_btn.png"};
constexpr int kPacksPerRow = 3;
constexpr float kBounceSeconds = 0.4f;

}  // namespace

Shop::Shop(engine::Node* host, int source, bool& moreOffers)
    : m_pHost(host), m_iSource(source), m_bMoreOffers(moreOffers) {}

void Shop::BuildShop(engine::Sprite* titlePlate, float height) {
    const float titleBottom = map_layout::AddPageTitle(m_pHost, titlePlate, TEXT_SHOP, height);

    const engine::Size textBar = GameConst::SIZE_SHOP_TEXT_TOP;
    const float textY = titleBottom - textBar.height / 2;
    ui::AddPicture(m_pHost, "shop/adfree_icon.png", {40, textY}, 0.6f);
    ui::AddText(m_pHost, ui::LongText(LONG_TEXT_SHOP_AD_FREE), {160, textY},
                {.size = 12, .color = GameConst::COLOR_TITLE, .edge = ui::Edge::Shadow, .box = {200, 30}});

    // The list takes the height left below the title and the text bar.
    m_pListView = m_pHost->add<engine::ListView>(0, engine::Size{textBar.width, titleBottom - textBar.height});
    m_pListView->setBounce(true);
    m_pListView->setGravity(engine::ListView::Gravity::Center);
    m_pListView->setPadding({.top = 8, .bottom = 12});
    m_pListView->setItemMargin(8);
    AddShopItem();
}

void Shop::AddShopItem() {
    for (const auto& [product, row] : DataMgr::s_pDataMgr->m_vecIap) {
        if (IsListed(*row)) m_pListView->pushItem(CreateEntry(product));
    }
    AddMoreShopItem();
}

bool Shop::IsListed(const stIap& row) const {
    if (row.m_iId == PRODUCT_UNLISTED_FIRST || row.m_iId == PRODUCT_UNLISTED_SECOND) return false;
    // A row flagged for the shop but not for the short list appears only once more offers are on.
    // A one-time offer that is taken or not on today drops out through CanBuy.
    return row.m_bShop && (row.m_bShopShort || m_bMoreOffers) && IapManager::s_pIapManager->CanBuy(row.m_iId);
}

// Coin packs are recorded here too, so GetShopItem finds them although they sit inside a row
// widget.
ShopItem* Shop::CreateEntry(int product) {
    ShopItem* entry = ShopItem::create();
    entry->SetShopItem(product, m_iSource);
    m_listItem.push_back(entry);
    return entry;
}

void Shop::AddMoreShopItem() {
    if (m_bMoreOffers) {
        AddCoinPacks();
    } else {
        AddMoreButton();
    }
}

void Shop::AddMoreButton() {
    GameUiButton* button = GameUiButton::create(false, false, kMoreButton.normal, kMoreButton.pressed);
    button->setClickListener(std::bind_front(&Shop::ClickMore, this));
    engine::Label* title = button->CreateTitleLabel(ui::ShortText(TEXT_MORE_OFFERS), 16);
    title->setPosition(title->position().x + 18, 18);
    title->setMaxWidth(116);
    m_pListView->pushItem(button);
}

void Shop::AddCoinPacks() {
    engine::Widget* row = nullptr;
    int packs = 0;
    for (int product = PRODUCT_COIN_PACK_FIRST; product <= PRODUCT_COIN_PACK_LAST; ++product) {
        if (!DataMgr::s_pDataMgr->GetIapData(product)) continue;
        // Only packs that have a row are counted, so a missing one leaves no gap. The fourth pack
        // found gets column 0 and opens a new row.
        const int column = packs++ % kPacksPerRow;
        if (column == 0) {
            row = engine::create<engine::Widget>();
            row->setContentSize(GameConst::SIZE_SHOP_COIN);
            m_pListView->pushItem(row);
        }
        ShopItem* entry = CreateEntry(product);
        // The columns fall at x 55, 159 and 263.
        entry->setPosition({55 + 104 * column, 62});
        row->addChild(entry);
    }
}

void Shop::RefreshShop() {
    // The pointers go first, so that none is left to an entry the list view has removed.
    m_listItem.clear();
    m_pListView->removeAllItems();
    AddShopItem();
}

void Shop::ClickMore(engine::Ref* sender) {
    ui::PlayClick(sender);
    // The exchange returns the old value, so a second click that arrives before the button is gone
    // does nothing.
    if (std::exchange(m_bMoreOffers, true)) return;
    // Leftover scrolling would move the list away from the position set below.
    m_pListView->stopScrolling();
    // Has to be measured before the rebuild, which changes the height.
    const float heightBefore = m_pListView->innerSize().height;
    RefreshShop();
    // The new height is needed at once and cannot wait for the next layout. If it grows from 900
    // to 1300, the list is scrolled to -400.
    m_pListView->layoutNow();
    // The button was the list's last item, so this keeps on screen what was there.
    m_pListView->scrollTo({0, heightBefore - m_pListView->innerSize().height});
}

ShopItem* Shop::GetShopItem(int product) const {
    const auto found = std::ranges::find(m_listItem, product, &ShopItem::GetProduct);
    return found != m_listItem.end() ? *found : nullptr;
}

void Shop::BuyIap(int product) {
    KxScene::sSetInputEnable(false);
    ShopItem* entry = GetShopItem(product);
    // A product that is not listed has nothing to bounce, but must still go through EndBuyIap, or
    // input would stay off.
    if (!entry) return EndBuyIap(product);
    // The two halves add up to kBounceSeconds, the same time the host waits before EndBuyIap.
    entry->runAction(act::sequence(act::scaleTo(kBounceSeconds / 2, 1.1f), act::scaleTo(kBounceSeconds / 2, 1)));
    // The wait is the host's, because a refresh may remove the entry in mid-bounce.
    m_pHost->runAfter(kBounceSeconds, [this, product] { EndBuyIap(product); });
}

void Shop::EndBuyIap(int product) {
    // May rebuild the list and remove the bought entry, so input comes back only afterwards.
    IapManager::s_pIapManager->EndBuyIap(product);
    KxScene::sSetInputEnable(true);
}
