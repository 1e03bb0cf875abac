// Which shape makes which piece, and where.
#include "Classes/screen/views/FrogSpr.h"
#include "tests/board/MoveCase.h"

// Positions are {column, row}, with row 0 at the bottom, so the first case drops the upper red
// from {2, 1} into the gap at {2, 0}. The basic score goes by shape, not by the number of pieces
// taken: the square that takes a fifth, touching piece still gives 60, and the five in a line that
// also clear two more above them still give 100. Extras are added on top: where a row piece sits
// in the centre, the match gives 60, the fired piece 10 and the filler at the far right 10.
TEST(MatchShape, EachShapeLeavesItsSpecialPiece) {
    // clang-format off
    const MoveCase cases[] = {
        {"three in a row", R"(
            . . r
            r r .)", {2, 1}, {2, 0}, R"(
            . . .
            _ _ _)", 30},
        {"four in a row", R"(
            . . r .
            r r . r)", {2, 1}, {2, 0}, R"(
            . . .  .
            _ _ r| _)", 60},
        {"four in a column", R"(
            r .
            . r
            r .
            r .)", {1, 2}, {0, 2}, R"(
            _  .
            r- .
            _  .
            _  .)", 60},
        {"an L", R"(
            # r . .
            # r . .
            r . r r)", {0, 0}, {1, 0}, R"(
            # _  . .
            # _  . .
            . rB _ _)", 100},
        {"a T", R"(
            . r .
            . r .
            r . r
            . r .)", {1, 0}, {1, 1}, R"(
            . _  .
            . _  .
            _ rX _
            . .  .)", 100},
        {"five in a row", R"(
            . . r . .
            r r . r r)", {2, 1}, {2, 0}, R"(
            . . . . .
            _ _ R _ _)", 100},
        {"a square", R"(
            r r .
            r . r)", {2, 0}, {1, 0}, R"(
            _ _  .
            _ rD .)", 60},
        {"a square takes the pieces that touch it", R"(
            # r #
            r r .
            r . r)", {2, 0}, {1, 0}, R"(
            # _  #
            _ _  .
            _ rD .)", 60},
        {"a frog hands the centre to a normal piece", R"(
            . . rF .
            r r .  r)", {2, 1}, {2, 0}, R"(
            . .  .  .
            _ r| rF _)", 60},
        {"five in a line outrank the T that they are part of", R"(
            . . r . .
            . . r . .
            r r . r r
            . . r . .)", {2, 0}, {2, 1}, R"(
            . . _ . .
            . . _ . .
            _ _ R _ _
            . . . . .)", 100},
        {"a line of four outranks a square", R"(
            . . r r
            r r . r
            . . r .)", {2, 0}, {2, 1}, R"(
            . . r  r
            _ _ r| _
            . . .  .)", 60},
        {"a special piece in the centre fires before the new one takes its cell", R"(
            . . r- . .
            r r .  r .)", {2, 1}, {2, 0}, R"(
            . . .  . .
            _ _ r| _ _)", 60 + 10 + 10},
        {"a caged centre loses its cage, shade adds 100 a layer", R"(
            .       .        r
            r:cage1 r:shade2 .)", {2, 1}, {2, 0}, R"(
            . .        .
            r _:shade1 _)", 30 + 50 + 100},
    };
    // clang-format on
    ExpectMoves(cases);
}

// The first board makes three in a row and the second four, so the same move differs just in
// whether a special piece is created. The destroy sound is expected both times.
TEST(MatchShape, ANewSpecialPieceIsHeard) {
    const struct {
        const char* cells;
        bool special;
    } matches[] = {{". . r \n r r .", false}, {". . r . \n r r . r", true}};
    for (const auto& [cells, special] : matches) {
        SCOPED_TRACE(cells);
        // Declared before the game that is given its address, so it is destroyed after the game.
        HeardEffects audio;
        PictureGame game({.cells = cells}, {.audio = &audio});
        // Without this wait the effects could still be loading, and the check that no special
        // piece is heard would pass for the wrong reason.
        WaitForSounds(game);
        // The set keeps whatever was played since the game was built, so it is emptied to leave
        // the sounds of the move alone.
        audio.heard.clear();
        game.SwapUntilDrop({2, 1}, {2, 0});
        EXPECT_TRUE(audio.Heard("block_destroy"));
        EXPECT_EQ(audio.Heard("blockchange"), special);
    }
}

// The mystery piece lands on {2, 0}, where a line of four would normally leave its new piece. It
// needs that cell for its surprise, so the vertical piece goes to the neighbour at {1, 0}.
TEST(MatchShape, AMysteryPieceHandsTheCentreToANormalPiece) {
    PictureGame game({.cells = R"(
        . . rY .
        r r .  r)"});
    game.SwapUntilDrop({2, 1}, {2, 0});
    EXPECT_EQ(game.At({1, 0}).GetPDType(), PIECE_VERTICAL);
    EXPECT_FALSE(game.At({2, 0}).IsNowPieceEmpty()) << "the mystery piece leaves its surprise";
}

// With a limit of two, one match of three is enough: the frog is itself part of the run, stays on
// its cell and eats the other two reds.
TEST(MatchShape, AFrogEatsItsMatchesUntilItIsAngry) {
    PictureGame game({.cells = R"(
        .  . r
        rF r .)",
                      .extra = R"({"frogCount": 2})"});
    // The cast is unchecked, so {0, 0} must hold a frog. The reference is read again after the
    // move, which works because a frog survives its own match.
    const auto& frog = static_cast<FrogSpr&>(*game.At({0, 0}).GetPiece()->m_pPieceSpr);
    EXPECT_FALSE(frog.m_bAngry);
    game.SwapUntilDrop({2, 1}, {2, 0});
    EXPECT_EQ(frog.GetEatingCount(), 2);
    EXPECT_TRUE(frog.m_bAngry);
}

TEST(MatchShape, ARunThatNoHitCanChangeIsNoMatch) {
    for (const char* run : {"rF rF rF", "rF rF rF rF", "r:cage r:cage r:cage"}) {
        SCOPED_TRACE(run);
        // The run lies on the bottom row. The yellows above it offer a move, from {2, 2} to {2,
        // 1}, so that the board counts as playable and stays idle.
        PictureGame game({.cells = std::string(". . y . \n y y . . \n") + run});
        EXPECT_EQ(game.Manager().m_iStateId, TURN_IDLE);
        EXPECT_EQ(game.Score(), 0);
    }
}

namespace {

// Lays red pieces on plain floor over the empty part of the grid, after the level has settled.
void LayRed(PictureGame& game, std::initializer_list<PT> cells) {
    // No time is run after the pieces are laid, so the lines and squares stay in place for the
    // searches that the tests call directly.
    for (const PT at : cells) {
        Board& cell = game.At(at);
        cell.ResetPanel(GameStage::s_pPanelDef[PANEL_BASIC], 0);
        cell.ResetPiece(GameStage::s_pPieceDef[PIECE_NORMAL], COLOR_RED, {.zeroCounter = true});
    }
}

std::vector<PT> Places(const BoardList& cells) {
    std::vector<PT> places;
    // A null entry becomes {-1, -1}, which fails the comparison with a readable list instead of
    // crashing.
    for (const Board* cell : cells) places.push_back(cell ? cell->m_pt : PT{-1, -1});
    return places;
}

}  // namespace

TEST(MatchShape, TheSquareSearchFindsTheFirstSquareAndWhatTouchesIt) {
    PictureGame game({.cells = ". . y \n y y ."});
    LayRed(game, {{4, 4}, {5, 4}, {4, 5}, {5, 5}, {4, 3}, {5, 6}});
    BoardList match;
    BoardList square;
    // The column {4, 3} to {4, 5} is already three long, and that alone does not stop a square
    // from being found. The first list leaves out the cell that the search starts from, while the
    // second includes it.
    EXPECT_TRUE(game.At({4, 4}).FindMatchesDolphin(match, square));
    // The row and the column come first, then the rest of the square, then what touches it.
    EXPECT_EQ(Places(match), (std::vector<PT>{{5, 4}, {4, 5}, {4, 3}, {5, 5}, {5, 6}}));
    EXPECT_EQ(Places(square), (std::vector<PT>{{4, 5}, {5, 5}, {5, 4}, {4, 4}, {4, 3}, {5, 6}}));

    // Three in a row and three in a column are lines, whatever squares they hold.
    LayRed(game, {{3, 4}});
    // The new piece makes the row {3, 4} to {5, 4} three long as well, so lines now cross at {4,
    // 4} and the square gives way.
    EXPECT_FALSE(game.At({4, 4}).FindMatchesDolphin(match, square));
    // Both lists still held the first search's cells, so this also shows that a failed search
    // empties them.
    EXPECT_TRUE(match.empty() && square.empty());
    EXPECT_FALSE(game.At({3, 4}).FindMatchesDolphin(match, square)) << "a line without a square of its own";

    // Moved in from above, a red piece at (6, 5) would complete the square to its left and below.
    BoardList pair;
    EXPECT_TRUE(game.At({6, 5}).GetDolphinBoard(pair, COLOR_RED, DIR_UP));
    EXPECT_EQ(Places(pair), (std::vector<PT>{{5, 5}, {5, 4}, {6, 4}}));
    pair.clear();
    EXPECT_FALSE(game.At({6, 5}).GetDolphinBoard(pair, COLOR_RED, DIR_DOWN_LEFT));
    EXPECT_FALSE(game.At({7, 7}).GetDolphinBoard(pair, COLOR_RED, DIR_DOWN));
    // Neither failed search may leave a partial square behind in the list.
    EXPECT_TRUE(pair.empty());
}

TEST(MatchShape, LineSearchesStopAtTheFirstCellThatCannotMatch) {
    PictureGame game({.cells = ". . y \n y y ."});
    LayRed(game, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {4, 7}});
    // The count is not taken back, so {5, 5} blocks the row for the rest of the test although its
    // piece is red.
    game.At({5, 5}).UnstableCount(+1);
    BoardList cells;
    EXPECT_TRUE(game.At({4, 5}).FindMatchesHorizontal(cells, COLOR_RED, DIR_NONE, 2));
    EXPECT_EQ(Places(cells), (std::vector<PT>{{3, 5}, {2, 5}})) << "the unstable cell ends the walk right";
    cells.clear();
    // The left side alone held the two cells needed a moment ago. With this direction it no longer
    // counts, and the right side is still blocked, so nothing is found.
    EXPECT_FALSE(game.At({4, 5}).FindMatchesHorizontal(cells, COLOR_RED, DIR_LEFT, 2));
    EXPECT_TRUE(cells.empty());
    // The row gives too little, so the column is taken instead.
    game.At({2, 5}).UnstableCount(+1);
    // The row now offers just {3, 5}, one short of the two required, and that cell must not be
    // mixed into the column's result.
    EXPECT_TRUE(game.At({4, 5}).FindMatchesAround(cells, 2));
    EXPECT_EQ(Places(cells), (std::vector<PT>{{4, 6}, {4, 7}}));
}
