/*
 * Sells a booster for coins. StartShow takes the type, and SetItemType swaps picture, texts and
 * price to match. ClickBuy either sends a player who is short of coins to the shop or starts the
 * payment, during which m_bPaying keeps the popup blocked. Once the coin display has had its time
 * to roll, the popup closes itself.
 */
#include "Classes/screen/popups/ItemBuyPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/screen/popups/BoosterInfo.h"
#include "Classes/screen/views/PieceSpr.h"

namespace {

constexpr engine::Vec2 kPicturePosition{145, 158};
constexpr int kPictureDepth = 1;
constexpr int kUnknownTypePrice = 500;

bool IsBooster(int type) {
    return type >= 0 && type < BOOSTER_COUNT;
}

}  // namespace

ItemBuyPopup::ItemBuyPopup(KxScene* scene) : Popup(scene, Z_OFFER, {290, 250}) {
    AddStretchedFrame();
    m_pTitleLabel = AddTitle("", GetTitleLanguageFontSize(), 26);
    ui::AddPicture(this, "popup/bg_item_box.png", {145, 160});
    ui::AddPicture(this, "popup/x4.png", {189, 146});
    m_pDescLabel = ui::AddText(this, "", {145, 100}, {.size = 12, .color = GameConst::COLOR_CONTENT, .box = {240, 54}});

    GameUiButton* buy =
        ui::AddButton(this, ui::kMainButton, {145, 44}, Handler(&ItemBuyPopup::ClickBuy), {.halo = true});
    engine::Label* title = buy->CreateTitleLabel(ui::ShortText(TEXT_BUY), 14);
    title->setPosition(140, 24);
    title->setMaxWidth(80);
    ui::AddPicture(buy, ui::kCoinPicture, {28, 24}, 0.5f);
    m_pPriceLabel =
        ui::AddNumber(buy, "", {44, 24}, {.size = 16, .color = GameConst::COLOR_COIN, .edge = ui::Edge::Outline});
    // Anchored on the left, so a longer price grows to the right, away from the coin.
    m_pPriceLabel->setAnchor(engine::anchor::kLeft);
    AddCloseButton(Handler(&ItemBuyPopup::ClickClose));
}

float ItemBuyPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{18, {LANGUAGE_FRENCH}},
                             {16,
                              {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_RUSSIAN,
                               LANGUAGE_PORTUGUESE, LANGUAGE_TURKISH, LANGUAGE_VIETNAMESE}}});
}

void ItemBuyPopup::StartShow(int type) {
    // The type is checked before BeginShow, since SetItemType uses it as an index into
    // kBoosterInfo.
    if (!IsBooster(type) || !BeginShow()) return;
    KxSound::sPlay(SOUND_POPUP);
    SetItemType(type);
    HoldCoinBtn();
    SlideIn();
}

void ItemBuyPopup::SetItemType(int type) {
    // Showing the same type again keeps the picture and texts already there.
    if (type == m_iItemType) return;
    m_iItemType = type;
    // At most one of the two pictures exists, so at least one of these calls passes null. The
    // exchange clears each member, so no pointer to a removed child stays behind.
    removeChild(std::exchange(m_pItemSpr, nullptr));
    removeChild(std::exchange(m_pPieceSpr, nullptr));

    const BoosterInfo& booster = kBoosterInfo[type];
    if (booster.piece == PIECE_NONE) {
        m_pItemSpr =
            ui::AddPicture(this, engine::format("item/item_%d.png", type + 1), kPicturePosition, 1, kPictureDepth);
    } else {
        SetPieceSpr(booster.piece, booster.colour);
    }
    m_pTitleLabel->setText(ui::ShortText(booster.title));
    m_pDescLabel->setText(ui::LongText(booster.description));
    m_pPriceLabel->setText(ui::MoneyText(GetBuyCoin()));
}

void ItemBuyPopup::SetPieceSpr(int kind, int colour) {
    m_pPieceSpr = add<PieceSpr>(kPictureDepth, kind, colour);
    m_pPieceSpr->setPosition(kPicturePosition);
}

int ItemBuyPopup::GetBuyCoin() const {
    // Until a first type is set, m_iItemType is -1; the fallback price keeps it from being used as
    // an index.
    return IsBooster(m_iItemType) ? kBoosterInfo[m_iItemType].price : kUnknownTypePrice;
}

void ItemBuyPopup::ClickBuy(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // Coins equal to the price are enough; with fewer, the shop opens and this popup is not closed
    // here.
    if (DataMgr::s_pDataMgr->GetCoin() < GetBuyCoin()) {
        m_pScene->ShowShopPopup();
        return;
    }
    if (sender) KxSound::sPlay(SOUND_BUY);
    StartCoinAction(GetBuyCoin());
}

// The popup times the payment itself: another roll of the display would cancel a callback given to this one.
void ItemBuyPopup::StartCoinAction(int price) {
    m_bPaying = true;
    m_pScene->StartCoinActionScene(-price, SOUND_COIN);
    DataMgr::s_pDataMgr->BuyItem(m_iItemType, price);
    runAfter(KxScene::kCoinRollSeconds, [this] {
        // Cleared before StartClose, so that IsBlocked no longer counts the payment. A popup that
        // is already busy is left to finish its move.
        m_bPaying = false;
        if (!m_bBusy) StartClose();
    });
}
