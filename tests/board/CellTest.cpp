// The cell protocol and the geometry around a cell.
#include <gmock/gmock.h>

#include "Classes/core/Boosters.h"
#include "Classes/screen/views/PieceSpr.h"
#include "tests/support/PictureGame.h"

using testing::ElementsAre;

namespace {

// The top row is written first, while y counts up from 0 at the bottom: {0, 0} and {1, 0} are red,
// and so is {2, 1}. Swapping {2, 1} with {2, 0} would make a line of three.
constexpr const char* kPlayable = R"(
        . . r
        r r .)";

// Keeps the order of the list, so ElementsAre checks the order in which cells were collected as
// well as which ones.
std::vector<PT> Places(const BoardList& cells) {
    std::vector<PT> places;
    for (const Board* cell : cells) places.push_back(cell->m_pt);
    return places;
}

}  // namespace

TEST(Cell, TheStageCountsACellOnceHoweverItIsHeld) {
    PictureGame game({.cells = kPlayable});
    Board& cell = game.At({0, 0});
    cell.SetBoardState(BOARD_BUSY);
    cell.UnstableCount(+1);
    cell.UnstableCount(+1);
    EXPECT_EQ(game.Stage().m_iUnstableCount, 1);
    // Three releases answer the two holds taken through UnstableCount, and the cell's own count
    // must still end at 0, not at -1.
    for (int release = 0; release < 3; ++release) cell.UnstableCount(-1);
    cell.SetBoardState(BOARD_STABLE);
    EXPECT_EQ(game.Stage().m_iUnstableCount, 0);
    EXPECT_EQ(cell.m_iUnstableCount, 0);
}

TEST(Cell, ADelayedHitHoldsTheCellAndACallbackOwnsTheDropCheck) {
    PictureGame game({.cells = kPlayable});
    Board& cell = game.At({0, 1});
    bool resolved = false;
    EXPECT_EQ(cell.Hit({.delay = 0.3f}, [&] { resolved = true; }), 0);
    // Before the 0.3 second delay is over the piece is still there, but the cell already counts as
    // unstable, so nothing may treat it as at rest.
    game.Driver().seconds(0.25f);
    EXPECT_TRUE(cell.IsPieceExist());
    EXPECT_FALSE(cell.IsStable());
    // 0.25 and 0.4 make 0.65 seconds, well past the delay, so the hit has landed and the callback
    // has run.
    game.Driver().seconds(0.4f);
    EXPECT_TRUE(resolved && cell.IsStable() && cell.IsNowPieceEmpty());
    // A caller that passes a callback has to ask for the drop check itself. This one only sets a
    // flag, so none is pending although the cell is empty.
    EXPECT_FALSE(cell.GetNeedDropCheck());
}

TEST(Cell, DelayedStepsOutliveThePieceTheyStartedWith) {
    PictureGame game({.cells = kPlayable, .goals = {{GOAL_COLOR, 9, COLOR_RED}}});
    // Each of the two cells loses or changes its piece while an earlier step is still pending. The
    // late step must not touch what is there by then: {0, 0} stays empty and the new bomb in {1,
    // 0} survives the removal that was due after 0.2 seconds.
    game.At({0, 0}).Hit();
    game.At({0, 0}).ChangeGamePiece(nullptr, true);
    game.At({1, 0}).RemovePiece({.delay = 0.2f});
    game.At({1, 0}).ResetPiece(GameStage::s_pPieceDef[PIECE_BOMB], COLOR_RED, {.zeroCounter = true});
    game.Driver().seconds(0.5f);
    EXPECT_EQ(game.Cells(), Picture(R"(
        . .  r
        _ rB .)"));
    EXPECT_EQ(game.Score(), 10);
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().m_iUnstableCount, 0);
}

TEST(Cell, AFallNeverRunsBackwardWhenTheDropClockIsReset) {
    PictureGame game({.cells = R"(
        y . .
        . . r
        r r .)"});
    // The reference follows the piece, not the cell: once the red line below is cleared this piece
    // leaves {0, 1}, and the cell may hold another.
    const engine::Node& view = *game.At({0, 1}).GetPiece()->m_pPieceSpr;
    game.SwapUntilDrop({2, 1}, {2, 0});
    // Runs until the view is below its starting centre, so that the clock is reset in the middle
    // of a fall.
    game.RunUntil([&] { return view.position().y < game.At({0, 1}).GetCenter().y; });
    game.Manager().m_fDropClock = 0.f;
    game.Driver().frames(1);
    // A position worked out from the clock alone would jump back up when the clock returns to 0.
    // The centre of the starting cell is the highest the view may be.
    EXPECT_LE(view.position().y, game.At({0, 1}).GetCenter().y);
}

TEST(Cell, AHiddenObjectCoversItsTurnedShapeInsideTheGrid) {
    PictureGame game({.cells = kPlayable});
    game.At({4, 4}).SetHidden(HiddenInfo{HIDDEN_2X3, 1});
    game.At({0, 0}).SetHidden(HiddenInfo{HIDDEN_2X2, 0});
    game.At({7, 7}).SetHidden(HiddenInfo{HIDDEN_1X2, 3});
    // The list leaves out the cell that holds the object. A 2 by 3 shape turned once is three wide
    // and two high, reaching left and down from {4, 4}: six cells, five of them listed.
    EXPECT_THAT(Places(game.At({4, 4}).m_listHidden), ElementsAre(PT{4, 3}, PT{3, 4}, PT{3, 3}, PT{2, 4}, PT{2, 3}));
    // Unturned, the shape reaches right and down. Two of its other three cells would lie below row
    // 0 and are dropped, which leaves {1, 0}.
    EXPECT_THAT(Places(game.At({0, 0}).m_listHidden), ElementsAre(PT{1, 0}));
    EXPECT_THAT(Places(game.At({7, 7}).m_listHidden), ElementsAre(PT{8, 7}));
}

TEST(Cell, BoostersTakeOnlyCellsWhereTheyDoSomething) {
    PictureGame game({.cells = R"(
        y R lamp1 lamp2 y:lockbox1:shade1 yF:shade1 y:cage1
        . . r
        r r .)"});
    // One character for each column of the top row, x where the booster may be used.
    std::string hammer;
    std::string lightning;
    for (int x = 0; x < 7; ++x) {
        hammer += game.At({x, 2}).IsUseItem(USE_ITEM_HAMMER) ? 'x' : '-';
        lightning += game.At({x, 2}).IsUseItem(USE_ITEM_LIGHTNING) ? 'x' : '-';
    }
    // The hammer refuses only lamp2 and the lockbox in columns 3 and 4. Lightning takes nothing
    // but the plain yellow piece in column 0.
    EXPECT_EQ(hammer, "xxx--xx");
    EXPECT_EQ(lightning, "x------");
}

// The bend is drawn coming in from the left and going out below. The turn brings its left side to
// the way in, and the mirroring corrects the way out where needed. So left to up and up to left
// join the same sides but are placed differently: the first is only mirrored, the second only
// turned.
TEST(Cell, ARoadTileIsTurnedAndMirroredToJoinItsSides) {
    const struct {
        eSIDE in;
        eSIDE out;
        const char* picture;
        float degrees;
        bool mirrored;
    } tiles[] = {
        {SIDE_UP, SIDE_DOWN, "panel/road_1_1.png", -270, false},
        {SIDE_LEFT, SIDE_DOWN, "panel/road_2_1.png", 0, false},
        {SIDE_LEFT, SIDE_UP, "panel/road_2_1.png", 0, true},
        {SIDE_UP, SIDE_LEFT, "panel/road_2_1.png", -270, false},
        {SIDE_RIGHT, SIDE_DOWN, "panel/road_2_1.png", -180, true},
    };
    PictureGame game({.cells = kPlayable});
    int x = 0;
    for (const auto& tile : tiles) {
        SCOPED_TRACE(x);
        // Each tile gets a column of its own, so no cell carries over a sprite from the row
        // before.
        Board& cell = game.At({x++, 4});
        cell.SetRoadInfo(PANEL_INFO{.type = ROAD_MIDDLE, .in_d = tile.in, .out_d = tile.out});
        EXPECT_EQ(cell.m_pRoadSpr->imageName(), tile.picture);
        EXPECT_EQ(cell.m_pRoadSpr->rotation(), tile.degrees);
        EXPECT_EQ(cell.m_pRoadSpr->isFlippedY(), tile.mirrored);
    }
}

TEST(Cell, NeighboursAndAreasStayOnTheGridInRowOrder) {
    PictureGame game({.cells = kPlayable});
    EXPECT_EQ(game.At({4, 4}).GetDirBoard(DIR_NONE), nullptr);
    // A number that names no direction gives no neighbour, as DIR_NONE does.
    EXPECT_EQ(game.At({4, 4}).GetDirBoard(static_cast<eGM_DIR>(9)), nullptr);
    EXPECT_EQ(game.At({4, 8}).GetDirBoard(DIR_UP_RIGHT), nullptr);
    EXPECT_EQ(game.At({4, 4}).GetDirBoard(DIR_DOWN_LEFT), &game.At({3, 3}));

    BoardList cells = {&game.At({0, 0}), &game.At({1, 0})};
    // The 3 limits the length of the whole list, not the distance. Two cells are in it already, so
    // only {5, 4} is added and the walk stops before {6, 4}.
    game.At({4, 4}).GetBoardsInDirection(cells, DIR_RIGHT, 3);
    EXPECT_THAT(Places(cells), ElementsAre(PT{0, 0}, PT{1, 0}, PT{5, 4}));

    cells.clear();
    // The corner has three neighbours on the grid. The cell asked is not in its own area.
    game.At({0, 0}).GetBoardsFromDistance(cells, 1);
    EXPECT_THAT(Places(cells), ElementsAre(PT{1, 0}, PT{0, 1}, PT{1, 1}));

    cells.clear();
    // With true only the rim is taken, the cells whose steps across and up add up to exactly 2:
    // eight of them.
    game.At({4, 4}).GetRhombusBoardsFromDistance(cells, 2, true);
    EXPECT_THAT(Places(cells),
                ElementsAre(PT{4, 2}, PT{3, 3}, PT{5, 3}, PT{2, 4}, PT{6, 4}, PT{3, 5}, PT{5, 5}, PT{4, 6}));
    cells.clear();
    // With false the four cells at distance 1 join the eight on the rim. The centre is still left
    // out.
    game.At({4, 4}).GetRhombusBoardsFromDistance(cells, 2, false);
    EXPECT_EQ(cells.size(), 12u);
}

TEST(Cell, ShadeGoldAndWoodMarksFollowTheirCells) {
    PictureGame game({.cells = R"(
        y:shade1 y:frost1 # y:lockbox1 waffle3
        .        .        r
        r        r        .)",
                      .goals = {{GOAL_SHADE, 9}, {GOAL_GOLD, 9}}});
    Board& shaded = game.At({0, 2});
    // A rise from 1 to 2 claims nothing. Going down to 1 claims one, and -2 is taken as 0 and
    // claims the second, so a step below zero does not count extra.
    shaded.SetShade(2, true);
    EXPECT_EQ(game.Claimed(0), 0);
    shaded.SetShade(1, true);
    shaded.SetShade(-2, true);
    EXPECT_EQ(shaded.GetShade(), 0);
    EXPECT_EQ(shaded.m_pShadeSpr, nullptr);
    EXPECT_EQ(game.Claimed(0), 2);

    // A trail of gold goes on over holes, stops at a frost, and lays gold on plain floor.
    EXPECT_FALSE(game.At({1, 2}).GoldItemContinue(0.f));
    EXPECT_TRUE(game.At({2, 2}).GoldItemContinue(0.f));
    EXPECT_FALSE(game.At({1, 2}).GetGoldItem() || game.At({2, 2}).GetGoldItem());
    EXPECT_TRUE(game.At({0, 2}).GoldItemContinue(0.f));
    EXPECT_TRUE(game.At({0, 2}).GetGoldItem());
    EXPECT_EQ(game.Claimed(1), 1);

    // This call is more than a getter. On the waffle it answers 3 and then 2, so each call uses up
    // one layer for the next caller, while a lockbox gives the same blocked answer every time.
    EXPECT_EQ(game.At({3, 2}).GetWoodDestoytPanelStrength(), Board::kWoodBlocked);
    EXPECT_EQ(game.At({3, 2}).GetWoodDestoytPanelStrength(), Board::kWoodBlocked);
    EXPECT_EQ(game.At({4, 2}).GetWoodDestoytPanelStrength(), 3);
    EXPECT_EQ(game.At({4, 2}).GetWoodDestoytPanelStrength(), 2);
}

TEST(Cell, APortalExitDrawsFromItsEntryAndTheEntryNeverFallsIntoIt) {
    PictureGame game({.cells = R"(
        y     . _:out1 r
        r:in1 . _      .
        .     r r      .)"});
    Board& entry = game.At({0, 1});
    Board& exit = game.At({2, 2});
    ASSERT_EQ(exit.GetPortalOtherBoard(), &entry);
    // The portal goes before gravity: whatever the exit's own direction, even the unknown 7, the
    // cell above it is the entry.
    for (const int gravity : {int{GRAVITY_FROM_ABOVE}, int{GRAVITY_FROM_LEFT}, 7}) {
        exit.m_iGravity = gravity;
        EXPECT_EQ(exit.GetTopBoard(), &entry) << gravity;
    }
    Board* below = entry.m_pBottomDropBoard;
    // The entry refuses the exit as the cell below it and keeps the link it had. Otherwise the
    // pair could feed each other in a circle.
    entry.SetBottomDropBoard(&exit);
    EXPECT_EQ(entry.m_pBottomDropBoard, below);

    Board& odd = game.At({4, 4});
    odd.m_iGravity = 7;
    EXPECT_EQ(odd.GetTopDropBoardIgnorePortal(), nullptr);
    // With an unknown gravity the plain question falls back to the cell straight above, while the
    // two drop questions answer nothing, so no piece is drawn along a made-up direction.
    EXPECT_EQ(odd.GetTopBoard(), &game.At({4, 5}));
    EXPECT_EQ(odd.GetTopLeftDropBoard(), nullptr);
}
