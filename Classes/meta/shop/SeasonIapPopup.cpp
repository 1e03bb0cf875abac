/*
 * Shows a season bundle with its picture, its coins and two rows of booster counts, and leaves
 * buying and closing to OfferPopup. The constructor makes the labels empty, and StartShow fills
 * them from the row that BeginOffer has chosen.
 */
#include "Classes/meta/shop/SeasonIapPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/meta/shop/ShopItem.h"
#include "Classes/ui/RewardFlight.h"

namespace {

constexpr ui::TextStyle kAmountStyle{.size = 16, .color = GameConst::COLOR_TITLE};

}  // namespace

SeasonIapPopup::SeasonIapPopup(KxScene* scene) : OfferPopup(scene, REWARD_FLY_SEASON_OFFER) {
    ui::AddPicture(this, "popup/popup_season.png", contentSize().center());
    engine::Sprite* frame = ui::AddPicture(this, "popup/p_season_icon.png", {147, 202});
    m_pSeasonImage = ui::AddPicture(frame, "shop/season_spring.png", {50, 120});
    ui::AddPicture(this, "popup/p_season1.png", {142, 116});
    m_pCoinLabel = ui::AddNumber(this, "", {152, 146}, kAmountStyle);
    m_pUseItemLabel = AddCountRow(114);
    m_pReadyItemLabel = AddCountRow(88);
    AddControls(GetTitleLanguageFontSize(), 289, 46);
}

float SeasonIapPopup::GetTitleLanguageFontSize() {
    return ui::FontSize(20, {{18, {LANGUAGE_ENGLISH}},
                             {16, {LANGUAGE_FRENCH, LANGUAGE_TURKISH, LANGUAGE_VIETNAMESE}},
                             {15, {LANGUAGE_RUSSIAN}},
                             {14, {LANGUAGE_GERMAN, LANGUAGE_PORTUGUESE, LANGUAGE_MALAY}},
                             {12, {LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_INDONESIAN}}});
}

// Makes three labels at one height, 77 apart, which later all carry the same count.
SeasonIapPopup::CountRow SeasonIapPopup::AddCountRow(float y) {
    const auto addCount = [&](float x) { return ui::AddNumber(this, "", {x, y}, kAmountStyle); };
    return {addCount(75), addCount(152), addCount(229)};
}

void SeasonIapPopup::SetCount(const CountRow& row, int count) {
    // A count of 3 writes X 3 under all three, while zero writes an empty text, which also clears
    // what an earlier product left.
    for (engine::Label* label : row) label->setText(count > 0 ? engine::format("X %d", count) : "");
}

void SeasonIapPopup::StartShow(int product) {
    // Must come first, as it sets m_pIap; after a refusal that may be null or belong to another
    // showing.
    if (!BeginOffer(product)) return;
    m_pCoinLabel->setText(std::to_string(m_pIap->m_iCoin));
    // The spring picture from the constructor only holds the place until the row names its own.
    m_pSeasonImage->setImage(ShopItem::sGetPictureFile(m_pIap->m_szCornerImage.c_str()));
    SetCount(m_pUseItemLabel, m_pIap->m_iUseItem);
    SetCount(m_pReadyItemLabel, m_pIap->m_iReadyItem);
    SlideIn();
}
