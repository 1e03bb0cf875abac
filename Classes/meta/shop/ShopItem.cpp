/*
 * Builds one shop entry and answers taps on its buy button. SetShopItem looks up the product's row
 * and picks one of three layouts, which share helpers for the coin amount, the button and the
 * price. The helpers read m_pIap and m_iProduct, so both are set before a layout runs. A tap goes
 * to the scene that is current at that moment, either to its daily gift popup or to its purchase.
 */
#include "Classes/meta/shop/ShopItem.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr ui::ButtonLook kBuyButton{"shop/buy_btn_off.png", "shop/buy_btn_on.png"};
// The button's picture is squeezed by these factors and its title is stretched by the inverse,
// here 1 / 0.52 = 1.92 across and 1 / 0.72 = 1.39 upward, so the text keeps its proportions.
constexpr engine::Vec2 kNarrowButtonScale{0.52f, 0.72f};
constexpr engine::Vec2 kBundleButtonScale{0.55f, 0.72f};

}  // namespace

ShopItem* ShopItem::create() {
    return engine::create<ShopItem>();
}

// The row holds a bare name: "gem" becomes "shop/gem.png". An empty name would still give a path,
// so the optional pictures are tested before this is called.
std::string ShopItem::sGetPictureFile(const char* name) {
    return engine::format("shop/%s.png", name);
}

const char* ShopItem::GetPackageBgFileName() const {
    return m_iProduct == PRODUCT_STARTER ? "shop/shop_pack1.png" : "shop/shop_pack2.png";
}

// 14 is the usual size and the listed languages get a smaller one: a German title is set at 13, an
// Italian one at 11.
float ShopItem::GetPackTitleLanguageFontSize() {
    return ui::FontSize(14, {{13, {LANGUAGE_GERMAN, LANGUAGE_MALAY}},
                             {12, {LANGUAGE_PORTUGUESE, LANGUAGE_INDONESIAN}},
                             {11, {LANGUAGE_ITALIAN, LANGUAGE_SPANISH}}});
}

float ShopItem::GetDailyFreeLanguageFontSize() {
    return ui::FontSize(14, {{12, {LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE, LANGUAGE_TURKISH, LANGUAGE_VIETNAMESE}},
                             {11, {LANGUAGE_GERMAN, LANGUAGE_MALAY}},
                             {10, {LANGUAGE_ITALIAN, LANGUAGE_INDONESIAN}},
                             {9, {LANGUAGE_FRENCH}}});
}

float ShopItem::GetAdLanguageFontSize() {
    return ui::FontSize(14, {{13, {LANGUAGE_ENGLISH}},
                             {11, {LANGUAGE_SPANISH}},
                             {10, {LANGUAGE_RUSSIAN, LANGUAGE_INDONESIAN, LANGUAGE_MALAY, LANGUAGE_VIETNAMESE}},
                             {9, {LANGUAGE_FRENCH, LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_TURKISH}},
                             {8, {LANGUAGE_PORTUGUESE}}});
}

// The daily gift is tested first, so its row's package flag plays no part. Even the gift needs a
// row, because its coin amount is read from there. Children are only added, so an entry is meant
// to be set up once.
void ShopItem::SetShopItem(int product, int source) {
    m_iProduct = product;
    m_iSource = source;
    m_pIap = DataMgr::s_pDataMgr->GetIapData(product);
    if (product == PRODUCT_DAILY_FREE) {
        SetDailyFreeShopItem();
    } else if (m_pIap->m_bPackage) {
        SetPackageShopItem();
    } else {
        SetCoinShopItem();
    }
}

// The gift bypasses the purchase path. For the other products a refusal by CanBuy leaves the tap
// with no effect beyond the click.
void ShopItem::ClickBuy(engine::Ref* sender) {
    ui::PlayClick(sender);
    KxScene* scene = KxScene::s_pNowScene;
    if (m_iProduct == PRODUCT_DAILY_FREE) {
        scene->ShowDailyFreePopup();
    } else if (IapManager::s_pIapManager->CanBuy(m_iProduct)) {
        // Set before the purchase starts, so that it already names the right shop while BuyIap
        // runs.
        scene->m_iPurchaseSource = m_iSource;
        scene->BuyIap(m_pIap);
    }
}

// The button has to exist before its title can be made, since the title is created by the button
// itself.
void ShopItem::SetDailyFreeShopItem() {
    setImage("shop/daily_free_bg.png");
    AddCoinAmount({120, 28});
    AddBuyBtn({236, 28}, kNarrowButtonScale);
    engine::Label* title = m_pBuyBtn->CreateTitleLabel(ui::ShortText(TEXT_FREE), GetDailyFreeLanguageFontSize(),
                                                       1 / kNarrowButtonScale.x, 1 / kNarrowButtonScale.y);
    title->setTextColor(engine::kWhite);
    title->setLineSpacing(-2);
}

void ShopItem::SetPackageShopItem() {
    setImage(GetPackageBgFileName());
    ui::AddPicture(this, sGetPictureFile(m_pIap->m_szImage.c_str()), {87, 92});
    if (!m_pIap->m_szBadgeImage.empty()) AddBadge();
    if (!m_pIap->m_szCornerImage.empty())
        ui::AddPicture(this, sGetPictureFile(m_pIap->m_szCornerImage.c_str()), {40, 110});
    // The first column of counts appears only if the bundle holds such boosters; the second, at x
    // 272, is drawn in every case.
    if (m_pIap->m_iUseItem > 0) AddBoosterCounts(206, m_pIap->m_iUseItem);
    AddBoosterCounts(272, m_pIap->m_iReadyItem);
    AddCoinAmount({94, 48});

    engine::Label* title = ui::AddText(this, m_pIap->GetTitle(), {22, 18},
                                       {.size = GetPackTitleLanguageFontSize(), .edge = ui::Edge::ByFont});
    title->setAnchor(engine::anchor::kLeft);
    // With its left edge at x 22, the title ends at 178 at the latest and leaves the right side to
    // the button.
    title->setMaxWidth(156);
    AddBuyBtn({236, 24}, kBundleButtonScale);
    AddPriceTitle(kBundleButtonScale);
}

void ShopItem::SetCoinShopItem() {
    setImage("shop/shop_normal.png");
    ui::AddPicture(this, ui::kCoinPicture, {49, 90}, 0.8f);
    AddCoinAmount({49, 53});
    AddBuyBtn({49, 18}, kNarrowButtonScale);
    AddPriceTitle(kNarrowButtonScale);
}

// The text is a child of the badge, so it tilts along with the picture. A text id of 0 or less
// leaves the badge without words.
void ShopItem::AddBadge() {
    engine::Sprite* badge = ui::AddPicture(this, sGetPictureFile(m_pIap->m_szBadgeImage.c_str()), {55, 114.5f});
    badge->setRotation(-32);
    if (m_pIap->m_iBadgeTextId <= 0) return;
    const ui::TextStyle style{.size = 9, .edge = ui::Edge::Shadow, .box = {80, 20}};
    ui::AddText(badge, ui::ShortText(m_pIap->m_iBadgeTextId), {48, 14}, style)->setLineSpacing(-2);
}

// The boosters' icons are part of the background picture.
void ShopItem::AddBoosterCounts(float x, int count) {
    // One count stands for three boosters: a count of 2 writes "X2" three times, 26 apart.
    for (const float y : {112.f, 86.f, 60.f}) {
        ui::AddText(this, engine::format("X%d", count), {x, y}, {.size = 16, .edge = ui::Edge::Shadow});
    }
}

void ShopItem::AddCoinAmount(engine::Vec2 at) {
    ui::AddNumber(this, ui::MoneyText(m_pIap->m_iCoin), at, {.size = 16});
}

void ShopItem::AddBuyBtn(engine::Vec2 at, engine::Vec2 scale) {
    m_pBuyBtn = ui::AddButton(this, kBuyButton, at, std::bind_front(&ShopItem::ClickBuy, this),
                              {.halo = true, .scale = scale, .followsFinger = false});
}

// Call this after AddBuyBtn and with the same scale, because the label is attached to m_pBuyBtn
// and undoes that scale.
void ShopItem::AddPriceTitle(engine::Vec2 scale) {
    engine::Label* title = GameConst::sCreateSystemLabel(DataMgr::s_pDataMgr->GetInappPriceString(m_iProduct), 16);
    ui::SetEdge(title, ui::Edge::Shadow);
    title->setScale(1 / scale.x, 1 / scale.y);
    m_pBuyBtn->setTitleLabel(title);
}
