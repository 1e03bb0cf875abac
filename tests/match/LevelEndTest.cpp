/*
 * Plays levels to their end and beyond: the bonus that converts unused moves after a win, the
 * reasons for a loss, the continue that resumes a lost game, and what weekday events gain. Most
 * tests start from a small picture, make one decisive swap and then run the game to a given state
 * or until it settles. Continue counts, boosters and the time scale are static, so they are not
 * tied to one game object.
 */
#include <gmock/gmock.h>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/events/daily/EventTypes.h"
#include "Classes/screen/GameScene.h"
#include "tests/support/PictureGame.h"

namespace {

using testing::Contains;

// The winning match uses one of the 8 moves, so the bonus starts with 7. The tests below take
// their numbers from that.
const LevelPicture kWonByOneMatch{.cells = R"(r r . r . .
                                              . . . . . .
                                              . . . . . .)",
                                  .goals = {{GOAL_COLOR, 3, COLOR_RED}},
                                  .moves = 8,
                                  .refill = true};

// Stops as soon as the bonus has begun, with the swap started but the turn not played out, so that
// callers can measure or interrupt the conversion.
void ReachBonus(PictureGame& game) {
    game.StartSwap({3, 2}, {2, 2});
    game.RunUntil([&] { return game.Manager().m_bBonusStarted; });
}

// As the continue popup does once it is paid.
void Continue(PictureGame& game) {
    // The counter is static and may already be above zero, so the wait is for a rise over its
    // value before the call, not for a fixed number.
    const int before = GameManager::s_iContinueCount;
    game.Manager().ContinueGame();
    game.RunUntil([&] { return GameManager::s_iContinueCount > before; });
}

TEST(Bonus, TurnsEveryMoveLeftIntoASpecialPieceAndFiresThem) {
    PictureGame game(kWonByOneMatch);
    ReachBonus(game);
    const int before = game.Score();
    game.RunUntilState(TURN_WAIT_STABLE);
    EXPECT_EQ(game.Manager().GetRemainMove(), 0);
    // Each of the 7 converted moves is worth at least 300. What the pieces score when they fire
    // comes on top.
    EXPECT_GE(game.Score(), before + 7 * 300);

    ASSERT_TRUE(game.Driver().settle());
    EXPECT_EQ(game.Stage().GetDestroyableSpecialPiece(), nullptr);
    EXPECT_THAT(game.Driver().popups(), Contains("ResultPopup"));
    // The bonus plays at double speed, and a scale left at 2 would carry over into whatever is
    // shown next.
    EXPECT_EQ(KxScene::s_fTimeScale, 1.f);
}

TEST(Bonus, ATapPaysForTheMovesNotYetConverted) {
    PictureGame game(kWonByOneMatch);
    ReachBonus(game);
    const int before = game.Score();
    game.Manager().onTouchBegan({});
    game.RunUntilState(TURN_NONE);
    // One move has been converted by then for 300. The other six are paid out at once at 310 each,
    // which makes 2160 in all.
    EXPECT_EQ(game.Score(), before + 300 + 6 * 310);
}

TEST(Bonus, GoesOnWhereAPauseInterruptedIt) {
    PictureGame game(kWonByOneMatch);
    ReachBonus(game);
    game.RunUntilState(TURN_WAIT_STABLE);
    // The first press of back pauses the game and the second one resumes it. The second of waiting
    // gives the pause time to take hold.
    game.Driver().back();
    game.Driver().seconds(1);
    ASSERT_EQ(game.Manager().GetPlayState(), PLAY_PAUSED);
    game.Driver().back();
    game.RunUntil([&] { return game.Manager().GetPlayState() != PLAY_PAUSED; });
    EXPECT_EQ(game.Manager().GetPlayState(), PLAY_BONUS_TIME);
    // Play state and speed both have to come back; resuming at normal speed would leave the bonus
    // running slowly.
    EXPECT_EQ(KxScene::s_fTimeScale, 2.f);

    game.RunUntilState(TURN_NONE);
    EXPECT_EQ(game.Manager().m_iBonusMove, 7);
}

TEST(Bonus, AFirstClearFromLevelTwelveOnFillsTheBankByTheMovesLeft) {
    // The coins are not a plain product of the moves: 6 moves give 180, which is 30 each, yet 1
    // move gives 75 and 20 moves give 450. Below level 12 nothing is banked.
    const struct { int unlocked, movesLeft, coins; } cases[] = {{11, 6, 0}, {12, 1, 75}, {12, 6, 180}, {12, 20, 450}};
    for (const auto& [unlocked, movesLeft, coins] : cases) {
        LevelPicture level = kWonByOneMatch;
        // The winning match itself takes one move, so one more is granted than should be left.
        level.moves = movesLeft + 1;
        PictureGame game(level);
        DataMgr::s_pDataMgr->m_iUnlockLevel = unlocked;
        ReachBonus(game);
        // The tap cuts the conversion short. The bank must still count the moves that were left at
        // the win.
        game.Driver().tap(game.Driver().cellCenter(0));
        ASSERT_TRUE(game.Driver().settle());
        EXPECT_EQ(DataMgr::s_pDataMgr->GetBankCoin(), coins) << movesLeft << " moves left";
    }
}

// A gain of 4 is pending for an event type that cannot be found at the end. Both gain and kind
// must be cleared, and the missing event must not keep the result from opening.
TEST(Bonus, WhenTheDaysEventHasChangedItsGainIsDroppedAndTheResultStillOpens) {
    PictureGame game(kWonByOneMatch);
    GameManager& manager = game.Manager();
    manager.m_iEventType = EVENT_WEEKDAY_LAST + 1;  // no event is of this type
    manager.m_iEventKind = EVENT_COLLECT_MOVE;
    manager.m_iEventCap = 50;
    manager.m_iEventGain = 4;
    ReachBonus(game);
    ASSERT_TRUE(game.Driver().settle());
    EXPECT_EQ(manager.m_iEventGain, 0);
    EXPECT_EQ(manager.m_iEventKind, EVENT_NONE);
    EXPECT_THAT(game.Driver().popups(), Contains("ResultPopup"));
}

// The match takes the three reds and nothing refills the board, so only the cookie is left and it
// cannot become a special piece. The score still ends at exactly 1000, which is worth one star.
TEST(Bonus, WithNothingToConvertGivesUpItsMovesButStillEarnsAStar) {
    PictureGame game({.cells = "r r c r", .goals = {{GOAL_COLOR, 3, COLOR_RED}}});
    game.StartSwap({3, 0}, {2, 0});
    game.RunUntilState(TURN_NONE);
    EXPECT_EQ(game.Score(), 1000);
    EXPECT_EQ(game.Manager().GetStarCount(), 1);
}

TEST(Fail, ABoardWithoutAMoveIsLostForGood) {
    // Two pieces can never make a match, so the first board is lost without any shuffle used. The
    // second has enough pieces, but five shuffles since the last move are the limit.
    const struct {
        const char* cells;
        int shufflesSinceMove;
    } cases[] = {{". .", 0}, {". . . . \n . . . . \n . . . . \n . . . .", 5}};
    for (const auto& [cells, shufflesSinceMove] : cases) {
        SCOPED_TRACE(cells);
        PictureGame game({.cells = cells});
        game.Stage().m_iShuffleCount = shufflesSinceMove;
        ASSERT_TRUE(game.Driver().settle());
        EXPECT_EQ(game.Manager().m_iFailReason, FAIL_NO_POSSIBLE_MOVE);
        EXPECT_THAT(game.Driver().popups(), Contains("ContinuePopup"));
        // The popup does appear, but without a Continue button, as more moves would not help on a
        // board that has none.
        EXPECT_FALSE(game.Driver().tapButton("Continue"));
    }
}

TEST(Fail, TheOtherReasonsAreOfferedAContinueThatPlaysOn) {
    // The cases also fix which reason wins when several apply at once. In the second the moves run
    // out, the bomb explodes and the monkey escapes, and the bomb is reported; in the third the
    // monkey comes before the lack of moves.
    const struct {
        const char* cells;
        int moves;
        eFAIL_REASON reason;
    } cases[] = {
        {"r r . r R", 1, FAIL_OUT_OF_MOVES},
        {"r r . r R yT yM", 1, FAIL_TIME_BOMB},
        {"r r . r R yM", 1, FAIL_MONKEY_ESCAPED},
    };
    for (const auto& [cells, moves, reason] : cases) {
        SCOPED_TRACE(cells);
        PictureGame game({.cells = cells, .moves = moves, .extra = R"({"enable": {"timebomb": {"time": 1}}})"});
        game.Swap({3, 0}, {2, 0});
        ASSERT_TRUE(game.Driver().settle());
        EXPECT_EQ(game.Manager().m_iFailReason, reason);
        EXPECT_THAT(game.Driver().popups(), Contains("ContinuePopup"));

        ASSERT_TRUE(game.Driver().tapButton("Continue"));
        game.RunUntilState(TURN_IDLE);
        EXPECT_EQ(game.Manager().GetRemainMove(), moves - 1 + GameManager::kContinueMoves);
        EXPECT_TRUE(game.Manager().m_bFreeContinue);
    }
}

// The three entries of moves are steps of ease. Retries 1 and 2 grant 10, retries 3 and 4 grant
// 12, and the fifth grants 15.
TEST(Fail, TheLevelEasesWithTheThirdAndTheFifthRetry) {
    PictureGame game({.cells = ". . R", .extra = R"({"moves": [10, 12, 15]})"});
    for (const int moves : {10, 10, 12, 12, 15}) {
        // The popup is opened directly, so no game has to be lost. It must settle before its
        // button can be tapped.
        game.Manager().m_pGameScene->ShowFailPopup();
        ASSERT_TRUE(game.Driver().settle());
        ASSERT_TRUE(game.Driver().tapButton("Retry"));
        ASSERT_TRUE(game.Driver().settle());
        EXPECT_EQ(game.Manager().GetRemainMove(), moves);
    }
}

TEST(Fail, MoreMovesMadeThanGrantedIsOutOfMovesToo) {
    PictureGame game({.cells = "r r . r R", .moves = 1});
    // With one move granted and one already used, the swap makes it two. The balance goes below
    // zero, which a check for exactly zero would miss.
    game.Manager().m_iUsedMove = 1;
    game.Swap({3, 0}, {2, 0});
    EXPECT_EQ(game.Manager().m_iFailReason, FAIL_OUT_OF_MOVES);
}

TEST(Continue, GivesFiveMovesToThePlayerAndToTheBombsOnlyWhenOneExploded) {
    // In the first case the bomb runs from 1 to 0 and explodes with moves to spare, so it restarts
    // with the continue's moves. In the second the bomb only ticks from 9 to 8 and must stay
    // there, since the moves ran out and not the bomb.
    const struct {
        const char* rule;
        int moves;
        eFAIL_REASON reason;
        int bombAfter;
    } cases[] = {
        {R"({"enable": {"timebomb": {"time": 1}}})", 3, FAIL_TIME_BOMB, 0 + GameManager::kContinueMoves},
        {R"({"enable": {"timebomb": {"time": 9}}})", 1, FAIL_OUT_OF_MOVES, 8},
    };
    for (const auto& [rule, moves, reason, bombAfter] : cases) {
        SCOPED_TRACE(rule);
        PictureGame game({.cells = "r r . r R yT", .moves = moves, .extra = rule});
        game.Swap({3, 0}, {2, 0});
        EXPECT_EQ(game.Manager().m_iFailReason, reason);
        Continue(game);
        game.FinishTurn();
        EXPECT_EQ(game.Manager().m_iStateId, TURN_IDLE);
        EXPECT_EQ(game.Manager().GetRemainMove(), moves - 1 + GameManager::kContinueMoves);
        EXPECT_EQ(game.At({5, 0}).GetPiece()->GetTimeBombTime(), bombAfter);
    }
}

TEST(Continue, BringsItemsFromTheSecondPaidOneAndKeepsTheCountsTrue) {
    PictureGame game({.cells = "rC yC gC R", .moves = 0});
    // Items replace the three chameleons. The third continue makes a line; the fourth adds a line
    // and a bomb and so uses up the last two, leaving nothing for the fifth. The rainbow is not
    // replaced.
    const struct {
        int lines, bombs;
    } expected[] = {{0, 0}, {0, 0}, {1, 0}, {2, 1}, {2, 1}};  // the first is free; the last finds no cell
    for (const auto& [lines, bombs] : expected) {
        Continue(game);
        EXPECT_EQ(game.CountPieces({PIECE_HORIZONTAL, PIECE_VERTICAL}), lines);
        EXPECT_EQ(game.CountPieces({PIECE_BOMB}), bombs);
        // A replaced chameleon must also leave the spawn counter, which here goes 3, 3, 2, 0, 0. A
        // stale count would mislead later spawning.
        EXPECT_EQ(game.Stage().m_SpawnChameleon.onBoard, game.CountPieces({PIECE_CHAMELEON}));
    }
}

// Today's weekday event counts during the level what its kind collects, never more than it still needs.
TEST(Weekday, CountsOnlyWhatItsKindCollectsAndNoMoreThanIsLeft) {
    // Three reds give 3, or 2 when the cap is 2. A line event counts the red line piece once and
    // ignores the plain reds, and a move event gains nothing from a move made.
    const struct {
        const char* cells;
        int kind, sub, cap, gain;
    } cases[] = {
        {"r r . r", EVENT_COLLECT_RED, COLOR_RED, 50, 3},      {"r r . r", EVENT_COLLECT_RED, COLOR_RED, 2, 2},
        {"y y . y", EVENT_COLLECT_RED, COLOR_RED, 50, 0},      {"r| r . r", EVENT_COLLECT_LINE, COLOR_NONE, 50, 1},
        {"rB r . r", EVENT_COLLECT_LINE, COLOR_NONE, 50, 0},   {"rB r . r", EVENT_COLLECT_BOMB, COLOR_NONE, 50, 1},
        {". . r R", EVENT_COLLECT_RAINBOW, COLOR_NONE, 50, 1}, {"rD r . r", EVENT_COLLECT_DOLPHIN, COLOR_NONE, 50, 1},
        {"r| r . r", EVENT_COLLECT_MOVE, COLOR_NONE, 50, 0},
    };
    for (const auto& [cells, kind, sub, cap, gain] : cases) {
        SCOPED_TRACE(testing::Message() << cells << " kind " << kind);
        PictureGame game({.cells = cells});
        GameManager& manager = game.Manager();
        // The lookup depends on the day the test runs and may find nothing, hence the null check.
        const EventData* today = EventMgr::s_pEventMgr->FindWeekEventData();
        manager.m_iEventType = today ? today->m_iType : EVENT_NONE;  // the event has not changed since the start
        manager.m_iEventKind = kind;
        manager.m_iEventSub = sub;
        manager.m_iEventCap = cap;
        manager.m_iEventGain = 0;
        game.Swap({3, 0}, {2, 0});
        EXPECT_EQ(manager.m_iEventGain, gain);
    }
}

}  // namespace
