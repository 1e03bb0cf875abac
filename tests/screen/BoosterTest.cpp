/*
 * Uses the boosters as a player does, by tapping a tab and then a cell, and checks the board, the
 * stock, the moves and the chooser. Stock and progress live in the shared DataMgr, so tests change
 * them after building their game, and SetProgress rebuilds the tab to show them. Two tests call
 * the stage or scene directly, to reach the shock wave and the moments at which a use must be
 * skipped.
 */
#include "Classes/core/DataMgr.h"
#include "Classes/screen/popups/UseItem.h"
#include "Classes/ui/TabLayer.h"
#include "tests/screen/ScreenSupport.h"

namespace {

using testing::Contains;
using testing::Not;

// Returns a reference, so that a test can also set the stock.
std::array<int, USE_ITEM_COUNT>& Stock() {
    return DataMgr::s_pDataMgr->m_iItem;
}

// Both levels must be set before the tab is created again, as a tab already on screen was built
// from the old ones.
void SetProgress(PictureGame& game, int unlockedLevel, int playLevel = PictureGame::kLevel) {
    DataMgr::s_pDataMgr->m_iUnlockLevel = unlockedLevel;
    DataMgr::s_pDataMgr->m_iPlayLevel = playLevel;
    SceneOf(game).CreateItemTab(false);
}

void TapTab(PictureGame& game, int booster) {
    game.Driver().tap(SceneOf(game).m_pItemTabBtn[booster]->worldPosition());
}

// The chooser may not have been made yet or may just be hidden; both count as not choosing.
bool IsChoosing(PictureGame& game) {
    return SceneOf(game).m_pUseItem && SceneOf(game).m_pUseItem->isVisible();
}

TEST(Boosters, EachClearsItsCellsCostsOneAndIsNoMove) {
    // The after pictures show the board before new pieces fall, with _ for a cleared cell. The
    // tapped cell {1, 2} holds the b in the second row from the top: x counts from the left and y
    // from the bottom, both from 0. Lightning strikes the pieces of the tapped colour.
    const struct {
        int booster;
        const char* before;
        const char* after;
    } cases[] = {
        {USE_ITEM_HAMMER,
         R"(. . .
            . b .
            r . .
            . r r)",
         R"(. . .
            . _ .
            r . .
            . r r)"},
        {USE_ITEM_CROSS_BOMB,  // a spiral ends its arm
         R"(. . . . .
            . b . S .
            . . . r .
            . . r . r)",
         R"(. _ . . .
            _ _ _ _ .
            . _ . r .
            . _ r . r)"},
        {USE_ITEM_LIGHTNING,  // a frozen piece is not struck
         R"(b:frost1 . b
            .        b .
            r        . b
            .        r r)",
         R"(b:frost1 . _
            .        _ .
            r        . _
            .        r r)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.booster);
        PictureGame game({.cells = c.before, .moves = 20});
        SetProgress(game, 30);
        TapTab(game, c.booster);
        game.Driver().tap(CenterOf(game, {1, 2}));
        // Stops as the drop begins; a moment later, falling pieces would fill the cleared cells
        // and the pictures would no longer match.
        game.RunUntilState(TURN_DROP);

        EXPECT_EQ(game.Cells(), Picture(c.after));
        // The game starts with four of each of these boosters, so three are left after one use.
        EXPECT_EQ(Stock()[c.booster], 3);
        EXPECT_EQ(game.Manager().GetRemainMove(), 20);
        EXPECT_FALSE(IsChoosing(game));
        EXPECT_EQ(SceneOf(game).m_pItemTab->m_pSelectTab, nullptr);
    }
}

TEST(Boosters, TheShockWaveLengthensTheWaitAndLeavesThePiecesInPlace) {
    PictureGame game({.cells = kQuietBoard});
    // Cleared first, so that the value read afterwards comes from the shock wave alone: 6 * 0.03 +
    // 0.21 = 0.39 seconds.
    game.Stage().m_fWaitTime = 0;
    game.Stage().StartCrossBombAction(&game.At({0, 0}));
    EXPECT_FLOAT_EQ(game.Stage().m_fWaitTime, 6 * 0.03f + 0.21f);

    // Half a second is longer than that wait, so the piece must be back at its cell's centre and
    // at its normal size.
    game.Driver().seconds(0.5f);
    EXPECT_NEAR(ViewAt(game, {4, 2}).position().distance(game.At({4, 2}).GetCenter()), 0, 0.01f);
    EXPECT_NEAR(ViewAt(game, {4, 2}).scaleX(), 1, 0.001f);
}

TEST(Boosters, ASkippedUseIsNotCharged) {
    PictureGame game({.cells = kQuietBoard});
    // Takes the stage away from the manager but keeps the pointer, which is needed to name a cell
    // and to put the stage back for the second half.
    GameStage* stage = std::exchange(game.Manager().m_pCurStage, nullptr);  // as between two stages
    SceneOf(game).ExecuteUseItem(USE_ITEM_HAMMER, stage->GetBoard(0));
    game.Manager().m_pCurStage = stage;

    game.StartSwap({3, 0}, {2, 0});  // a second finger's move while the chooser is open
    SceneOf(game).ExecuteUseItem(USE_ITEM_HAMMER, stage->GetBoard(0));
    // Checked once for both skipped uses: a charge in either of them would leave fewer than four.
    EXPECT_EQ(Stock()[USE_ITEM_HAMMER], 4);
}

TEST(Boosters, AnEmptyTabOffersMoreInsteadOfTheChooser) {
    PictureGame game({.cells = kQuietBoard});
    Stock()[USE_ITEM_HAMMER] = 0;
    SetProgress(game, 30);
    TapTab(game, USE_ITEM_HAMMER);
    EXPECT_THAT(game.Driver().popups(), Contains("ItemBuyPopup"));
    EXPECT_FALSE(IsChoosing(game));
}

TEST(Boosters, AnUnlimitedOneWithoutStockIsCancelledAndUsedForFree) {
    PictureGame game({.cells = kQuietBoard});
    Stock()[USE_ITEM_HAMMER] = 0;
    // At level 12 the hammer is unlimited, so its tab opens the chooser even with a stock of 0.
    SetProgress(game, 12, 12);

    TapTab(game, USE_ITEM_HAMMER);
    ASSERT_TRUE(IsChoosing(game));
    // The second tap on the same tab cancels the choice, and must not offer the purchase in spite
    // of the empty stock.
    TapTab(game, USE_ITEM_HAMMER);
    EXPECT_FALSE(IsChoosing(game));
    EXPECT_THAT(game.Driver().popups(), Not(Contains("ItemBuyPopup")));

    TapTab(game, USE_ITEM_HAMMER);
    game.Driver().tap(CenterOf(game, {0, 2}));
    // Read right after the tap, without letting time pass: the stage already waits for the
    // hammer's result. The stock stays at 0 instead of falling to -1.
    EXPECT_EQ(game.Manager().m_iStateId, TURN_WAIT_STABLE);
    EXPECT_EQ(Stock()[USE_ITEM_HAMMER], 0);
}

TEST(Boosters, NoCountBadgeCoversALockOrAnUnlimitedMark) {
    PictureGame game({.cells = kQuietBoard});
    SetProgress(game, 15, 15);
    SceneOf(game).UpdateUseItem(true);

    const auto& tabs = SceneOf(game).m_pItemTabBtn;
    // The hammer is the counterpart that does show its count. Without it, a renamed badge picture
    // would let the two checks below pass for nothing.
    EXPECT_THAT(PicturesIn(*tabs[USE_ITEM_HAMMER]), Contains("item/bg_no.png"));
    EXPECT_THAT(PicturesIn(*tabs[USE_ITEM_CROSS_BOMB]), Not(Contains("item/bg_no.png")));
    EXPECT_THAT(PicturesIn(*tabs[USE_ITEM_LIGHTNING]), Not(Contains("item/bg_no.png")));
}

}  // namespace
