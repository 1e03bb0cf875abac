/*
 * Carries an offer from opening to close: BeginOffer picks the product row, the buttons lead to
 * BuyIap or StartClose, and both ways end in EndClose with a flag for whether the goods were
 * taken. BuyIap grants before the coin flight, so the steps after it only wait, refresh the lists
 * and give input back. BeginOffer must have succeeded first, because the others read m_pIap.
 */
#include "Classes/meta/shop/OfferPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/meta/shop/IapManager.h"

namespace {

constexpr float kAfterFlightSeconds = 0.3f;

}  // namespace

OfferPopup::OfferPopup(KxScene* scene, int flightKind)
    : PopupBase(scene, Z_OFFER, ui::kStandardPanel), m_iFlightKind(flightKind) {}

void OfferPopup::AddControls(float titleSize, float titleY, float buyY) {
    m_pTitleLabel = AddTitle("", titleSize, contentSize().height - titleY);
    m_pBuyBtn = ui::AddButton(this, ui::kSecondButton, {145, buyY}, Handler(&OfferPopup::ClickBuy),
                              {.halo = true, .scale = {0.9f, 0.9f}});
    m_pBuyBtn->CreateTitleLabel(ui::ShortText(TEXT_BUY), 22);
    AddCloseButton(Handler(&OfferPopup::ClickClose));
}

bool OfferPopup::BeginOffer(int product) {
    const stIap* row = DataMgr::s_pDataMgr->GetIapData(product);
    // The row is checked before BeginShow, so a missing one does not leave the popup half begun.
    // m_pIap changes only after both tests, so a refused call keeps the row of the showing in
    // progress.
    if (!row || !BeginShow()) return false;
    m_pIap = row;
    m_pTitleLabel->setText(row->GetTitle());
    KxSound::sPlay(SOUND_POPUP);
    HoldCoinBtn();
    // The back key goes to an offer before the other popups of its layer, so it must not lie beneath them.
    RaiseInLayer();
    return true;
}

void OfferPopup::ClickBuy(engine::Ref* sender) {
    if (AcceptClick(sender)) BuyIap();
}

void OfferPopup::ClickClose(engine::Ref* sender) {
    if (AcceptClick(sender)) StartClose(false);
}

void OfferPopup::StartClose(bool taken) {
    // EndClose is virtual and runs after the slide, so a derived popup adds its own last step
    // there.
    SlideOut([this, taken] { EndClose(taken); });
}

void OfferPopup::EndClose(bool /*taken*/) {
    FinishClose();
    MapScene::sContinueArrival(this);
}

void OfferPopup::BuyIap() {
    // The shop opens over this popup, and the offer may have been taken there.
    if (!IapManager::s_pIapManager->CanBuy(m_pIap->m_iId)) return StartClose(false);

    // Stays set while the flight runs, and input stays off until EndBuyIap, so that a second tap
    // cannot grant twice.
    m_bBusy = true;
    KxScene::sSetInputEnable(false);
    m_pScene->AddCoin(m_pIap->m_iCoin);
    DataMgr::s_pDataMgr->BuyIap(m_pIap);
    m_pScene->ShowIapBezierCoin(m_pIap->m_iCoin, m_iFlightKind, [this] { EndBezierCoin(); });
    const engine::Vec2 centre = position();
    m_pScene->SetStartPosBezierCoin(static_cast<int>(centre.x), static_cast<int>(centre.y));
    m_pScene->StartBezierCoin();
}

void OfferPopup::EndBezierCoin() {
    runAfter(kAfterFlightSeconds, [this] { EndBuyIap(); });
}

void OfferPopup::EndBuyIap() {
    // Comes before input returns, so that the player does not meet a list that still holds a taken
    // offer.
    IapManager::s_pIapManager->EndBuyIap(m_pIap->m_iId);
    KxScene::sSetInputEnable(true);
    StartClose(true);
}
