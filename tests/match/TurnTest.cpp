/*
 * Plays turns on boards drawn as text and checks what they leave behind: cells, moves, score,
 * stars, hint and state. PictureGame builds the level and lets it start, so a test can check the
 * state straight after construction. The last line of a picture is row y = 0, and cells are
 * written {x, y}. Swap() plays its turn out, whereas touches sent straight to the GameManager need
 * FinishTurn() before the result is read.
 */
#include <gmock/gmock.h>

#include "Classes/core/DataMgr.h"
#include "Classes/screen/views/FrogSpr.h"
#include "tests/support/PictureGame.h"
#include "tests/support/TempDir.h"

namespace {

// The rainbow keeps a move open, so that the turn ends idle and not in a shuffle.
constexpr char kOneRedMatch[] = R"(r r . r
                                   . . . R)";

TEST(Turn, AMatchCostsAMoveAndASwapWithoutOneIsUndone) {
    PictureGame game({.cells = kOneRedMatch});
    // The red from (0, 1) lines up with nothing in the lower row, so both pieces go back and the
    // count stays at 20.
    game.Swap({0, 1}, {0, 0});
    EXPECT_EQ(game.Cells(), Picture(kOneRedMatch));
    EXPECT_EQ(game.Manager().GetRemainMove(), 20);

    // The red at (3, 1) moves to (2, 1) and completes r r r in the top row. The three cells stay
    // empty, because this board is not refilled.
    game.Swap({3, 1}, {2, 1});
    EXPECT_EQ(game.Cells(), Picture("_ _ _ . \n . . . R"));
    EXPECT_EQ(game.Manager().GetRemainMove(), 19);
    EXPECT_EQ(game.Score(), 30);
}

TEST(Turn, EachMatchOfACascadeScoresMore) {
    PictureGame game({.cells = R"(# # y # # R
                                  r r . y y .
                                  # # r # # #)"});
    // The red at (2, 0) rises into the middle row and clears three reds for 30. The yellow at (2,
    // 2) then falls to (2, 1), beside the two yellows there, and this second match pays 60. The
    // combo counts from 0, so it stands at 1 after two matches.
    game.Swap({2, 0}, {2, 1});
    EXPECT_EQ(game.Score(), 30 + 60);
    EXPECT_EQ(game.Stage().m_iCombo, 1);
}

TEST(Turn, ADiagonalDragSwapsSideways) {
    PictureGame game({.cells = kOneRedMatch});
    // From (3, 1) to (0, 0) is three columns but only one row, so the longer, horizontal part
    // decides and the piece swaps with (2, 1).
    const engine::Vec2 from = game.Stage().WorldPositionForBoard(kBoardSize + 3);
    game.Manager().onTouchBegan({from});
    game.Manager().onTouchMoved({game.Stage().WorldPositionForBoard(0)});
    game.FinishTurn();
    EXPECT_EQ(game.Score(), 30);
}

TEST(Turn, AHeldFingerSwapsOnlyWhileTheGameWaitsForIt) {
    PictureGame game({.cells = kOneRedMatch});
    GameManager& manager = game.Manager();
    const engine::Touch neighbour{game.Stage().WorldPositionForBoard(kBoardSize + 2)};
    ASSERT_TRUE(manager.onTouchBegan({game.Stage().WorldPositionForBoard(kBoardSize + 3)}));

    // The finger goes down once and stays down for the whole test. The same slide is then tried
    // while paused, during the hammer's turn and after the held piece is destroyed, and it must
    // start no swap in any of them.
    manager.SetPlayState(PLAY_PAUSED);
    manager.onTouchMoved(neighbour);
    EXPECT_EQ(manager.m_iStateId, TURN_IDLE);
    manager.SetResume();

    game.Stage().UseHammerItem(&game.At({3, 1}));
    manager.onTouchMoved(neighbour);
    EXPECT_EQ(manager.m_iStateId, TURN_WAIT_STABLE);

    game.FinishTurn();
    manager.onTouchMoved(neighbour);  // the piece under the finger is gone
    EXPECT_EQ(manager.m_iStateId, TURN_IDLE);
}

TEST(Turn, AHeldFingerDoesNotTapAFrogInTheMiddleOfATurn) {
    PictureGame game({.cells = "r r . r \n bF . . R", .extra = R"({"frogCount": 1})"});
    // The frog has to be fed to its count of 1 first, since the tap at the end must open its
    // popup. Without that, the missing popup in mid-turn would prove nothing.
    static_cast<FrogSpr*>(game.At({0, 0}).GetPiece()->m_pPieceSpr)->AddEatingCount(1, true);
    const engine::Touch onFrog{game.Driver().cellCenter(0)};
    ASSERT_TRUE(game.Manager().onTouchBegan(onFrog));
    game.Stage().UseHammerItem(&game.At({3, 1}));
    game.Manager().onTouchEnded(onFrog);
    EXPECT_TRUE(game.Driver().popups().empty());

    game.FinishTurn();
    game.Driver().tap(onFrog.location);
    EXPECT_EQ(game.Driver().popups(), std::vector<std::string>{"UseItem"});
}

TEST(Turn, OnlyALevelOfTenMovesOrMoreWarnsAtFive) {
    const auto isWarning = [](const auto& node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node.get());
        return sprite && sprite->imageName() == "play/move_warn.png";
    };
    const struct {
        int moves, left;
        bool warns;
    } cases[] = {{10, 5, true}, {10, 4, false}, {9, 5, false}};
    for (const auto& [moves, left, warns] : cases) {
        PictureGame game({.cells = kOneRedMatch, .moves = moves});
        // The swap itself uses one more move, hence the extra 1. For 10 moves with 5 left, 4 are
        // set as used and the swap makes it 5.
        game.Manager().m_iUsedMove = moves - left - 1;
        game.Swap({3, 1}, {2, 1});
        EXPECT_EQ(std::ranges::any_of(game.Manager().children(), isWarning), warns) << left << " of " << moves;
    }
}

TEST(Turn, TheScoreLightsEveryStarWhoseThresholdItReaches) {
    PictureGame game({.cells = kOneRedMatch, .extra = R"({"starscore": [100, 200, 300]})"});
    GameManager& manager = game.Manager();
    // The negative step is ignored: 99 + 1 + 99 + 500 gives the 699 checked below. The score
    // before the last step is therefore 199, one short of the second star, and that last step
    // lights two stars at once.
    const struct { int added, stars; } steps[] = {{99, 0}, {1, 1}, {-50, 1}, {99, 1}, {500, 3}};
    for (const auto& [added, stars] : steps) {
        manager.IncreaseScore(added);
        EXPECT_EQ(manager.GetStarCount(), stars) << "at " << manager.m_iScore;
    }
    EXPECT_EQ(manager.m_iScore, 699);
}

// A lesson points at fixed cells, so its level deals the same board every time; other levels are dealt anew.
TEST(Turn, ALevelWithALessonIsDealtTheSameEveryTime) {
    const TempDir folder;
    drive::Driver game{{.data = folder.path()}};
    ASSERT_TRUE(game.reachMap());
    const auto deal = [&](int level) {
        game.level(level);
        game.settle();
        std::vector<int> colours;
        for (const Board* cell : GameManager::s_pGM->m_pCurStage->Cells()) colours.push_back(cell->GetColorIndex());
        // The seed is returned along with the colours, so that a change of seed shows even if two
        // deals happened to look alike.
        return std::pair{GameManager::s_pGM->m_iRandomSeed, colours};
    };
    constexpr int kFirstLesson = 1;
    ASSERT_TRUE(DataMgr::s_pDataMgr->GetLevelTutorialDataStage(kFirstLesson, 0));
    const auto first = deal(kFirstLesson);
    EXPECT_EQ(first.first, 0);
    // Moving the clock would change the seed of an ordinary level, as the second half of the test
    // shows. Here the seed has to stay 0.
    game.setClock(DataMgr::GetCurTime() + 100);
    EXPECT_EQ(deal(kFirstLesson), first);
    const int seed = deal(PictureGame::kLevel).first;
    game.setClock(DataMgr::GetCurTime() + 100);
    EXPECT_NE(deal(PictureGame::kLevel).first, seed);
}

TEST(Turn, ThreeFrogsInARowDoNotMatchForEver) {
    // The three reds already stand in a row when the level starts. The game must still come to
    // rest, and without scoring for them.
    PictureGame game({.cells = "rF rF rF . \n . . . R"});
    EXPECT_EQ(game.Manager().m_iStateId, TURN_IDLE);
    EXPECT_EQ(game.Score(), 0);
}

TEST(Turn, AnEmptyCellThatNoChainVisitsDoesNotHoldUpTheDrop) {
    PictureGame game({.cells = R"(_:up   _:right # .
                                  _:left _       # R)"});  // a ring has no bottom
    // Idle with no drop outstanding is the proof: a cell still counted as waiting for a piece
    // would keep the turn open.
    EXPECT_EQ(game.Manager().m_iStateId, TURN_IDLE);
    EXPECT_EQ(game.Stage().m_iNeedDropCount, 0);
}

// Each later board also offers the weaker move. In the second, (0, 1) could go up to complete the
// top row, but the square at (1, 1) wins. In the third, the red could go up to join a line, but
// merging the two special pieces wins. The matched list leaves out the mover, so a line gives 2, a
// square 3 and a merge 0.
TEST(Turn, TheHintPrefersAMergeToASquareAndASquareToALine) {
    const struct {
        const char* cells;
        PT mover, target;
        size_t matched;
    } cases[] = {
        {". . . \n . r r \n r . .", {0, 0}, {0, 1}, 2},
        {". r r \n r . r \n . . .", {0, 1}, {1, 1}, 3},
        {". . . \n . r r \n r- y| .", {0, 0}, {1, 0}, 0},
    };
    for (const auto& [cells, mover, target, matched] : cases) {
        SCOPED_TRACE(cells);
        PictureGame game({.cells = cells});
        const HintBoard& hint = game.Stage().m_HintBoard;
        EXPECT_EQ(hint.mover, &game.At(mover));
        EXPECT_EQ(hint.target, &game.At(target));
        EXPECT_EQ(hint.matched.size(), matched);
    }
}

// A line in any direction is looked for before a square in any; the scratch lists keep what answered.
TEST(Turn, AMoveIsFoundByItsLineBeforeASquareInAnEarlierDirection) {
    PictureGame game({.cells = R"(r r .
                                  r . .
                                  . r .
                                  r . r)"});
    GameStage& stage = game.Stage();
    ASSERT_TRUE(stage.GetCanSwapping(&game.At({1, 1})));  // up makes a square, down a line
    // These are the two reds on either side of (1, 0), the cell below the piece. The square above
    // would have used (0, 2), (0, 3) and (1, 3) instead.
    EXPECT_THAT(stage.m_listMatch1, testing::UnorderedElementsAre(&game.At({0, 0}), &game.At({2, 0})));
    EXPECT_TRUE(stage.m_listMatch2.empty());
}

TEST(Turn, ABoardWithoutAMoveIsShuffledAndAPauseDoesNotDisturbThat) {
    PictureGame game({.cells = ". . . . \n . . . . \n . . . . \n . . . .", .refill = true});
    ASSERT_EQ(game.Manager().m_iStateId, TURN_SHUFFLE);
    // The pause falls in the middle of the shuffle, which must not set the game playing again on
    // its own. After the resume it finishes, leaves a board with a move and costs none of the 20
    // moves.
    game.Manager().SetPlayState(PLAY_PAUSED);
    game.Driver().seconds(1);
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_PAUSED);

    game.Manager().SetResume();
    game.RunUntilState(TURN_IDLE);
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_PLAYING);
    EXPECT_FALSE(game.Stage().CheckSuffle());
    EXPECT_EQ(game.Manager().GetRemainMove(), 20);
}

TEST(Turn, TheStartBoardIsRecolouredUntilNothingMatches) {
    PictureGame game({.cells = R"(? ? ? ? ? ?
                                  ? ? ? ? ? ?
                                  ? ? ? ? ? ?
                                  ? ? ? ? ? R)",
                      .extra = R"({"prob": {"hard": [9, 9, 9]}})"});
    // A match left on the dealt board would have been cleared and scored when the level started,
    // so 0 shows that there was none.
    EXPECT_EQ(game.Score(), 0);
}

TEST(Turn, PreLevelBoostersArePlacedAndOnlyBoughtOnesAreCharged) {
    // These flags are static and are read as the level starts, so they must be set before the
    // PictureGame is built.
    std::ranges::fill(GameManager::s_bReadyItem, true);
    GameManager::s_bFreeReadyItem[READY_ITEM_BOMB] = true;
    PictureGame game({.cells = ". . . . \n . . . ."});

    EXPECT_EQ(game.CountPieces({PIECE_HORIZONTAL, PIECE_VERTICAL}), 1);
    EXPECT_EQ(game.CountPieces({PIECE_BOMB}), 1);
    EXPECT_EQ(game.CountPieces({PIECE_RAINBOW}), 1);
    // The bomb was free, so its stock stays one above the other two, which were each charged one.
    EXPECT_EQ(DataMgr::s_pDataMgr->m_iReadyItem, (std::array{3, 4, 3}));
}

}  // namespace
