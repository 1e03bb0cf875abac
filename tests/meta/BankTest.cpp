/*
 * Follows the bank from the level that fills it to the payout on the map. Coins may pile up beyond
 * the 10000 it holds, but breaking it pays only 10000.
 */
#include "Classes/meta/shop/BankPopup.h"
#include "Classes/meta/shop/SaveBankPopup.h"
#include "Classes/screen/GameScene.h"
#include "tests/meta/MapFixture.h"

using testing::IsEmpty;

namespace {

class BankTest : public MapFixture {
protected:
    void OpenBankWith(int coins) {
        StartAtLevel(kBankUnlockLevel);
        Data().AddBankCoin(coins);
        Tap("home_bank");
    }
};

TEST_F(BankTest, TheClearThatFillsItBooksItsPopupForTheMap) {
    // Each clear adds 150. Only 9900 crosses the mark, reaching 10050; 0 stays below it, and 10000
    // was already full, so neither books a popup.
    for (const auto& [before, popup] :
         {std::pair{0, ARRIVAL_POPUP_NONE}, {10000, ARRIVAL_POPUP_NONE}, {9900, ARRIVAL_POPUP_BANK}}) {
        Start();
        Data().m_iBankCoin = before;
        game->level(1);
        ASSERT_TRUE(game->settle());
        auto& scene = dynamic_cast<GameScene&>(*KxScene::s_pNowScene);
        scene.ShowSaveBankPopup(150);
        EXPECT_EQ(Data().GetBankCoin(), before + 150);
        EXPECT_EQ(Data().m_iPopup, popup) << before;
        game->seconds(4);
        EXPECT_FALSE(scene.m_pSaveBankPopup->isVisible()) << before;
    }
}

TEST_F(BankTest, BelowItsMarkTheButtonOnlyCloses) {
    OpenBankWith(BankPopup::kBreakCoins - 1);
    Tap("OK");
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_EQ(Data().GetBankCoin(), BankPopup::kBreakCoins - 1);
}

TEST_F(BankTest, BreakingPaysTheCapacityOnceHoweverOftenTheButtonIsTapped) {
    OpenBankWith(10150);
    const int coins = Data().GetCoin() + 10000;
    // Taps land every two frames while the popup is still closing, so a second payout would show.
    // The limit of 60 ends the loop if it never closes.
    for (int tap = 0; tap < 60 && !game->popups().empty(); ++tap) {
        game->tap(Map().m_pBankPopup->toWorld({145, 40}));
        game->frames(2);
    }
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_TRUE(HasText(Map().m_pBankPopup, "0"));

    // Restarting on the same data folder shows that the payout and the emptied bank were saved.
    Start();
    EXPECT_EQ(Data().GetCoin(), coins);
    EXPECT_EQ(Data().GetBankCoin(), 0);
}

TEST_F(BankTest, OtherCoinsLeaveItsLabelAlone) {
    OpenBankWith(6001);
    Map().StartCoinActionScene(500, 0);
    Wait();
    EXPECT_TRUE(HasText(Map().m_pBankPopup, "6001"));
}

}  // namespace
