/*
 * Plays through the game's special offers: when each one is up, what buying it grants, and how its
 * popup behaves among others. The tests set a date, act by taps or direct calls, then read the
 * shared DataMgr and IapManager. Several start the game a second time, since a grant held only in
 * memory would otherwise pass. A local folder handed to options has to outlive the game, so those
 * tests reset the game first.
 */
#include "Classes/match/MatchTypes.h"
#include "Classes/meta/shop/IapManager.h"
#include "Classes/meta/shop/IapPopup.h"
#include "Classes/meta/shop/SeasonIapPopup.h"
#include "Classes/meta/shop/ShopItem.h"
#include "Classes/meta/shop/ShopPopup.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/popups/ContinuePopup.h"
#include "tests/meta/MapFixture.h"

using testing::IsEmpty;

namespace {

// Date() gives noon, so taking off half a day yields the midnight at which an offer's window opens
// or closes.
constexpr int kHalfDay = calendar::kSecondsPerDay / 2;

class OfferTest : public MapFixture {
protected:
    static IapManager& Offers() { return *IapManager::s_pIapManager; }
    static int CoinsOf(int product) { return Data().GetIapData(product)->m_iCoin; }

    // Adds the node's own match to those of its whole subtree. A node that is no label counts 0,
    // but its children are still searched.
    static int CountTexts(const engine::Node* node, const std::string& text) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        int count = label && label->text() == text;
        for (const auto& child : node->children()) count += CountTexts(child.get(), text);
        return count;
    }
};

TEST_F(OfferTest, TheSeasonBundleSpellsOutItsGoodsAndGrantsThemAtTheTap) {
    StartOn(Date(2026, 7, 1));
    const stIap& bundle = *Offers().GetSeasonIap();
    const int coins = Data().GetCoin() + bundle.m_iCoin;
    const int hammers = Data().m_iItem[0] + bundle.m_iUseItem;
    const int rainbows = Data().m_iReadyItem[2] + bundle.m_iReadyItem;
    Tap("home_season");
    const engine::Node& popup = *Map().m_pSeasonIapPopup;
    EXPECT_TRUE(HasText(&popup, std::to_string(bundle.m_iCoin)));
    EXPECT_EQ(CountTexts(&popup, engine::format("X %d", bundle.m_iUseItem)), 3);
    EXPECT_EQ(CountTexts(&popup, engine::format("X %d", bundle.m_iReadyItem)), 3);

    ASSERT_TRUE(game->tapButton("Buy"));
    game->frames(2);
    EXPECT_EQ(Data().GetCoin(), coins);
    // Ending the game right after the grant means that the totals found by the next launch must
    // come from stored data.
    game.reset();
    Launch();
    EXPECT_EQ(Data().GetCoin(), coins);
    EXPECT_EQ(Data().m_iItem[0], hammers);
    EXPECT_EQ(Data().m_iReadyItem[2], rainbows);
    EXPECT_EQ(Offers().GetSeasonIap(), nullptr);
}

TEST_F(OfferTest, TakingTheGiveUpOfferLeavesTheContinuePopupOpenWithTheCoins) {
    Start();
    game->level(1);
    ASSERT_TRUE(game->settle());
    auto& scene = dynamic_cast<GameScene&>(*KxScene::s_pNowScene);
    scene.ShowContinuePopup(FAIL_OUT_OF_MOVES);
    Wait();
    const int shown = scene.m_iShowCoin;
    scene.ShowIapPopup(PRODUCT_GIVE_UP);
    Wait();
    scene.m_pIapPopup->ClickBuy(nullptr);
    game->seconds(3);
    EXPECT_FALSE(scene.m_pIapPopup->isVisible());
    EXPECT_TRUE(scene.m_pContinuePopup->isVisible());
    EXPECT_EQ(scene.m_iShowCoin, shown + CoinsOf(PRODUCT_GIVE_UP));
    // A failure is counted when the continue popup is given up, and here it is still open.
    EXPECT_EQ(Data().GetLevelFailCount(1), 0);
}

TEST_F(OfferTest, TheWeekendBundleIsTakenOnceAWeekend) {
    StartOn(kSaturday);
    EXPECT_EQ(Offers().m_stWeekend.m_tStart, kSaturday - kHalfDay);
    // Monday the 12th at 0:00 ends the window.
    EXPECT_EQ(Offers().m_stWeekend.m_tEnd, Date(2026, 1, 12) - kHalfDay);
    EXPECT_FALSE(Offers().IsShowWeekendIap()) << "the arrival has shown it";
    Tap("home_weekend");
    Tap("Buy");
    EXPECT_FALSE(HasButton("map/home_weekend.png"));

    // The 11th is the Sunday of the weekend already bought and the 12th a Monday, so neither
    // offers the bundle. By the 18th, the next Sunday, the earlier purchase no longer counts.
    for (const auto& [day, offered] : {std::pair{11, false}, {12, false}, {18, true}}) {
        StartOn(Date(2026, 1, day));
        EXPECT_EQ(Offers().CanBuyWeekend(), offered) << "January " << day;
    }
}

TEST_F(OfferTest, TheWinterBundleRunsOverTheNewYearAndIncludesItsLastDay) {
    // A start on either side of the new year must find the same window, 15 December 0:00 to 6
    // January 0:00. The fresh folder keeps the second start from reading what the first one
    // stored.
    for (const int64_t now : {Date(2025, 12, 15), Date(2026, 1, 5)}) {
        TempDir fresh;
        options.data = fresh.path();
        StartOn(now);
        EXPECT_EQ(Offers().m_stSeason.m_iType, PRODUCT_SEASON_LAST);
        EXPECT_EQ(Offers().m_stSeason.m_tStart, Date(2025, 12, 15) - kHalfDay);
        EXPECT_EQ(Offers().m_stSeason.m_tEnd, Date(2026, 1, 6) - kHalfDay);
        game.reset();
    }
    options.data = folder.path();
    StartOn(Date(2026, 1, 6));
    EXPECT_EQ(Offers().GetSeasonIap(), nullptr);
}

TEST_F(OfferTest, ALevelOfferPausesTenMinutesEvenOverARestart) {
    Start();
    const int64_t shown = DataMgr::GetCurTime();
    // Answering true also starts the pause, which is stored: 599 seconds later the offer is still
    // held back, at 600 it may show again.
    EXPECT_TRUE(Offers().IsShowHardBunleIap());
    Start();
    game->setClock(shown + 599);
    EXPECT_FALSE(Offers().IsShowHardBunleIap());
    EXPECT_TRUE(Offers().IsShowDoNotGiveupPopup());
    game->setClock(shown + 600);
    EXPECT_TRUE(Offers().IsShowHardBunleIap());
}

TEST_F(OfferTest, AStoredSectionCannotSelectAnotherProductOrGiveBackATakenOffer) {
    Start();
    Offers().BuyIap(PRODUCT_STARTER);
    // The stored false must not undo the purchase above. The week's end has 20 digits and
    // overflows 64 bits; the season's fits and lies far ahead, so going by the dates alone would
    // put that offer up.
    Offers().LoadDataByJson(json98::Json::parse(R"({"start": false,
        "week":   {"type": 18, "start": "0", "end": "99999999999999999999"},
        "season": {"type": 6,  "start": "0", "end": "99999999999"}})"),
                            false, true);
    EXPECT_TRUE(Offers().IsBuyStarter());
    EXPECT_EQ(Offers().GetWeekendIap(), nullptr);
    EXPECT_EQ(Offers().GetSeasonIap(), nullptr);
}

TEST_F(OfferTest, TakingAnOfferGrantsItsGoodsForGood) {
    Start();
    const int coins = Data().GetCoin() + CoinsOf(PRODUCT_STARTER);
    const int hammers = Data().m_iItem[0] + Data().GetIapData(PRODUCT_STARTER)->m_iUseItem;
    Tap("home_starter");
    Tap("Buy");
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_EQ(Map().m_iShowCoin, coins);
    EXPECT_EQ(Map().m_iCoinBtnShowCount, 1);

    Start();
    EXPECT_EQ(Data().GetCoin(), coins);
    EXPECT_EQ(Data().m_iItem[0], hammers);
    EXPECT_FALSE(HasButton("map/home_starter.png"));
}

TEST_F(OfferTest, AnOfferTakenInTheShopOverItsOwnPopupIsNotGrantedAgain) {
    StartOn(Date(2026, 7, 1));
    for (const auto& [button, product] :
         {std::pair<const char*, int>{"home_starter", PRODUCT_STARTER}, {"home_season", Offers().m_stSeason.m_iType}}) {
        const int coins = Data().GetCoin();
        Tap(button);
        Tap("bg_coin");
        // The offer's own popup is still open beneath the shop. Back uncovers it, and its Buy must
        // then close it without a second grant, so the coins rise by the product's amount once.
        ShopPopup::s_pShopPopup->GetShopItem(product)->ClickBuy(nullptr);
        Wait();
        Back();
        Tap("Buy");
        EXPECT_EQ(Data().GetCoin(), coins + CoinsOf(product)) << button;
        EXPECT_THAT(game->popups(), IsEmpty());
    }
}

TEST_F(OfferTest, DecliningALevelOfferGivesUpOnlyUnderAnOpenContinuePopup) {
    Start();
    game->level(1);
    ASSERT_TRUE(game->settle());
    auto& scene = dynamic_cast<GameScene&>(*KxScene::s_pNowScene);
    const auto decline = [&] {
        scene.ShowIapPopup(PRODUCT_HARD_LEVEL);
        Wait();
        Back();
        Wait();
    };
    scene.ShowContinuePopup(FAIL_OUT_OF_MOVES);
    Wait();
    decline();
    EXPECT_EQ(Data().GetLevelFailCount(1), 1);

    // The first refusal closed the continue popup and counted one failure. With no such popup left
    // to give up, the second must leave the count at 1.
    ASSERT_FALSE(scene.m_pContinuePopup->isVisible());
    decline();
    EXPECT_EQ(Data().GetLevelFailCount(1), 1);
}

TEST_F(OfferTest, TheBackKeyClosesTheOfferThatIsSeenOnTop) {
    Start();
    // Opening the offer once beforehand makes its popup older than the boosters popup, so creation
    // order alone would put it underneath.
    Tap("home_starter");
    Back();
    Map().ShowFreeBoostersPopup({});
    Map().ShowIapPopup(PRODUCT_HARD_LEVEL);
    Wait();
    EXPECT_EQ(game->popups(), (Names{"FreeBoostersPopup", "IapPopup"}));
    Back();
    EXPECT_EQ(game->popups(), Names{"FreeBoostersPopup"});
}

TEST_F(OfferTest, WithoutProductRowsThereIsNoButtonEntryOrPopup) {
    TempDir overlay;
    overlay.write("data/iap.data", "");
    options.overlay = overlay.path();
    // On a Saturday the calendar would allow the weekend button, so its absence comes from the
    // empty table.
    StartOn(kSaturday);
    EXPECT_FALSE(HasButton("map/home_starter.png"));
    EXPECT_FALSE(HasButton("map/home_weekend.png"));
    EXPECT_FALSE(Offers().IsShowDoNotGiveupPopup());
    Map().ShowIapPopup(PRODUCT_STARTER);
    Map().ShowSeasonIapPopup(PRODUCT_SEASON_FIRST);
    Tap("bg_coin");
    Tap("more_btn");
    EXPECT_THAT(game->popups(), IsEmpty());
    EXPECT_FALSE(HasButton("shop/buy_btn_off.png"));
    // The overlay folder is deleted at the end of this body, while the fixture's game would live
    // on.
    game.reset();
}

}  // namespace
