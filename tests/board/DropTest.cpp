// Where pieces fall to. These boards start with gaps, which the level's first drop closes.
#include <gtest/gtest.h>

#include "Classes/screen/views/PieceSpr.h"
#include "tests/support/PictureGame.h"

// Building the game already runs the first drop, so each case only compares the board at rest. In
// the first one r and y both cross the hole and keep their order: y lands in row 0 and r in row 1.
TEST(Drop, PiecesSettleByGravityPortalsAndSlides) {
    struct Fall {
        const char* name;
        const char* before;
        const char* after;
        const char* extra = "{}";
    };
    // clang-format off
    const Fall falls[] = {
        {"in order, across a hole", R"(
            r
            y
            #
            _
            _)", R"(
            _
            _
            #
            r
            y)"},
        {"through a curtain and past the walker", R"(
            r        y
            curtain1 I
            _        _)", R"(
            _        _
            curtain1 I
            r        y)"},
        {"sideways and upward", R"(
            r:right y:right _:right # _:up
            #       #       #       # g:up)", R"(
            _ r y # g
            # # # # _)"},
        {"not out of a cage, and a frog not at all", R"(
            r:cage1 # yF
            _       # _)", R"(
            r:cage1 # yF
            _       # _)"},
        {"through a portal", R"(
            y     # _:out1
            r:in1 # _)", R"(
            _ # y
            _ # r)"},
        {"sliding in under a block", R"(
            block y
            _     r)", R"(
            block _
            y     r)"},
        {"straight down before sliding", R"(
            block y
            _     _)", R"(
            block _
            _     y)"},
        {"never sliding where the level forbids it", R"(
            block y
            _     r)", R"(
            block y
            _     r)", R"({"sideTop": false})"},
        {"once round a ring of portals", R"(
            r:out1
            _
            _:in1)", R"(
            _
            _
            r)"},
    };
    // clang-format on
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.name);
        const PictureGame game({.cells = fall.before, .extra = fall.extra});
        EXPECT_EQ(game.Cells(), Picture(fall.after));
        for (const Board* cell : game.Stage().Cells()) {
            // Empty cells have no view to compare. For the others the view must end exactly on the
            // centre, without tolerance, so a fall has to finish by placing it there.
            if (!cell->IsPieceExist()) continue;
            EXPECT_EQ(cell->GetPiece()->m_pPieceSpr->position(), cell->GetCenter());
        }
    }
}

TEST(Drop, GravitiesThatFormARingStillSettle) {
    // The ring feeds two chains, which between them would link it up completely.
    const PictureGame game({.cells = R"(
        _:left r:left y:up
        #      g      b:right
        #      _      #)"});
    // The ring runs through {1, 2}, {1, 1}, {2, 1} and {2, 2}. Its ways out are {0, 2} and {1, 0},
    // which both start as gaps, so a piece in {0, 2} shows that the ring was opened and did not
    // just stand still.
    EXPECT_TRUE(game.At({0, 2}).IsPieceExist());
    EXPECT_EQ(game.Stage().m_iUnstableCount, 0);
}

TEST(Drop, ATimeBombKeepsItsCountThroughAPortal) {
    PictureGame game({.cells = R"(
        yT:in1 # # .:out1
        #      . r .
        #      r . r)",
                      .extra = R"({"sideTop": false, "enable": {"timebomb": {"time": 9}}})"});
    // A count unlike the level's 9 shows whether the bomb itself travels or is made anew at the
    // exit.
    game.At({0, 2}).GetPiece()->SetTimeBombTime(7);
    // The swap completes a red line in row 0. Column 3 then moves down one row, which opens the
    // exit at {3, 2} for the bomb in {0, 2}.
    game.Swap({2, 1}, {2, 0});
    ASSERT_EQ(game.At({3, 2}).GetPDType(), PIECE_TIME_BOMB);
    // The move takes one from 7, which gives 6.
    EXPECT_EQ(game.At({3, 2}).GetPiece()->GetTimeBombTime(), 6);
    // The bomb must be counted once after the trip, with one sprite listed, and the list of pieces
    // inside portals must be empty again.
    EXPECT_EQ(game.Stage().m_SpawnTimeBomb.onBoard, 1);
    EXPECT_EQ(game.Stage().m_vecTimeBombSpr.size(), 1u);
    EXPECT_TRUE(game.Manager().m_listPortalPiece.empty());
}

TEST(Drop, TheGameMayEndWhileAPieceSinksIntoAPortal) {
    PictureGame game({.cells = R"(
        yT:in1 # # .:out1
        #      . r .
        #      r . r)",
                      .extra = R"({"sideTop": false})"});
    game.StartSwap({2, 1}, {2, 0});
    // Stops as soon as the bomb belongs to the exit cell and that cell is stable, without waiting
    // for the turn to finish, so the game is closed with the trip's leftovers still about.
    game.RunUntil([&] { return game.At({3, 2}).GetPDType() == PIECE_TIME_BOMB && game.At({3, 2}).IsStable(); });
    game.Driver().quit();
    EXPECT_EQ(GameManager::s_pGM, nullptr);
}

TEST(Drop, SpawnersAndCreatorsFillTheirChains) {
    const PictureGame game({.cells = R"(
        _ creatorSpiral
        _ _
        _ _)",
                            .refill = true});
    // '_' stands for a cell without a piece, so one search covers the whole board.
    EXPECT_EQ(game.Cells().find('_'), std::string::npos) << game.Cells();
    // The creator's first piece falls to the bottom of its column, which is why the spiral is in
    // row 0 and the ordinary piece above it.
    EXPECT_EQ(game.At({1, 0}).GetPDType(), PIECE_SPIRAL);
    EXPECT_EQ(game.At({1, 1}).GetPDType(), PIECE_NORMAL);  // the creator has no more to give
}

TEST(Drop, ADropCheckOnAPassCellOrOutsideEveryChainIsCleared) {
    PictureGame game({.cells = R"(
        .        . . block
        curtain3 . r block
        r        r . block)"});
    // The flags are set by hand on a curtain, which pieces only pass, and on a block. No chain
    // ends in either, so the drop that follows the swap has to clear them on its own, or the count
    // would stay above 0.
    game.At({0, 1}).SetNeedDropCheck(true);
    game.At({3, 0}).SetNeedDropCheck(true);
    game.Swap({2, 1}, {2, 0});
    EXPECT_EQ(game.Stage().m_iNeedDropCount, 0);
}

TEST(Drop, ACellTakesAtMostTwentyOneSideDropsInOnePhase) {
    PictureGame game({.cells = R"(
        block y . r
        _     r r . r)",
                      .extra = R"({"sideTop": false})"});
    ASSERT_EQ(game.Manager().m_iStateId, TURN_IDLE);
    // Side drops are off while the level loads, which keeps the gap under the block open. Turning
    // them on now lets the test make a single slide by hand.
    game.Stage().m_bSideTop = true;
    Board& gap = game.At({0, 0});
    // At 21 the cell refuses, although a piece is ready at {1, 1}. At 20 it takes one more, and
    // the count reaches 21.
    gap.m_iSideDropCount = 21;
    EXPECT_FALSE(gap.PieceDropSideAnim());
    gap.m_iSideDropCount = 20;
    EXPECT_TRUE(gap.PieceDropSideAnim());
    EXPECT_EQ(gap.m_iSideDropCount, 21);
    // The piece changes cells at once and only its view is still moving. The cell it left is
    // already empty and marked for a drop check, so its own column can follow.
    EXPECT_EQ(gap.GetPDType(), PIECE_NORMAL);
    EXPECT_EQ(game.At({1, 1}).GetPiece(), nullptr);
    EXPECT_TRUE(game.At({1, 1}).GetNeedDropCheck());
    game.RunUntil([&] { return gap.IsStable(); });
    EXPECT_EQ(gap.GetPiece()->m_pPieceSpr->position(), gap.GetCenter());
    // A piece that has slid in may complete a line, so its landing asks for a match check.
    EXPECT_TRUE(gap.GetNeedMatchCheck());
}

TEST(Drop, OneStepMovesEachPieceAboveAGapOneLinkAndAHitOnAFallingPieceFindsTheShade) {
    PictureGame game({.cells = "o\np\ny\nr\ng\nb\np\no\ny:shade2", .goals = {{GOAL_SHADE, 9}}, .refill = true});
    for (int y = 0; y < 3; ++y) game.At({0, y}).RemovePiece();
    game.At({0, 0}).Drop();
    // One digit for each row from the bottom, 0 for a gap. The 4 is the b from row 3, then come
    // two gaps, and 3, 1, 2, 5 and 6 are g, r, y, p and o, each one row lower than before.
    std::string colors;
    for (int y = 0; y < 8; ++y) colors += std::to_string(game.At({0, y}).GetColorIndex());
    EXPECT_EQ(colors, "40031256");  // the piece from row 3 at the bottom, the gap above it still open
    EXPECT_EQ(game.At({0, 8}).GetPDType(), PIECE_NORMAL);
    // Rows 0 and 3 to 8 each have a piece on its way, which makes seven. The empty rows 1 and 2
    // hold nothing.
    EXPECT_EQ(game.Stage().m_iUnstableCount, 7);

    Board& bottom = game.At({0, 0});
    ASSERT_FALSE(bottom.GetPiece()->IsStable());
    // The falling piece is passed over and stays, but the hit is not lost: the shade under it goes
    // from 2 to 1 and claims one for the goal.
    EXPECT_EQ(bottom.Hit(), 0);
    EXPECT_EQ(bottom.GetPDType(), PIECE_NORMAL);
    EXPECT_EQ(bottom.GetShade(), 1);
    EXPECT_EQ(game.Score(), 100);
    EXPECT_EQ(game.Claimed(0), 1);
}
