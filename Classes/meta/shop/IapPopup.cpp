/*
 * Shows an offer under the picture that belongs to its product, while OfferPopup handles the
 * title, the purchase and the closing. Leaving a hard-level or give-up offer without taking it
 * also closes the continue popup if that is showing.
 */
#include "Classes/meta/shop/IapPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/meta/shop/Products.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/ContinuePopup.h"
#include "Classes/ui/RewardFlight.h"
#include "Classes/ui/Showing.h"

namespace {

struct OfferPicture {
    int product;
    const char* file;
};

// The first entry doubles as the picture the popup is built with.
constexpr OfferPicture kPictures[] = {
    {PRODUCT_STARTER, "popup/popup_stater.png"},
    {PRODUCT_WEEKEND, "popup/popup_weekend.png"},
    {PRODUCT_HARD_LEVEL, "popup/popup_hard_iap.png"},
    {PRODUCT_GIVE_UP, "popup/popup_give_up.png"},
};

}  // namespace

IapPopup::IapPopup(KxScene* scene)
    : OfferPopup(scene, REWARD_FLY_OFFER), m_pPicture(ui::AddPicture(this, kPictures[0].file, contentSize().center())) {
    AddControls(GetTitleLanguageFontSize(), 288, 50);
}

float IapPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(
        20, {{18, {LANGUAGE_GERMAN, LANGUAGE_ARABIC, LANGUAGE_THAI}},
             {16, {LANGUAGE_FRENCH, LANGUAGE_ITALIAN, LANGUAGE_RUSSIAN, LANGUAGE_TURKISH, LANGUAGE_INDONESIAN}},
             {15, {LANGUAGE_MALAY}},
             {14, {LANGUAGE_PORTUGUESE}},
             {12, {LANGUAGE_SPANISH}}});
}

void IapPopup::StartShow(int product) {
    if (!BeginOffer(product)) return;
    const auto picture = std::ranges::find(kPictures, product, &OfferPicture::product);
    // A product without an entry here keeps the picture already set.
    if (picture != std::end(kPictures)) m_pPicture->setImage(picture->file);
    SlideIn();
}

void IapPopup::EndClose(bool taken) {
    // Decided before the base close, which lets the map go on, so that nothing started there can
    // change the row being tested.
    const bool lastChance = m_pIap->m_iId == PRODUCT_HARD_LEVEL || m_pIap->m_iId == PRODUCT_GIVE_UP;
    OfferPopup::EndClose(taken);
    if (lastChance && !taken) GiveUpLevel();
}

// The hard-level bundle also shows over a ready popup, where there is nothing to give up.
void IapPopup::GiveUpLevel() {
    // On a scene other than GameScene the cast gives null and nothing more is closed.
    auto* game = dynamic_cast<GameScene*>(m_pScene);
    if (game && ui::IsShowing(game->m_pContinuePopup)) game->m_pContinuePopup->StartClose(false);
}
