// What hits do to each obstacle.
#include <gmock/gmock.h>

#include "Classes/board/panels/CakePanel.h"
#include "Classes/board/panels/ConveyorPanel.h"
#include "Classes/screen/views/PieceSpr.h"
#include "tests/board/MoveCase.h"
#include "tests/screen/ScreenSupport.h"

namespace {

// Both pictures are single cells in the notation of the board pictures, including covers and
// shade, for example y:frost2:shade1.
struct Reaction {
    const char* before;
    const char* after;
    int score;
    int goal = GOAL_NONE;  // of which one unit is collected
};

// The obstacle stands in the bottom-left corner.
void ExpectReactions(std::span<const Reaction> reactions, const std::function<void(PictureGame&)>& hit) {
    // The board has a hole above the obstacle and reds at {1, 0} and {2, 0}. A third red waits at
    // {3, 1}, so that a caller can either hit the corner directly or complete a line right beside
    // it.
    for (const Reaction& reaction : reactions) {
        SCOPED_TRACE(reaction.before);
        // A reaction without a goal still gets a level goal of another kind, and the last check
        // then requires that nothing was claimed. Nine units are asked for, so collecting one
        // cannot complete the goal.
        const int goal = reaction.goal == GOAL_NONE ? GOAL_FLAG : reaction.goal;
        PictureGame game({.cells = std::string("# . . r \n") + reaction.before + " r r .",
                          .goals = {{goal, 9}},
                          .extra = R"({"sideTop": false})"});
        hit(game);
        const std::string cells = game.Cells();
        // Searching from index 1 passes over a newline that opens the picture, so the next one
        // found ends the upper row. The corner's text then runs up to the first space, and
        // comparing all of it also catches a cover or shade that should have gone.
        const size_t corner = cells.find('\n', 1) + 1;
        EXPECT_EQ(cells.substr(corner, cells.find(' ', corner) - corner), reaction.after);
        EXPECT_EQ(game.Score(), reaction.score);
        EXPECT_EQ(game.Claimed(0), reaction.goal == GOAL_NONE ? 0 : 1);
    }
}

}  // namespace

// A piece that is destroyed lets the hit through to the shade: y:shade2 gives 10 for the piece and
// 100 for one layer. Frost takes the hit itself, so y:frost2:shade1 gives 50 and keeps its shade.
// Spirals, cookies and W also leave the shade alone, although they are removed. Entries with a
// score of 0 do not react to a direct hit.
TEST(Obstacle, ADirectHitLandsOnThePieceElseThePanelElseTheShade) {
    const Reaction reactions[] = {
        {"y:shade2", "_:shade1", 110, GOAL_SHADE},
        {"_:shade1", "_", 100, GOAL_SHADE},
        {"y:frost2:shade1", "y:frost1:shade1", 50, GOAL_FROST},
        {"y:cage1", "y", 50, GOAL_CAGE},
        {"y:lock5", "y", 50},
        {"y:popcorn2", "y:popcorn1", 50},
        {"y:lockbox1", "y:lockbox1", 0},
        {"waffle1", "_", 20, GOAL_WAFFLE},
        {"choc2", "choc1", 100, GOAL_CHOCOLATE},
        {"frameY", "_", 100},
        {"curtain2", "curtain1", 50},
        {"lamp1", "lamp2", 50},
        {"block:shade1", "block", 100, GOAL_SHADE},
        {"yT:shade1", "_", 220, GOAL_SHADE},
        {"S:shade1", "_:shade1", 75, GOAL_SPIRAL},
        {"c:shade1", "_:shade1", 75, GOAL_COOKIE},
        {"yM", "_", 10, GOAL_MONKEY},
        {"yO", "_", 300, GOAL_BOTTLE},
        {"A", "_", 10, GOAL_AXE},
        {"W:shade1", "_:shade1", 10},
        {"yK", "_", 30},
        {"yC:shade1", "_", 110, GOAL_SHADE},
        {"factory", "factory", 0},
        {"yF", "yF", 0},
        {"t2", "t2", 0},
    };
    // No move is made, so the reds add nothing to the score. The wait is needed because a
    // destroyed piece pays its points when its effect ends, not when it is hit.
    ExpectReactions(reactions, [](PictureGame& game) {
        game.At({0, 0}).Hit();
        game.RunUntil([&] { return game.At({0, 0}).IsStable(); });
    });
}

// The piece pays its 10 and one of the two shade layers pays 100 before the surprise appears, so
// one layer and one claimed unit must show afterwards.
TEST(Obstacle, AMysteryPieceScoresAndTakesOffShadeBeforeItChanges) {
    PictureGame game(
        {.cells = "# . . r \n yY:shade2 r r .", .goals = {{GOAL_SHADE, 9}}, .extra = R"({"sideTop": false})"});
    game.At({0, 0}).Hit();
    game.RunUntil([&] { return game.At({0, 0}).IsStable(); });
    EXPECT_EQ(game.Score(), 10 + 100);
    EXPECT_EQ(game.At({0, 0}).GetShade(), 1);
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().m_SpawnMystery.onBoard, 0);
    // The surprise can be a piece or a panel, so only an empty cell on plain floor would mean that
    // nothing was left.
    EXPECT_FALSE(game.At({0, 0}).IsNowPieceEmpty() && game.At({0, 0}).GetPndType() == PANEL_BASIC);
}

TEST(Obstacle, EachBreaksWithItsOwnSoundAndFragments) {
    // Just the latest effect is kept, so the breaking sound must be the last one that a hit
    // starts.
    struct LastEffect : engine::Audio {
        void playEffect(const std::string& file) override { name = file; }
        std::string name;
    };
    struct Break {
        const char* sound;
        const char* fragment;
        // Entries that name no function use a plain hit. The lit lamp and the lockbox refuse that,
        // so they bring the call that does break them.
        void (*hit)(Board&) = [](Board& cell) { cell.Hit(); };
    };
    // The breaks are matched to the bottom row by position, the first with column 0 and so on, so
    // the table and the picture must be kept in the same order.
    const auto expectBreaks = [](const char* cells, std::span<const Break> breaks) {
        LastEffect audio;
        PictureGame game({.cells = cells}, {.audio = &audio});
        WaitForSounds(game);
        int x = 0;
        const auto shown = [&](const char* fragment) {
            return std::ranges::count(PicturesIn(*game.Stage().m_pEffectLayer), std::string(fragment));
        };
        for (const auto& [sound, fragment, hit] : breaks) {
            SCOPED_TRACE(x);
            // Fragments of an earlier break may still be on the layer, and two neighbours can
            // share a picture, as the first two of the second board do. The check is therefore
            // that the number grows, not that the picture is present.
            const auto before = shown(fragment);
            // The column advances here, after the trace has recorded it. The sound and fragments
            // are checked before any frame runs, so the hit has to start both at once.
            hit(game.At({x++, 0}));
            EXPECT_EQ(audio.name, std::string("sound_ogg/") + sound + ".ogg");
            EXPECT_GT(shown(fragment), before);
            game.Driver().seconds(0.5f);  // a sound is not repeated at once
        }
    };
    const Break breaks[] = {
        {"ice_destroy", "break_2_1.png"},   {"defense_destroy", "break_4_1.png"},   {"stone_crush", "break_6_1.png"},
        {"cage_destroy", "break_19_1.png"}, {"skeleton_destroy", "break_15_1.png"}, {"popcorn", "break_38_1.png"},
        {"ice_destroy", "break_44_1.png"},  {"ocean_bottle", "break_202_1.png"},    {"cage_destroy", "break_30_1.png"},
    };
    expectBreaks(R"(
        r        r       .       r
        y:frost1 waffle1 waffle3 frameG choc1 y:popcorn2 curtain3 yO yK)",
                 breaks);
    const Break moreBreaks[] = {
        {"cage_destroy", "break_0_1.png"},
        {"cage_destroy", "break_0_1.png"},
        {"defense_destroy", "break_3_1.png"},
        {"stone_crush", "break_16_1.png"},
        {"stone_crush", "break_1_1.png"},
        {"stone_crush", "break_1_1.png"},
        {"fire_break", "break_36_1.png", [](Board& cell) { cell.LampDestroy(); }},
        {"cage_destroy", "break_24_1.png", [](Board& cell) { cell.HitLockbox(); }},
    };
    expectBreaks(R"(
        r       r      . r cakeA2 cakeB2
        y:cage1 y:lock c S cakeD2 cakeC2 lamp2 y:lockbox2)",
                 moreBreaks);
}

// The three reds give 30 and the obstacle adds nothing, even where a direct hit pays: frost loses
// its layer here without its 50, yet still counts for its goal. A frame reacts to a match of its
// own colour, so the red one breaks and the yellow one stays. Cages, locks, popcorn and shade are
// not reached from the side.
TEST(Obstacle, AMatchNextToItReachesOnlySome) {
    // The splash of a move's own match scores nothing.
    const Reaction reactions[] = {
        {"y:frost1", "y", 30, GOAL_FROST},
        {"waffle3", "waffle2", 30, GOAL_WAFFLE},
        {"choc1", "_", 30, GOAL_CHOCOLATE},
        {"c", "_", 30, GOAL_COOKIE},
        {"S", "_", 30, GOAL_SPIRAL},
        {"frameR", "_", 30},
        {"curtain1", "_", 30},
        {"frameY", "frameY1", 30},
        {"y:cage1", "y:cage1", 30},
        {"y:lock", "y:lock1", 30},
        {"y:popcorn1", "y:popcorn1", 30},
        {"_:shade1", "_:shade1", 30},
    };
    // The red from {3, 1} completes the line {1, 0} to {3, 0}, whose left end touches the corner.
    ExpectReactions(reactions, [](PictureGame& game) { game.SwapUntilDrop({3, 1}, {3, 0}); });
}

TEST(Obstacle, AKeyTakesALayerOffEveryLockbox) {
    PictureGame game({.cells = R"(
        .  . r y:lockbox1
        rK r . y:lockbox3)"});
    // The same sprite is read before and after the move: the box is opened around the piece, which
    // stays on its cell.
    const PieceSpr& boxed = *game.At({3, 1}).GetPiece()->m_pPieceSpr;
    EXPECT_FLOAT_EQ(boxed.scaleX(), 0.7f);
    // The key is part of the matched line. It opens the upper box, which had one layer, and takes
    // the lower one from three layers to two.
    game.SwapUntilDrop({2, 1}, {2, 0});
    EXPECT_EQ(game.Cells(), Picture(R"(
        . . . y
        _ _ _ y:lockbox2)"));
    // The line gives 30, the key 30 and the two layers 200 apiece, 460 together.
    EXPECT_EQ(game.Score(), 30 + 30 + 2 * 200);
    EXPECT_FLOAT_EQ(boxed.scaleX(), 1.f);
}

TEST(Obstacle, LampsBreakOnceAllAreLit) {
    PictureGame game({.cells = R"(
        lamp1 lamp1 r
        r     r     .)"});
    // The line on the bottom row lies under both lamps, so one move lights the pair. They are gone
    // before anything falls, with 50 added for each.
    game.SwapUntilDrop({2, 1}, {2, 0});
    EXPECT_EQ(game.Cells(), Picture(R"(
        _ _ .
        _ _ _)"));
    EXPECT_EQ(game.Score(), 30 + 2 * 50);
}

// The line on the bottom row touches the lower half of the cake, and the blast that follows clears
// the whole board apart from one waffle layer.
TEST(Obstacle, ACakeIsEatenDownAndThenBlowsUp) {
    PictureGame game({.cells = R"(
        cakeA1 cakeB1 . waffle2
        cakeD2 cakeC1 r .
        r      r      . .)",
                      .goals = {{GOAL_CAKE, 9}}});
    game.Swap({2, 1}, {2, 0});
    EXPECT_EQ(game.Cells(), Picture(R"(
        _ _ _ waffle1
        _ _ _ _
        _ _ _ _)"));
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Score(), 30 + 4 * 50 + 4 * 10 + 20);
}

TEST(Obstacle, AMysteryPieceLeavesSomethingButNoPanelOnGold) {
    PictureGame game({.cells = R"(
        . . r . .
        r r . ? ?:gold)",
                      .extra = R"({"enable": {"mystery": {"prob": 3}}})"});
    // Puts a new mystery piece on plain floor, sets it off and tells whether the surprise was a
    // panel. The panel is reset first because an earlier round may have left one there.
    const auto panelLeftOn = [&](Board& cell) {
        cell.ResetPanel(GameStage::s_pPanelDef[PANEL_BASIC], 0);
        cell.ResetPiece(GameStage::s_pPieceDef[PIECE_MYSTERY], COLOR_RED, {.zeroCounter = true, .fireCreate = true});
        cell.Hit();
        game.RunUntil([&] { return cell.IsStable(); });
        EXPECT_FALSE(cell.IsNowPieceEmpty());
        // The mystery pieces put down by hand are counted too, so the counter has to return to
        // zero after each one.
        EXPECT_EQ(game.Stage().m_SpawnMystery.onBoard, 0);
        return cell.GetPndType() != PANEL_BASIC;
    };
    int onPlain = 0;
    int onGold = 0;
    // The surprise varies, so one try would prove little. Twenty rounds must give at least one
    // panel on the plain cell and none on the gold one.
    for (int round = 0; round < 20; ++round) {
        onPlain += panelLeftOn(game.At({3, 0}));
        onGold += panelLeftOn(game.At({4, 0}));
    }
    EXPECT_GT(onPlain, 0);
    EXPECT_EQ(onGold, 0);
}

TEST(Obstacle, AChameleonAlternatesAndAChangerRecolours) {
    PictureGame game({.cells = R"(
        . . r #  # #
        r r . yC # ?:changer)"});
    // The picture does not name this piece's colour, so it is read before the move and afterwards
    // only has to be different.
    const int changerColor = game.At({5, 0}).GetColorIndex();
    const int next = game.At({3, 0}).GetPiece()->GetNextColor();
    EXPECT_NE(next, COLOR_YELLOW);
    game.Swap({2, 1}, {2, 0});
    EXPECT_EQ(game.At({3, 0}).GetColorIndex(), next);
    // The two colours have traded places: the one that was next is shown, and yellow is next
    // again.
    EXPECT_EQ(game.At({3, 0}).GetPiece()->GetNextColor(), COLOR_YELLOW);
    EXPECT_NE(game.At({5, 0}).GetColorIndex(), changerColor);
}

TEST(Obstacle, ATreasureScoresOnceAtItsExit) {
    PictureGame game({.cells = R"(
        t1     . r
        r:exit r .)",
                      .goals = {{GOAL_TREASURE, 2, PIECE_TREASURE_1}}});
    // The treasure stands above the exit and reaches it by falling once the red below it is gone,
    // so the turn has to run on past the start of the drop.
    game.Swap({2, 1}, {2, 0});
    EXPECT_EQ(game.Score(), 30 + 500);
    // The goal asks for two, so the level does not finish when this one leaves.
    EXPECT_EQ(game.Claimed(0), 1);
    EXPECT_EQ(game.Stage().GetTreasurePieceTotalCount(), 0);
}

TEST(Obstacle, ACakeAndABeltKnowTheCellsAroundThem) {
    PictureGame game({.cells = R"(
        cakeA2 cakeB2 .
        cakeD2 cakeC2 r
        r      r      .)"});
    BoardList others;
    // Asked from the lower right quarter, the search returns the other three from the top row
    // down, without the quarter it was given.
    CakePanel::GetOtherCakes(game.At({1, 1}).GetPanel(), others);
    EXPECT_EQ(others, (BoardList{&game.At({0, 2}), &game.At({1, 2}), &game.At({0, 1})}));
    EXPECT_EQ(CakePanel::GetCake(game.At({0, 1}).GetPanel(), PANEL_CAKE_TOP_RIGHT), &game.At({1, 2}));

    Board& belt = game.At({4, 4});
    // Overwrites the panel's description in place, so one cell can play each kind of belt while
    // the lookups are called directly.
    const auto lay = [&](int type, int in, int out) { belt.GetPanel()->m_pPanelInfo = PANEL_INFO{9, type, in, out}; };
    lay(BELT_START, SIDE_LEFT, SIDE_UP);
    // A start has nothing before it, even though its entry side is set to the left.
    EXPECT_EQ(ConveyorPanel::GetPrev(&belt), nullptr);
    EXPECT_EQ(ConveyorPanel::GetNext(&belt), &game.At({4, 5}));
    // A cell is 35 long, so a belt's entry and exit positions are the centres of the neighbours on
    // those sides.
    EXPECT_EQ(ConveyorPanel::GetOutPosition(&belt), (belt.GetCenter() + engine::Vec2{0, 35}));
    EXPECT_EQ(ConveyorPanel::GetInPosition(&belt), (belt.GetCenter() + engine::Vec2{-35, 0}));
    lay(BELT_END, SIDE_DOWN, SIDE_RIGHT);
    EXPECT_EQ(ConveyorPanel::GetPrev(&belt), &game.At({4, 3}));
    EXPECT_EQ(ConveyorPanel::GetNext(&belt), nullptr);
    // 7 is not one of the sides. There is then no next cell, and the exit position falls back to
    // the belt's own centre.
    lay(BELT_MIDDLE, SIDE_RIGHT, 7);
    EXPECT_EQ(ConveyorPanel::GetPrev(&belt), &game.At({5, 4}));
    EXPECT_EQ(ConveyorPanel::GetNext(&belt), nullptr);
    EXPECT_EQ(ConveyorPanel::GetOutPosition(&belt), belt.GetCenter());
}
