/*
 * Fills a window-sized popup with the shop's title and list, adds a close button, and slides it in
 * on request.
 */
#include "Classes/meta/shop/ShopPopup.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/map/MapLayout.h"

ShopPopup* ShopPopup::create(KxScene* scene) {
    return engine::create<ShopPopup>(scene);
}

ShopPopup::ShopPopup(KxScene* scene)
    : Popup(scene, Z_SHOP, GameConst::s_WinSize), Shop(this, PURCHASE_SHOP_POPUP, s_bMoreOffers) {
    s_pShopPopup = this;
    ui::AddButton(this, ui::kCloseButton, {300, map_layout::TopButtonY()}, Handler(&Popup::ClickClose));
    BuildShop(engine::create<engine::Sprite>("popup/p_title.png"), contentSize().height);
}

ShopPopup::~ShopPopup() {
    // Clears the pointer only while it still names this popup.
    if (s_pShopPopup == this) s_pShopPopup = nullptr;
}

void ShopPopup::StartShow() {
    // When BeginShow refuses, neither the sound nor the slide starts.
    if (!BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SlideIn();
}
