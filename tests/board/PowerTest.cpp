// The cells and scores of the special pieces, alone and merged.
#include <algorithm>

#include "tests/board/MoveCase.h"

namespace {

// A 7 by 7 board of filler with two pieces side by side, the second in its middle.
std::string AroundPair(const std::string& left, const std::string& right) {
    // Rows are written from the top down and three lie below the pair, which puts the two pieces
    // at {2, 3} and {3, 3}.
    const std::string rows = ". . . . . . .\n. . . . . . .\n. . . . . . .\n";
    return rows + ". . " + left + " " + right + " . . .\n" + rows;
}

// Moves go from the left cell to the middle, so a merge is centred on the board and its shape has
// room on all sides.
constexpr PT kLeft = {2, 3};
constexpr PT kMiddle = {3, 3};

// A special goal names its effect by a number one higher than the enum value. The amount of 99 is
// far above what one move here can claim, so the goal stays open while a test counts.
LevelGoal EffectGoal(eSPECIAL_EFFECT effect) {
    return {GOAL_SPECIAL, 99, effect + 1};
}

int CountOf(const PictureGame& game, int kind) {
    return static_cast<int>(std::ranges::count(game.Stage().Cells(), kind, &Board::GetPDType));
}

}  // namespace

// The line that sets a power off gives 30, the fired piece 10 and an ordinary piece that it
// strikes 10. The row case is therefore 30 + 10 + 4 * 10 = 80. A spiral adds 75 and ends a line,
// so the piece behind it survives, but a bomb reaches past it. Gold pays 100 for a newly covered
// cell: the blast ends with six gold cells, of which one was gold before, hence 5 * 100. In the
// last case the frosted cell stops the gold but not the line, which still clears the piece beyond.
TEST(Power, AMatchedSpecialPieceFires) {
    // clang-format off
    const MoveCase cases[] = {
        {"a row", R"(
            . . r- . .
            . . r  . .
            . r .  . .)", {1, 0}, {2, 0}, R"(
            _ _ _ _ _
            . . _ . .
            . . _ . .)", 30 + 10 + 4 * 10},
        {"a column", R"(
            .  . .
            .  . .
            .  . r
            r| r .)", {2, 1}, {2, 0}, R"(
            _ . .
            _ . .
            _ . .
            _ _ _)", 30 + 10 + 3 * 10},
        {"a spiral stops a line", R"(
            r- . S .
            r  . . .
            .  r . .)", {1, 0}, {0, 0}, R"(
            _ _ _ .
            _ . . .
            _ . . .)", 30 + 10 + 10 + 75},
        {"a bomb, which no spiral stops", R"(
            . . .  . . .
            . . .  . . .
            . . rB . S .
            . . r  . . .
            . r .  . . .)", {1, 0}, {2, 0}, R"(
            . . _ . . .
            . _ _ _ . .
            _ _ _ _ _ .
            . _ _ _ . .
            . . _ . . .)", 30 + 10 + 9 * 10 + 75},
        {"a cross", R"(
            . . .  . .
            . . .  . .
            . . rX . .
            . . r  . .
            . r .  . .)", {1, 0}, {2, 0}, R"(
            _ . . . _
            . _ . _ .
            . . _ . .
            . _ _ _ .
            _ . _ . _)", 30 + 10 + 8 * 10},
        {"a rainbow that is hit strikes the first colour it finds", R"(
            r- R . y
            r  . . .
            y  r y .)", {1, 0}, {0, 0}, R"(
            _ _ _ _
            _ . . .
            _ _ _ .)", 30 + 10 + 10 + 4 * 10},
        {"a blast lays gold on all its cells", R"(
            rB:gold . . .
            r       . . .
            .       r . .)", {1, 0}, {0, 0}, R"(
            _:gold _:gold _:gold .
            _:gold _:gold .      .
            _:gold .      .      .)", 30 + 10 + 3 * 10 + 5 * 100},
        {"one power sets off the next", R"(
            r- . y| .
            r  . .  .
            .  r .  .)", {1, 0}, {0, 0}, R"(
            _ _ _ _
            _ . _ .
            _ . _ .)", 30 + 10 + 5 * 10},
        {"gold travels along a line, over holes, up to a frosted cell", R"(
            r-:gold . # . .:frost2 .
            r       . . . .        .
            .       r . . .        .)", {1, 0}, {0, 0}, R"(
            _:gold _:gold # _:gold .:frost1 _
            _:gold .      . .      .        .
            _:gold .      . .      .        .)", 30 + 10 + 3 * 10 + 50 + 4 * 100},
    };
    // clang-format on
    ExpectMoves(cases);
}

// The result must not depend on which of the two pieces is moved, so the pair is also built the
// other way round while the move stays from left to middle.
TEST(Power, MergesClearTheirShapeWhicheverPieceIsMoved) {
    struct Merge {
        const char* name;
        const char* first;
        const char* second;
        eSPECIAL_EFFECT effect;
        const char* after;
    };
    // clang-format off
    const Merge merges[] = {
        {"line and line", "r-", "y-", SPECIAL_LINE_LINE, R"(
            . . . _ . . .
            . . . _ . . .
            . . . _ . . .
            _ _ _ _ _ _ _
            . . . _ . . .
            . . . _ . . .
            . . . _ . . .)"},
        {"line and bomb", "r|", "yB", SPECIAL_LINE_BOMB, R"(
            . . _ _ _ . .
            . . _ _ _ . .
            _ _ _ _ _ _ _
            _ _ _ _ _ _ _
            _ _ _ _ _ _ _
            . . _ _ _ . .
            . . _ _ _ . .)"},
        {"bomb and bomb", "rB", "yB", SPECIAL_BOMB_BOMB, R"(
            . . . _ . . .
            . . _ _ _ . .
            . _ _ _ _ _ .
            _ _ _ _ _ _ _
            . _ _ _ _ _ .
            . . _ _ _ . .
            . . . _ . . .)"},
        {"line and cross", "r-", "yX", SPECIAL_LINE_CROSS, R"(
            _ . . _ . . _
            . _ . _ . _ .
            . . _ _ _ . .
            _ _ _ _ _ _ _
            . . _ _ _ . .
            . _ . _ . _ .
            _ . . _ . . _)"},
        {"cross and cross", "rX", "yX", SPECIAL_CROSS_CROSS, R"(
            _ . . _ . . _
            . _ . _ . _ .
            . . _ _ _ . .
            _ _ _ _ _ _ _
            . . _ _ _ . .
            . _ . _ . _ .
            _ . . _ . . _)"},
        {"bomb and cross", "rB", "yX", SPECIAL_BOMB_CROSS, R"(
            _ _ . . . _ _
            _ _ _ . _ _ _
            . _ _ _ _ _ .
            . . _ _ _ . .
            . _ _ _ _ _ .
            _ _ _ . _ _ _
            _ _ . . . _ _)"},
    };
    // clang-format on
    for (const Merge& merge : merges) {
        for (const auto& cells : {AroundPair(merge.first, merge.second), AroundPair(merge.second, merge.first)}) {
            SCOPED_TRACE(merge.name + ("\n" + cells));
            PictureGame game({.cells = cells, .goals = {EffectGoal(merge.effect)}});
            // The board is read before the drop, while the cleared cells still show the shape of
            // the merge.
            game.SwapUntilDrop(kLeft, kMiddle);
            const std::string after = Picture(merge.after);
            EXPECT_EQ(game.Cells(), after);
            // Merging has no bonus of its own: the two special pieces pay 10 like the filler, and
            // a cell where the arms cross pays once. Two lines clear 7 + 7 - 1 = 13 cells, which
            // gives 130.
            EXPECT_EQ(game.Score(), 10 * std::ranges::count(after, '_'));
            EXPECT_EQ(game.Claimed(0), 1);
        }
    }
}

// What the stage waits before it looks at the board again, and the sound that the power makes.
TEST(Power, EachMergeHoldsTheBoardForItsOwnTimeWithItsOwnSound) {
    // The order of the pair matters in this table: a rainbow moved onto a dolphin and a dolphin
    // moved onto another piece wait for different times. A null sound means that no power sound is
    // checked, just the sound of the move.
    const struct {
        const char* first;  // the piece that the finger moves
        const char* second;
        float seconds;
        const char* sound;
    } merges[] = {
        {"r-", "y-", 0.1f, "line"}, {"r|", "yB", 0.1f, "bomb"},  {"rB", "yB", 0.7f, "bomb"},
        {"r-", "yX", 0.1f, "line"}, {"rX", "yX", 0.1f, "line"},  {"yX", "rB", 0.1f, "bomb"},
        {"R", "r-", 1.1f, "line"},  {"R", "rB", 1.8f, "bomb"},   {"R", "rX", 1.1f, "line"},
        {"R", "rD", 1.1f, nullptr}, {"R", "R", 1.1f, "bomb"},    {"r", "R", 1.1f, "lightning"},
        {"rD", "y-", 1.5f, "line"}, {"rD", "yD", 1.5f, nullptr}, {"G", "r", 2.f, "eagle"},
    };
    for (const auto& [first, second, seconds, sound] : merges) {
        SCOPED_TRACE(std::string(first) + " onto " + second);
        HeardEffects audio;
        PictureGame game({.cells = AroundPair(first, second)}, {.audio = &audio});
        WaitForSounds(game);
        // Sounds from the start of the game would otherwise count as the merge's own.
        audio.heard.clear();
        game.StartSwap(kLeft, kMiddle);
        // The wait is read as soon as the stage enters this state. The turn then runs on to the
        // drop, so that sounds which come later in the merge are heard too.
        game.RunUntilState(TURN_WAIT_STABLE);
        EXPECT_FLOAT_EQ(game.Stage().m_fWaitTime, seconds);
        game.RunUntilState(TURN_DROP);
        EXPECT_TRUE(audio.Heard("block_move"));
        if (sound) EXPECT_TRUE(audio.Heard(sound));
    }
}

// These merges are made of overlapping arms or blasts. With ordinary filler a second hit would not
// show, so the filler becomes waffles of five layers: four left means one hit, three would mean
// two.
TEST(Power, WideMergesHitEveryCellOnlyOnce) {
    for (const char* partner : {"y-", "yX"}) {
        std::string cells = AroundPair("rB", partner);
        // The search goes on from the place of the replacement. That ends because the new text
        // holds no dot.
        for (size_t at = 0; (at = cells.find('.', at)) != std::string::npos;) cells.replace(at, 1, "waffle5");
        PictureGame game({.cells = cells});
        game.SwapUntilDrop(kLeft, kMiddle);
        EXPECT_NE(game.Cells().find("waffle4"), std::string::npos);
        EXPECT_EQ(game.Cells().find("waffle3"), std::string::npos) << game.Cells();
    }
}

// The times grow with the distance from the middle. The row piece needs 0.1 seconds for the next
// cell and 0.2 for the third, so 0.05 more for each further cell. The cross starts later, with
// 0.15 for the first diagonal step and 0.25 for the third.
TEST(Power, EachReachesItsCellsAtItsOwnPace) {
    const struct {
        const char* piece;  // in the middle
        PT cell;
        float seconds;
    } reaches[] = {
        {"r-", {4, 3}, 0.1f},  {"r-", {0, 3}, 0.2f},  {"r|", {3, 5}, 0.15f},
        {"rX", {4, 4}, 0.15f}, {"rX", {0, 6}, 0.25f}, {"rB", {5, 3}, 0.6f},
        {"RB", {4, 3}, 0.15f}, {"RX", {5, 5}, 0.2f},  {"R", {0, 0}, 1.f},
    };
    // The cell is looked at twice, shortly before and shortly after its time. For 0.1 seconds that
    // is at 0.08, when the piece must still be there, and at about 0.13, when it must be gone.
    constexpr float kMargin = 0.02f;  // a little over a frame
    for (const auto& [piece, cell, seconds] : reaches) {
        SCOPED_TRACE(piece + (" after " + std::to_string(seconds)));
        // The top row offers a move, so that the board is not shuffled.
        PictureGame game({.cells = "y y . y \n" + AroundPair(".", piece)});
        // The piece is set off by a direct hit, so no time for a swap is mixed into the
        // measurement.
        game.At(kMiddle).Hit();
        game.Driver().seconds(seconds - kMargin);
        EXPECT_TRUE(game.At(cell).IsPieceExist());
        game.Driver().seconds(2.5f * kMargin);
        EXPECT_FALSE(game.At(cell).IsPieceExist());
    }
}

// The rainbow gives 10 and what it strikes is added. Popcorn is left alone, frost loses a layer
// for 50, and a locked piece loses its lock for 50 without becoming a bomb. Two rainbows give 10
// between them. In the bomb case the partner's blast reaches two cells but the converted one just
// one. In the cross case the arms from {1, 0} and {7, 0} meet at {4, 3}, which pays once: the
// first cross strikes four pieces and the second adds two, so 10 + 4 * 10 + 20 + 2 * 10 = 90.
TEST(Power, RainbowMerges) {
    // clang-format off
    const MoveCase cases[] = {
        {"with a colour, sparing popcorn", R"(
            r . r:popcorn1 .
            . . .          r:frost1
            R r .          .)", {0, 0}, {1, 0}, R"(
            _ . r:popcorn1 .
            . . .          r
            _ _ .          .)", 10 + 2 * 10 + 50},
        {"with a rainbow", R"(
            . .       . . .
            . waffle2 . . .
            R R       . . .)", {0, 0}, {1, 0}, R"(
            _ _       _ _ _
            _ waffle1 _ _ _
            _ _       _ _ _)", 10 + 12 * 10 + 20},
        {"with a bomb, sparing a locked piece", R"(
            . .  . . . . r:lock
            . .  . . . . .
            . .  . . . r .
            R rB . . . . .)", {0, 0}, {1, 0}, R"(
            . . . . . . r
            . _ . . . _ .
            _ _ _ . _ _ _
            _ _ _ _ . _ .)", 10 + 6 * 10 + 20 + 4 * 10 + 50},
        {"with a cross", R"(
            .  . . . . . . .
            .  . . . . . . .
            .  . . . . . . .
            rX R . . . . . r)", {0, 0}, {1, 0}, R"(
            . . . . _ . . .
            . . . _ . _ . .
            _ . _ . . . _ .
            _ _ . . . . . _)", 10 + 4 * 10 + 20 + 2 * 10},
    };
    // clang-format on
    ExpectMoves(cases);
}

TEST(Power, RainbowAndLineFireALineFromEveryPieceOfTheColour) {
    PictureGame game(
        {.cells = R"(
        . .  . r
        . .  r .
        R r- . .)",
         .goals = {EffectGoal(SPECIAL_LINE), EffectGoal(SPECIAL_LINE_RAINBOW), EffectGoal(SPECIAL_RAINBOW)}});
    // Two loose reds become line pieces and the partner is one already, so three lines are
    // claimed. The merge and the rainbow itself count once each.
    game.SwapUntilDrop({0, 0}, {1, 0});
    EXPECT_EQ(game.Claimed(0), 3);
    EXPECT_EQ(game.Claimed(1), 1);
    EXPECT_EQ(game.Claimed(2), 1);
}

// On slow frames the converted pieces go off after the merge's wait, and would strike pieces that are falling.
TEST(Power, NothingFallsUntilEveryConvertedPieceHasGoneOffHoweverSlowTheFrames) {
    for (const float frameSeconds : {0.07f, 0.08f, 0.09f, 0.095f, 0.1f}) {
        SCOPED_TRACE(frameSeconds);
        PictureGame game({.cells = R"(
            . .  . .
            . .  r .
            R rD . r)",
                          .goals = {{GOAL_DOLPHIN, 99}}});
        // The swap is only started here, because the loop below has to advance the engine with its
        // own frame length.
        game.StartSwap({0, 0}, {1, 0});
        // The loop stops on the frame that enters the drop, or after 100 frames if the drop never
        // comes.
        for (int frame = 0; frame < 100 && game.Manager().m_iStateId != TURN_DROP; ++frame) {
            engine::runtime().frame(frameSeconds, false);
        }
        // The partner and the two converted reds make three dolphins, and all of them must be
        // claimed by the time the drop begins.
        EXPECT_EQ(game.Claimed(0), 3);
        game.FinishTurn();
    }
}

TEST(Power, RainbowMergesCountForTheirGoals) {
    const struct {
        const char* partner;
        eSPECIAL_EFFECT merge;
        eSPECIAL_EFFECT single;
        int singles;
    } merges[] = {
        {"rB", SPECIAL_BOMB_RAINBOW, SPECIAL_BOMB, 2},  // the partner and the converted piece
        {"rX", SPECIAL_CROSS_RAINBOW, SPECIAL_CROSS, 2},
        {"R", SPECIAL_RAINBOW_RAINBOW, SPECIAL_RAINBOW, 2},
    };
    for (const auto& [partner, merge, single, singles] : merges) {
        SCOPED_TRACE(partner);
        // The row holds one loose red, at {5, 0}, so a bomb or cross partner yields exactly one
        // converted piece. With a second rainbow nothing is converted, and the two singles are the
        // rainbows themselves.
        PictureGame game(
            {.cells = std::string("R ") + partner + " . . . r", .goals = {EffectGoal(merge), EffectGoal(single)}});
        game.SwapUntilDrop({0, 0}, {1, 0});
        EXPECT_EQ(game.Claimed(0), 1);
        EXPECT_EQ(game.Claimed(1), singles);
    }
}

// The counter starts at three. The loose red becomes a dolphin and makes it four, the upper red
// dolphin is one already and must not be counted again, and three leave. The yellow one remains,
// so the counter and the board must both say 1.
TEST(Power, RainbowAndDolphinKeepTheDolphinCountEqualToTheBoard) {
    PictureGame game({.cells = R"(
        . rD . yD
        . .  r .
        R rD . .)",
                      .goals = {{GOAL_DOLPHIN, 99}}});
    game.SwapUntilDrop({0, 0}, {1, 0});
    EXPECT_EQ(game.Claimed(0), 3);
    EXPECT_EQ(CountOf(game, PIECE_DOLPHIN), 1);
    EXPECT_EQ(game.Stage().m_SpawnDolphin.onBoard, 1);
}

// The waffle is the target in these boards, although ordinary pieces are nearer, and it loses one
// layer for 20. A partner's power goes off around the target, not around the pair: with the row
// piece the three other cells of the top row go, which makes 60 + 20 + 3 * 10 = 110. With the
// cross one diagonal ends on a cell that the pair has already emptied, so three cells count and
// not four. Two dolphins send three flights, and these must pick three different waffles.
TEST(Power, DolphinsCarryTheirPowerToTheTarget) {
    // clang-format off
    const MoveCase cases[] = {
        {"alone", R"(
            .  . . . waffle2
            .  . r . .
            rD r . . .)", {2, 1}, {2, 0}, R"(
            . . . . waffle1
            . . . . .
            _ _ _ . .)", 30 + 50 + 20},
        {"with a row", R"(
            .  .  waffle2 .
            .  .  .       .
            rD y- .       .)", {0, 0}, {1, 0}, R"(
            _ _ waffle1 _
            . . .       .
            _ _ .       .)", 60 + 20 + 3 * 10},
        {"with a column", R"(
            .  .  waffle2 .
            .  .  .       .
            y| rD .       .)", {0, 0}, {1, 0}, R"(
            . . waffle1 .
            . . _       .
            _ _ _       .)", 60 + 20 + 2 * 10},
        {"with a bomb", R"(
            .  .  . waffle2
            .  .  . .
            rD yB . .)", {0, 0}, {1, 0}, R"(
            . _ _ waffle1
            . . _ _
            _ _ . _)", 60 + 20 + 5 * 10},
        {"with a cross", R"(
            .  .  .       .
            .  .  waffle2 .
            rD yX .       .)", {0, 0}, {1, 0}, R"(
            . _ .       _
            . . waffle1 .
            _ _ .       _)", 60 + 20 + 3 * 10},
        {"with a dolphin", R"(
            waffle2 waffle2 waffle2
            rD      yD      .)", {0, 0}, {1, 0}, R"(
            waffle1 waffle1 waffle1
            _       _       .)", 100 + 3 * 20},
    };
    // clang-format on
    ExpectMoves(cases);
}

// Two merged dolphins send three flights; each draws its target as it leaves, and the third draws its colour after
// the first two have drawn theirs, so that a seed gives the same targets every time.
TEST(Power, MergedDolphinsDrawTheirTargetsInTurn) {
    PictureGame game({.cells = R"(
        r  g  b y
        g  b  y r
        rD yD b g)"});
    // Collects the cells that can be targets, in the order in which the stage lists them. The
    // draws below are positions in this list, so its order matters as much as its contents.
    BoardList normal;
    for (Board* cell : game.Stage().Cells()) {
        if (cell->GetPDType() == PIECE_NORMAL) normal.push_back(cell);
    }
    // Repeats the game's draws from a given seed. The second argument is the flight before which
    // the colour is drawn: 2 is the order expected of the game, 0 the one it must not follow.
    const auto targetsOf = [&](unsigned seed, int colourDrawnAfter) {
        std::srand(seed);
        BoardList left = normal;
        std::set<Board*> targets;
        for (int flight = 0; flight < 3; ++flight) {
            if (flight == colourDrawnAfter) std::rand();  // the third flight's colour
            // Ten ordinary pieces are on the board, so the draws are taken modulo 10, 9 and 8.
            // Removing a chosen cell keeps two flights from sharing a target, and it also shifts
            // the positions for the next draw.
            const auto target = left.begin() + std::rand() % std::ssize(left);
            targets.insert(*target);
            left.erase(target);
        }
        return targets;
    };
    // A seed for which drawing the colour before the first flight would give other targets.
    unsigned seed = 1;
    while (targetsOf(seed, 2) == targetsOf(seed, 0)) ++seed;

    game.StartSwap({0, 0}, {1, 0});
    // The seed is set after the board is built and the swap has begun, because random numbers used
    // before that would shift the sequence.
    std::srand(seed);
    // By now the three flights have drawn their targets, and the marks are still on the cells.
    game.Driver().seconds(0.6f);
    std::set<Board*> marked;
    for (Board* cell : game.Stage().Cells()) {
        if (cell->IsDolphinTarget()) marked.insert(cell);
    }
    EXPECT_EQ(marked, targetsOf(seed, 2));
}

// The bombs are counted twice: on the board while the stage waits, and through the goal at the
// start of the drop, by which time the four must have gone off.
TEST(Power, AGhostTurnsFourCellsIntoBombs) {
    PictureGame game({.cells = AroundPair("G", "r"), .goals = {EffectGoal(SPECIAL_BOMB)}});
    game.StartSwap(kLeft, kMiddle);
    game.RunUntilState(TURN_WAIT_STABLE);
    EXPECT_EQ(CountOf(game, PIECE_BOMB), 4);
    game.RunUntilState(TURN_DROP);
    EXPECT_EQ(game.Claimed(0), 4);
}

// Of the six cells only the cookie may change. The caged piece, the axe, the treasure and the
// piece swapped with the ghost are spared, so there is one bomb instead of the usual four,
// whichever of the two is moved.
TEST(Power, AGhostSparesCoveredCellsAndItsPartners) {
    for (const auto& [from, to] : {std::pair<PT, PT>{{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}}) {
        PictureGame game({.cells = "G r c .:cage1 A t1", .goals = {{GOAL_COOKIE, 9}, EffectGoal(SPECIAL_BOMB)}});
        game.StartSwap(from, to);
        game.RunUntilState(TURN_WAIT_STABLE);
        EXPECT_EQ(CountOf(game, PIECE_BOMB), 1);
        EXPECT_EQ(game.At({2, 0}).GetPDType(), PIECE_BOMB);
        // Turning the cookie into a bomb counts as collecting it: the goal gains one and the
        // counter of cookies on the board drops to zero.
        EXPECT_EQ(game.Claimed(0), 1);
        EXPECT_EQ(game.Stage().m_SpawnCookie.onBoard, 0);
        // The bomb at {2, 0} reaches two cells to its left, so its blast covers both partners.
        // Half a second later neither cell may still be waiting for it.
        game.Driver().seconds(0.5f);
        EXPECT_TRUE(game.At({0, 0}).IsStable() && game.At({1, 0}).IsStable()) << "a bomb's hit is pending there";
    }
}

// The frog is the piece that moves, so it ends at {1, 0}, while the ghost is used up in the cell
// that the frog left.
TEST(Power, AGhostLeavesAFrogWhereTheFingerPutIt) {
    PictureGame game({.cells = "rF G"});
    game.SwapUntilDrop({0, 0}, {1, 0});
    EXPECT_EQ(game.Cells(), Picture("_ rF"));
}
