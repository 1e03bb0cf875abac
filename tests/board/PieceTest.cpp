// A piece's own life: its colour, its destruction and removal, its recolouring; and the panel's refused hits.
#include <gtest/gtest.h>

#include "Classes/board/MovePathPoint.h"
#include "Classes/screen/views/PieceSpr.h"
#include "tests/support/PictureGame.h"

namespace {

// The red at {2, 1} can complete the bottom row, so the board has a move to offer while a test
// works on single cells without making one.
constexpr const char* kPlayable = R"(
        . . r
        r r .)";

}  // namespace

// A colour that belongs to axes or wood is replaced when another kind of piece asks for it: a
// normal piece given the axe colour gets one between red and orange, and so does a wood piece
// given the axe colour.
TEST(Piece, OnlyAxesAndWoodKeepTheirOwnColours) {
    PictureGame game({.cells = kPlayable});
    Board& cell = game.At({4, 4});
    cell.ResetPanel(GameStage::s_pPanelDef[PANEL_BASIC], 0);
    const struct {
        int kind;
        int color;
        bool kept;
    } colors[] = {
        {PIECE_NORMAL, COLOR_AXE, false}, {PIECE_NORMAL, COLOR_WOOD, false}, {PIECE_WOOD, COLOR_AXE, false},
        {PIECE_AXE, COLOR_AXE, true},     {PIECE_WOOD, COLOR_WOOD, true},    {PIECE_NORMAL, COLOR_BLUE, true},
    };
    for (const auto& [kind, color, kept] : colors) {
        SCOPED_TRACE(kind * 10 + color);
        cell.ResetPiece(GameStage::s_pPieceDef[kind], color, {.zeroCounter = true});
        EXPECT_EQ(cell.GetColorIndex() == color, kept);
        EXPECT_GE(cell.GetColorIndex(), COLOR_RED);
        if (!kept) EXPECT_LE(cell.GetColorIndex(), COLOR_ORANGE);
    }
}

TEST(Piece, ADestroyedPieceIsEmptyAtOnceAndItsCellWaitsForTheEffect) {
    PictureGame game({.cells = kPlayable, .goals = {{GOAL_COLOR, 9, COLOR_RED}}});
    Board& cell = game.At({0, 0});
    // The hit returns its 10 points immediately, but the score on the board is still 0 on the next
    // lines. Code that reads the total straight after a hit sees the old value.
    EXPECT_EQ(cell.Hit({.keepMin = true}), 10);
    EXPECT_FALSE(cell.IsPieceExist());
    EXPECT_EQ(game.Score(), 0);
    game.Driver().seconds(0.45f);
    EXPECT_FALSE(cell.IsStable());
    // Together with the step before, this places the end of the effect between 0.45 and 0.55
    // seconds. The cell becomes stable and the points and goal have arrived by then.
    game.Driver().seconds(0.1f);
    EXPECT_TRUE(cell.IsStable());
    EXPECT_EQ(game.Score(), 10);
    EXPECT_EQ(game.Claimed(0), 1);

    // A hit with no score still counts the piece for its colour.
    game.At({1, 0}).Hit({.noScore = true});
    game.RunUntil([&] { return game.At({1, 0}).IsStable(); });
    EXPECT_EQ(game.Score(), 10);
    EXPECT_EQ(game.Claimed(0), 2);
}

TEST(Piece, ARemovalFiresTheDestroyEventOnlyWhenAskedAndNeverScores) {
    PictureGame game({.cells = R"(
        . .  r
        r rM yM)",
                      .goals = {{GOAL_MONKEY, 9}}});
    game.At({1, 0}).RemovePiece({.fireEvent = true});
    // With a delay the piece stays for 0.2 seconds and the cell counts as unstable meanwhile,
    // whereas the removal above empties its cell within the call.
    game.At({2, 0}).RemovePiece({.delay = 0.2f});
    EXPECT_EQ(game.At({1, 0}).GetPiece(), nullptr);
    EXPECT_FALSE(game.At({2, 0}).IsStable());
    game.Driver().seconds(0.3f);
    EXPECT_EQ(game.At({2, 0}).GetPiece(), nullptr);
    EXPECT_TRUE(game.At({2, 0}).IsStable() && game.At({2, 0}).GetNeedDropCheck());
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.Claimed(0), 1);
    // Two monkeys started. The event of the first removal lowered the count to 1 and claimed the
    // goal.
    EXPECT_EQ(game.Stage().m_SpawnMonkey.onBoard, 1) << "the silent removal left its count alone";
}

TEST(Piece, AChangerGivesAColourlessPieceNoColour) {
    PictureGame game({.cells = "S . r \n r r ."});
    GamePiece& spiral = *game.At({0, 1}).GetPiece();
    // A spiral has no colour of its own, so it is given one by hand to make the change to none
    // visible.
    spiral.m_iColor = COLOR_GREEN;
    bool done = false;
    spiral.ChangeByChangerPanel([&] { done = true; });
    game.Driver().seconds(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(spiral.m_iColor, COLOR_NONE);
}

TEST(Piece, ASpawnedPieceStartsOneCellUpstreamOfItsSpawner) {
    PictureGame game({.cells = R"(
        _:right . r
        r       r .)"});
    Board& spawner = game.At({0, 1});
    // Red is asked for, but an axe takes its own colour. The cell flows to the right, so upstream
    // is the left, one cell length of 35 from its centre.
    GamePiece* piece = spawner.CreateDropPiece(&spawner, PIECE_AXE, COLOR_RED, false, true);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->m_iColor, COLOR_AXE);
    EXPECT_EQ(piece->m_pPieceSpr->position(), (spawner.GetCenter() + engine::Vec2{-35, 0}));
    EXPECT_EQ(piece->m_iSpawnKey, spawner.m_iIndex);
    EXPECT_EQ(spawner.CreateDropPiece(&spawner, PIECE_NONE, COLOR_RED, false, true), nullptr);
}

TEST(Piece, APanelThatRefusesAHitSaysSo) {
    PictureGame game({.cells = R"(
        lamp2 y:lockbox2 r
        r     r          .)"});
    // Pairs the returned score with what the callback reports. The callback writes to a local
    // variable, so it has to run before the hit returns, and the check fails if it never does.
    const auto hit = [&](PT at, PanelHitOptions options) {
        std::optional<bool> taken;
        const int score = game.At(at).GetPanel()->Destroy(options, [&](bool broke) { taken = broke; });
        EXPECT_TRUE(taken.has_value());
        return std::pair{score, taken.value_or(true)};
    };
    EXPECT_EQ(hit({0, 1}, {}), std::pair(0, false));
    EXPECT_EQ(game.At({0, 1}).GetPanel()->m_iStrength, kLampLit);
    EXPECT_EQ(hit({1, 1}, {}), std::pair(0, false));
    // Forcing the hit takes one of the box's two layers, and the 200 reaches the score once.
    EXPECT_EQ(hit({1, 1}, {.force = true}), std::pair(200, true));
    EXPECT_EQ(game.At({1, 1}).GetPanel()->m_iStrength, 1);
    EXPECT_EQ(game.Score(), 200);
}

TEST(Piece, FallingPiecesSpeedUpForEightSecondsOfTheDropPhase) {
    const std::pair<float, float> speeds[] = {{0.f, 14.f}, {2.f, 18.f}, {8.f, 30.f}, {20.f, 30.f}};
    // The speed is 14 plus 2 for each second, held from the eighth on: 14 + 2 * 2 = 18, 14 + 2 * 8
    // = 30, and still 30 after 20 seconds.
    for (const auto& [seconds, speed] : speeds) EXPECT_FLOAT_EQ(MovePathPoint::GetSpeed(seconds), speed) << seconds;
    // A cell's length at the start takes 35 / (2.5 * 14 * 14) seconds, a little over four frames: the fall lands on
    // the fifth frame after the one on which it starts.
    PictureGame game({.cells = R"(
        y . .
        . . r
        r r .)"});
    game.SwapUntilDrop({2, 1}, {2, 0});
    Board& below = game.At({0, 0});
    // The cell owns the piece from the start of the fall and stays unstable until it lands, so the
    // count begins here. The limit of 60 keeps a piece that never lands from hanging the test.
    game.RunUntil([&] { return below.IsPieceExist(); });
    int frames = 0;
    for (; !below.IsStable() && frames < 60; ++frames) game.Driver().frames(1);
    EXPECT_EQ(frames, 1 + 5);
}
