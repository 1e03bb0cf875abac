/*
 * Shows how full the coin bank is as a box picture, a number and a gauge, with one button that
 * either breaks the bank or just closes. Fill copies the stored count into m_iShowBankCoin on
 * opening, and the later steps work from that copy. A break runs through BuyIap, the coin flight,
 * EndBezierCoin and the close in that order, with scene input off until the flight has ended.
 */
#include "Classes/meta/shop/BankPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/ui/RewardFlight.h"

namespace {

constexpr engine::Size kGaugeSize{200, 20};
constexpr float kAfterFlightSeconds = 0.3f;

// A count equal to the capacity is already full: with room for 8000, 7999 coins give the second
// box and 8000 the third.
const char* BoxPicture(int coins, int capacity) {
    if (coins <= 0) return "bank/bankbox1.png";
    return coins < capacity ? "bank/bankbox2.png" : "bank/bankbox3.png";
}

}  // namespace

BankPopup::BankPopup(KxScene* scene) : Popup(scene, Z_POPUP, ui::kStandardPanel) {
    AddFrame("popup/popup_event.png");
    AddTitle(ui::ShortText(TEXT_COIN_BANK), GetTitleLanguageFontSize());
    m_pBox = ui::AddPicture(this, "bank/bankbox1.png", {145, 180});
    engine::Sprite* board = ui::AddPicture(this, "bank/bg_bank_coin.png", {140, 240});
    m_pBankCoinLabel = ui::AddNumber(board, "", {53, 28}, {.size = 12, .color = GameConst::COLOR_BANK_COIN});
    AddGauge();
    m_pDescription = ui::AddText(this, "", {145, 80}, {.size = 12, .box = {194, 50}});
    m_pButton = ui::AddButton(this, ui::kMainButton, {145, 40}, Handler(&BankPopup::ClickBuy),
                              {.halo = true, .scale = {0.9f, 0.9f}});
    AddCloseButton(Handler(&Popup::ClickClose));
}

float BankPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{16, {LANGUAGE_FRENCH, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_INDONESIAN}},
                             {14, {LANGUAGE_RUSSIAN}},
                             {13, {LANGUAGE_PORTUGUESE}},
                             {12, {LANGUAGE_ITALIAN}}});
}

void BankPopup::AddGauge() {
    ui::AddPicture(this, "bank/bg_bank_gauge.png", {145, 114});
    m_pGauge = ui::AddGauge(this, "bank/bank_gauge_9.png", {145, 114}, kGaugeSize, {10, 8, 10, 4});
    // This mark stands at x 100 of 200, so the fill meets it at 5000 coins only while the capacity
    // is twice kBreakCoins.
    AddGaugeMark(kGaugeSize.width / 2, std::to_string(kBreakCoins));
    m_pCapacityLabel = AddGaugeMark(kGaugeSize.width, "");
}

engine::Label* BankPopup::AddGaugeMark(float x, const std::string& text) {
    ui::AddPicture(m_pGauge, ui::kCoinPicture, {x, 10}, 0.5f);
    return ui::AddNumber(m_pGauge, text, {x, 0}, {.size = 12, .edge = ui::Edge::Shadow});
}

void BankPopup::StartShow() {
    // A refused showing must leave the labels and the copied count as they are, so this comes
    // before Fill.
    if (!BeginShow()) return;
    HoldCoinBtn();
    KxSound::sPlay(SOUND_POPUP);
    Fill();
    SlideIn();
}

void BankPopup::Fill() {
    const DataMgr& data = *DataMgr::s_pDataMgr;
    const int capacity = data.GetMaxBankCoin();
    // The limit keeps the gauge within 100 percent and gives label, gauge and flight the same
    // number.
    m_iShowBankCoin = std::min(data.GetBankCoin(), capacity);
    m_pCapacityLabel->setText(data.GetMaxBankCoinString());
    m_pBankCoinLabel->setText(std::to_string(m_iShowBankCoin));
    // The capacity is the divisor and must not be zero; 2500 of 10000 coins give 25 percent.
    m_pGauge->setPercent(100.f * static_cast<float>(m_iShowBankCoin) / static_cast<float>(capacity));
    m_pBox->setImage(BoxPicture(m_iShowBankCoin, capacity));
    m_pDescription->setText(ui::LongText(CanBreak() ? LONG_TEXT_BANK_READY : LONG_TEXT_BANK_NOT_YET));
    m_pButton->CreateTitleLabel(ui::ShortText(CanBreak() ? TEXT_BUY : TEXT_OK), CanBreak() ? 22 : 20);
}

void BankPopup::ClickBuy(engine::Ref* sender) {
    if (!AcceptClick(sender)) return;
    // The test reads the same copy as Fill did, so the click does what the button's title
    // promised.
    if (CanBreak()) {
        BuyIap();
    } else {
        StartClose();
    }
}

void BankPopup::BuyIap() {
    // Busy until the popup has closed: input comes back a moment before it starts to.
    m_bBusy = true;
    m_bBreaking = true;
    // Must be read before the flight starts, because UpdateShowCoin measures the arrived coins
    // from here.
    m_iShowCoin = m_pScene->m_iShowCoin;
    KxScene::sSetInputEnable(false);

    // Only the stored count is emptied; m_iShowBankCoin still holds the amount for the flight and
    // the label.
    DataMgr::s_pDataMgr->ResetBankCoin();
    m_pScene->ShowBezierCoin(m_iShowBankCoin, REWARD_FLY_BANK, [this] { EndBezierCoin(); });
    const engine::Vec2 box = m_pBox->worldPosition();
    m_pScene->SetStartPosBezierCoin(static_cast<int>(box.x), static_cast<int>(box.y));
    m_pScene->StartBezierCoin();
}

void BankPopup::UpdateShowCoin(int shown) {
    // With 1200 coins before the break and 6000 in the bank, a shown value of 3200 means 2000 have
    // arrived and leaves 4000 on the label.
    if (m_bBreaking) m_pBankCoinLabel->setText(std::to_string(m_iShowBankCoin - (shown - m_iShowCoin)));
}

void BankPopup::EndBezierCoin() {
    m_bBreaking = false;
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->RefreshIapBtn();
    KxScene::sSetInputEnable(true);
    runAfter(kAfterFlightSeconds, [this] { StartClose(); });
}

void BankPopup::EndClose() {
    Popup::EndClose();
    MapScene::sContinueArrival(this);
}
