// Reading stage files, sound and unsound: no file may crash or hang the game.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "Classes/board/GameLevel.h"
#include "Classes/core/KxScene.h"
#include "Classes/match/StageMission.h"
#include "tests/support/PictureGame.h"

using testing::ElementsAre;

namespace {

constexpr const char* kPlayable = R"(
        . . r
        r r .)";

// The deck holds a colour once for each point of its weight, so counting its entries gives the
// weight that was read.
int CountInDeck(const GameStage& stage, int color) {
    return static_cast<int>(std::ranges::count(stage.m_pColorDeck, color));
}

}  // namespace

TEST(LevelFile, AnOldVersionReturnsToTheMap) {
    // Version 3 counts as too old, so loading ends on the map and no board is played.
    PictureGame game({.cells = kPlayable, .extra = R"({"version": 3})"});
    EXPECT_EQ(game.Driver().scene(), SCENE_MAP);
}

TEST(LevelFile, SettingsAreReadAndAbsentOnesAreZero) {
    const PictureGame game({.cells = kPlayable, .extra = R"({
        "moves": [7, 8, 9], "starscore": [10, 20, 30, 40], "dolphinOrder": 9,
        "prob": {"hard": [10, 0, 5, -1, 3, 0, 99]},
        "spawn": {"key": [0, 1]},
        "enable": {"key": {"enable": true, "per": 1, "max": 2, "min": 3, "spawn": 4}}})"});
    const GameStage& stage = game.Stage();
    // Only the first of the listed move counts is used.
    EXPECT_EQ(stage.m_iMoveCount, 7);
    // There are three star scores, so the fourth number is dropped.
    EXPECT_THAT(stage.m_iStarScore, ElementsAre(10, 20, 30));
    // The file may give a single number instead of a list, and it becomes the first order.
    EXPECT_EQ(stage.m_iDolphinTargetOrders[0], 9);
    // 10, 0, 5, 3 and 0 add up to 18. The -1 counts as 0, and the 99 is ignored because it is a
    // seventh weight for six colours.
    EXPECT_EQ(stage.m_iProbTotal, 18);
    EXPECT_EQ(CountInDeck(stage, COLOR_GREEN), 5);
    EXPECT_EQ(CountInDeck(stage, COLOR_PURPLE), 3);
    // The list in the file is shorter than the mask, and the columns it does not name stay 0.
    EXPECT_THAT(stage.m_bSpawnMask[SPAWN_MASK_KEY], ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0));
    const stEnablePiece& key = stage.m_EnableKey;
    EXPECT_THAT((std::vector{int{key.enable}, key.per, key.max, key.min, key.spawn}), ElementsAre(1, 1, 2, 3, 4));
    EXPECT_EQ(stage.m_iFrogCount, 0);
    EXPECT_EQ(stage.m_EnableTimeBomb.time, 0);
    // Side drops are the exception among the absent settings: without an entry they are on.
    EXPECT_TRUE(stage.m_bSideTop);
}

TEST(LevelFile, UnknownKindsAndNumbersOutOfRangeLoadAsPlainOnes) {
    const PictureGame game({.cells = kPlayable, .extra = R"({
        "dolphinOrder": 19, "enable": {"mystery": {"prob": -1}}, "prob": {"hard": [0, 0]},
        "board": {"panels": [44, -1], "strengths": [3, 3], "pieces": [23, 24, 29, -5], "startPieces": null,
                  "colors": [9, 7], "dropDirections": [4, -1], "gold": [81, -1]}})"});
    // The lists start at cell 0, so the odd values land in the first cells of the bottom row. The
    // loop still visits every cell, because one bad entry must not shift or spoil the others.
    const GameStage& stage = game.Stage();
    for (const Board* cell : stage.Cells()) {
        SCOPED_TRACE(cell->m_iIndex);
        EXPECT_EQ(cell->GetPndType(), PANEL_BASIC);
        // The strength of 3 in the file is not kept once its panel has been replaced by a basic
        // one.
        EXPECT_EQ(cell->GetPanel()->m_iStrength, 0);
        EXPECT_EQ(cell->GetPDType(), PIECE_NORMAL);
        EXPECT_EQ(cell->m_iGravity, GRAVITY_FROM_ABOVE);
        EXPECT_TRUE(cell->GetColorIndex() >= COLOR_RED && cell->GetColorIndex() <= COLOR_ORANGE);
    }
    EXPECT_EQ(stage.m_iDolphinTargetOrders[0], 0);
    EXPECT_EQ(stage.m_EnableMystery.prob, 0);
    // When all weights are 0 the colours share the deck equally, so the entries for one colour
    // times the number of colours give the total. The next check is needed because an empty deck
    // would satisfy this one too.
    EXPECT_EQ(CountInDeck(stage, COLOR_ORANGE) * kColorCount, stage.m_iProbTotal);
    EXPECT_GT(stage.m_iProbTotal, 0);
}

TEST(LevelFile, EachStageHasItsOwnFile) {
    // The first stage has no suffix. From the second on, the index counted from 0 is added, so
    // index 2 gives "_2".
    EXPECT_EQ(GameLevel::sGetFileName(12, 0), "level/12.lv");
    EXPECT_EQ(GameLevel::sGetFileName(12, 2), "level/12_2.lv");
}

// Cell by cell from the bottom left, each cell that holds pieces draws its colour from the deck, and a random colour
// frame draws its own (it holds no piece). Colours that the file gives take none, and hold through the clearing of the
// start board's matches.
TEST(LevelFile, TheDeckIsDrawnInCellOrderAndGivenColoursStay) {
    const PictureGame game({.cells = "r r r # ? frame ?"});
    const GameStage& stage = game.Stage();
    EXPECT_EQ(game.Score(), 30) << "the file's line of three is left to match";
    // Columns 0 to 2 have their colours from the file and column 3 is a hole, so the first draw
    // goes to column 4. The frame in column 5 takes the second and adds it to its base kind, and
    // column 6 gets the third.
    EXPECT_EQ(game.At({4, 0}).GetColorIndex(), stage.m_pColorDeck[0]);
    EXPECT_EQ(game.At({5, 0}).GetPndType(), PANEL_FRAME_RANDOM + stage.m_pColorDeck[1]);
    EXPECT_EQ(game.At({6, 0}).GetColorIndex(), stage.m_pColorDeck[2]);
}

TEST(LevelFile, ACellWithoutAStartPieceIsFilledByTheFirstDrop) {
    const PictureGame game({.cells = R"(
        . . r y
        r r . r)",
                            .extra = R"({"board": {"startPieces": [1, 1, 1, 0]}})"});
    // The 0 is for cell 3, the right end of the bottom row, so the r drawn there is never made.
    // The y above falls into its place, and without refill {3, 1} stays empty.
    EXPECT_EQ(game.At({3, 0}).GetColorIndex(), COLOR_YELLOW);
    EXPECT_FALSE(game.At({3, 1}).IsPieceExist());
}

TEST(LevelFile, AxesAndWoodHaveTheirOwnColours) {
    const PictureGame game({.cells = "A W S", .extra = R"({"board": {"colors": [1, 0, 3]}})"});
    // The colours 1, 0 and 3 in the file are ignored, since these kinds settle their own.
    EXPECT_EQ(game.At({0, 0}).GetColorIndex(), COLOR_AXE);
    EXPECT_EQ(game.At({1, 0}).GetColorIndex(), COLOR_WOOD);
    EXPECT_EQ(game.At({2, 0}).GetColorIndex(), COLOR_NONE);
}

TEST(LevelFile, OnlyAnEntryWithItsExitIsAPortal) {
    const PictureGame game({.cells = "c:in1 c:out1 c:in2 c:in3 c:in3 c:out1"});
    std::vector<int> types;
    for (int x = 0; x < 6; ++x) types.push_back(game.At({x, 0}).m_iPortalType);
    // Number 1 has both ends, and its first entry and first exit form the pair. The 2 has no exit,
    // neither do the two 3s, and the second exit numbered 1 is left over. All of these become
    // plain cells.
    EXPECT_THAT(types, ElementsAre(PORTAL_ENTRY, PORTAL_EXIT, PORTAL_NONE, PORTAL_NONE, PORTAL_NONE, PORTAL_NONE));
    EXPECT_EQ(game.Stage().m_iPortalCount, 1);
}

TEST(LevelFile, BrokenCakesAreFloorAndBeltsCannotBreak) {
    const PictureGame game({.cells = R"(
        cakeB2 cakeA2 cakeB2 cakeA2 cakeB2 #
        cakeC2 cakeD2 cakeC2 cakeD2 #      c:belt3)"});
    // A whole cake has A and B above D and C, which only columns 1 and 2 show. Column 0 is a right
    // half with no left one, and the left half in column 3 lacks its C, because column 4 has a
    // hole there. The belt loses the strength of 3 that the file gave it.
    EXPECT_EQ(game.Cells(), Picture(R"(
        _ cakeA2 cakeB2 _ _ #
        _ cakeD2 cakeC2 _ # c:belt)"));
}

TEST(LevelFile, ARoadNeedsTwoCellsAndAWalker) {
    const struct {
        const char* cells;
        const char* road;
        // The entry at 99 is off the grid and is skipped, so the first road has three cells and
        // needs two steps. -1 means that there is no road: the second case keeps a single cell,
        // and the third has no walker at its start.
        int steps;
    } roads[] = {
        {"I c Z", R"([{"i": 0}, {"i": 99}, {"i": 1, "type": 1}, {"i": 2, "type": 2}])", 2},
        {"I c Z", R"([{"i": 0}, {"i": 99}])", -1},
        {"c c Z", R"([{"i": 0}, {"i": 1, "type": 1}, {"i": 2, "type": 2}])", -1},
    };
    for (const auto& [cells, road, steps] : roads) {
        SCOPED_TRACE(road);
        const PictureGame game({.cells = cells, .extra = std::string(R"({"board": {"roadinfos": )") + road + "}}"});
        EXPECT_EQ(game.Stage().m_iRoadStepsNeeded, steps);
        // A road that was rejected must not leave its tiles behind on the board.
        EXPECT_EQ(game.At({0, 0}).m_pRoadSpr != nullptr, steps > 0);
    }
}

TEST(LevelFile, AFifthGoalAndAFifthStageAreIgnored) {
    const LevelPicture stage = {
        .cells = kPlayable,
        .goals = {{GOAL_COOKIE, 1}, {GOAL_CAGE, 1}, {GOAL_FROST, 1}, {GOAL_CAKE, 1}, {GOAL_HIDDEN, 1}}};
    const PictureGame game = PictureGame::WithStages({stage, stage, stage, stage, stage});
    // The total adds up the moves of the stages that were kept, so a fifth stage would show up
    // here.
    EXPECT_EQ(game.Manager().m_iTotalMove, kMaxStages * stage.moves);
    EXPECT_EQ(game.Stage().m_pStageMission->m_iCount, kMaxGoals);
    // The goal for hidden objects is the fifth in the list. Since it is dropped, it must not
    // switch on what goes with it either.
    EXPECT_FALSE(game.Stage().m_bHiddenShade);
}

// Boards of random numbers, most of them near the format. Each must come to rest, and again after being hit all over.
TEST(LevelFile, RandomBoardsComeToRest) {
    using json98::Json;
    for (unsigned seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        // The standard fixes the numbers this generator gives for a seed, so the seed in a failure
        // message brings back the same board. The remainder below keeps that true, while the
        // results of the library's distributions may differ between platforms.
        std::mt19937 random(seed);
        // Both ends are included.
        const auto any = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
        const auto cells = [&](int usual, int oneIn, int highest) {
            Json::array values;
            // About one value in oneIn is random, and the rest are the usual one. The range begins
            // at -1 and may end one past the last kind, so values just outside the format turn up
            // too.
            for (int i = 0; i < kCellCount; ++i) values.emplace_back(any(1, oneIn) == 1 ? any(-1, highest) : usual);
            return values;
        };
        // One maker serves portals, panel details, roads and hidden objects, so every entry has
        // the keys of all four. The cell number may be -1 or kCellCount, each just off the grid,
        // and the same cell may come up twice.
        const auto entries = [&] {
            Json::array list;
            for (int count = any(0, 12); count > 0; --count) {
                list.emplace_back(Json::object{{"i", any(-1, kCellCount)},
                                               {"type", any(0, 4)},
                                               {"index", any(0, 3)},
                                               {"ptype", int{PANEL_CONVEYOR}},
                                               {"in_d", any(0, 4)},
                                               {"out_d", any(0, 4)},
                                               {"rot", any(0, 4)}});
            }
            return list;
        };
        const Json board = Json::object{{"panels", cells(PANEL_BASIC, 3, PANEL_TYPE_COUNT)},
                                        {"strengths", cells(1, 2, 4)},
                                        {"pieces", cells(PIECE_NORMAL, 3, PIECE_TYPE_COUNT)},
                                        {"startPieces", cells(1, 4, 1)},
                                        {"colors", cells(0, 4, 9)},
                                        {"shaded", cells(0, 3, 4)},
                                        {"dropDirections", cells(0, any(1, 8), GRAVITY_COUNT)},
                                        {"portal", entries()},
                                        {"panelinfos", entries()},
                                        {"roadinfos", entries()},
                                        {"hiddenInfo", entries()}};
        PictureGame game({.refill = true, .extra = Json(Json::object{{"board", board}}).dump()});
        // A board may leave the idle state for good, for instance when its game is over, so
        // further rounds are played only while it waits for a move.
        for (int round = 0; round < 5 && game.Manager().m_iStateId == TURN_IDLE; ++round) {
            game.Stage().StopHint();
            // Ten hits at random, where a cell may be hit twice or have nothing to hit. They come
            // from outside a swap, so the test reports the move itself before it lets the turn run
            // out.
            for (int hit = 0; hit < 10; ++hit) game.Stage().GetBoard(any(0, kCellCount - 1))->Hit();
            game.Stage().OnPlayerMove();
            game.Stage().WaitStable(0.f);
            game.FinishTurn();
            // A hold that is taken and never given back would leave this above 0, and the board
            // would never come to rest.
            EXPECT_EQ(game.Stage().m_iUnstableCount, 0);
        }
    }
}
