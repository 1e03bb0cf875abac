// The stage's grid: where its cells lie, the frame around the used ones, and which touches become swaps.
#include <gmock/gmock.h>

#include "tests/support/PictureGame.h"

namespace {

// The rainbow keeps a move open, so that the turn ends idle and not in a shuffle.
constexpr char kOneRedMatch[] = R"(r r . r
                                   . . . R)";

std::vector<std::string> Tiles(const GameStage& stage) {
    std::vector<std::string> tiles;
    for (const auto& child : stage.m_pFrameLayer->children()) {
        if (const auto* tile = dynamic_cast<const engine::Sprite*>(child.get())) tiles.push_back(tile->imageName());
    }
    return tiles;
}

TEST(Stage, FindsItsCellsByIndexAndByColumnAndRow) {
    const PictureGame game({.cells = kOneRedMatch});
    const GameStage& stage = game.Stage();
    EXPECT_EQ(stage.GetBoard(-1), nullptr);
    EXPECT_EQ(stage.GetBoard(kCellCount), nullptr);
    EXPECT_EQ(stage.GetBoard(10)->m_pt, (PT{1, 1}));
    EXPECT_EQ(stage.GetBoard(9, 0), nullptr);
    EXPECT_EQ(stage.GetBoard(2, 7)->m_iIndex, 7 * kBoardSize + 2);
    EXPECT_EQ(stage.GetBoardByWolrdPosition(stage.WorldPositionForBoard(10)), stage.GetBoard(1, 1));
}

// The board is centred on the cells it uses, and framed along their outline.
TEST(Stage, CentresAndFramesTheCellsItUses) {
    const std::string row = ". . . . . . . . .\n";
    std::string full;
    for (int y = 0; y < kBoardSize; ++y) full += row;
    const struct {
        std::string cells;
        engine::Vec2 offset;
        std::vector<std::string> tiles;
    } boards[] = {
        {full, {3, 0}, {}},
        {"# # R # #",
         {3 + 4 * 17.5f, 8 * 17.5f},
         {"tile/tile_8.png", "tile/tile_4.png", "tile/tile_2.png", "tile/tile_1.png"}},
        {kOneRedMatch, {3 + 5 * 17.5f, 7 * 17.5f}, {}},
    };
    for (const auto& [cells, offset, tiles] : boards) {
        SCOPED_TRACE(cells);
        const PictureGame game({.cells = cells});
        EXPECT_EQ(game.Stage().m_pBoardLayer->position(), offset);
        if (!tiles.empty()) EXPECT_EQ(Tiles(game.Stage()), tiles);
        if (cells == full) EXPECT_THAT(Tiles(game.Stage()), testing::Not(testing::Contains("tile/tile_15.png")));
    }
}

// Positions are of cells in the picture above; "off" lies off the board.
TEST(Stage, OnlyATouchThatStartsOnAPieceThatCanMoveSwaps) {
    const struct {
        const char* name;
        std::vector<PT> path;  // down, slides, up
        int score;
    } touches[] = {
        {"a swipe", {{3, 1}, {2, 1}}, 30},
        {"off the board and back onto the neighbour", {{3, 1}, {-3, -3}, {2, 1}}, 30},
        {"off the board only", {{3, 1}, {-3, -3}}, 0},
        {"from a hole", {{4, 1}, {3, 1}, {2, 1}}, 0},
        {"from off the board", {{-3, -3}, {3, 1}, {2, 1}}, 0},
    };
    for (const auto& [name, path, score] : touches) {
        SCOPED_TRACE(name);
        PictureGame game({.cells = kOneRedMatch});
        const GameStage& stage = game.Stage();
        const auto at = [&](PT cell) -> engine::Touch {
            return {stage.m_pBoardLayer->toWorld((engine::Vec2{cell.x, cell.y} + engine::Vec2{0.5f, 0.5f}) * 35.f)};
        };
        game.Manager().onTouchBegan(at(path.front()));
        for (size_t step = 1; step < path.size(); ++step) game.Manager().onTouchMoved(at(path[step]));
        game.Manager().onTouchEnded(at(path.back()));
        game.FinishTurn();
        EXPECT_EQ(game.Score(), score);
    }
}

}  // namespace
