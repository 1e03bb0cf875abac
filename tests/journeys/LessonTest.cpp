// The shipped lessons, followed by real touches: each points at what it teaches, and its move shows that at work.
#include <gtest/gtest.h>

#include <set>

#include "Classes/board/Board.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxDataBase.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/match/StageMission.h"
#include "Classes/screen/Tutorial.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/levels/Plan.h"

namespace {

using Subject = std::function<bool(const Board*)>;
using Progress = std::function<int()>;

// Valid only while a level is loaded. A caller that may be on the map has to test s_pGM first.
GameManager& Level() {
    return *GameManager::s_pGM;
}
// Looked up anew on each call, so the measures below follow the game when it changes to another
// stage or level.
GameStage& Stage() {
    return *Level().m_pCurStage;
}

Subject Piece(int kind) {
    return [kind](const Board* cell) { return cell->GetPDType() == kind; };
}
Subject Panel(int kind) {
    return [kind](const Board* cell) { return cell->GetPndType() == kind; };
}
bool Shaded(const Board* cell) {
    return cell->GetShade() > 0;
}

int Score() {
    return Level().m_iScore;
}
int FirstGoal() {
    return Stage().m_pStageMission->m_iClaimed[0];
}
int StepsWalked() {
    return Stage().m_iRoadPos;
}
int LampsLit() {
    return Stage().m_iLampOnCount;
}

// Counts when it is called, not when it is built: kLessons is filled before a game runs, so there
// are no cells to count yet.
Progress MoreOf(Subject subject) {
    return [subject] { return static_cast<int>(std::ranges::count_if(Stage().Cells(), subject)); };
}
// Negated, so that a falling count reads as progress: from 5 locked cells to 3 is from -5 to -3,
// which is higher.
Progress FewerOf(Subject subject) {
    return [count = MoreOf(subject)] { return -count(); };
}
// Rows are numbered from the bottom, so a fall from y 6 to y 4 raises the result from -6 to -4. A
// matching cell must be on the board at each call, since the search result is dereferenced
// unchecked; with several, the first one found counts.
Progress Descent(Subject subject) {
    return [subject] { return -(*std::ranges::find_if(Stage().Cells(), subject))->m_pt.y; };
}

// One row for each level that has a lesson. The name becomes part of the test's name, so it must
// be unique and made of letters, digits and underscores.
struct Lesson {
    const char* name;
    int level;
    Subject subject;    // is among the cells that the last step on the board cuts out
    Progress progress;  // is higher after the lesson than before
};

// Found by googletest through the argument's namespace; without it a failing test would print the
// struct as raw bytes.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << "level " << lesson.level;
}

// A pointer to a Board method also serves as a subject: it holds where the method returns
// something other than null. A null subject or progress leaves out that check, as for "stages".
// The levels must be exactly those in the tutorial data, or
// IsTaughtEveryMechanicAndNoLessonGoesUntested fails.
const Lesson kLessons[] = {
    {"swap", 1, Piece(PIECE_NORMAL), FirstGoal},
    {"line", 2, Piece(PIECE_VERTICAL), FirstGoal},
    {"dolphin", 3, Piece(PIECE_DOLPHIN), FirstGoal},
    {"bomb", 4, Piece(PIECE_BOMB), Score},
    {"cross", 5, Piece(PIECE_CROSS), Score},
    {"rainbow", 6, Piece(PIECE_RAINBOW), FirstGoal},
    {"merge", 7, Piece(PIECE_BOMB), Score},
    {"shade", 8, Shaded, FirstGoal},
    {"hammer", 12, Shaded, FirstGoal},
    {"waffle", 13, Panel(PANEL_WAFFLE), FirstGoal},
    {"cross_bomb", 15, Panel(PANEL_WAFFLE), FirstGoal},
    {"treasure", 18, Piece(PIECE_TREASURE_1), Descent(Piece(PIECE_TREASURE_1))},
    {"lightning", 20, Piece(PIECE_NORMAL), FirstGoal},
    {"frost", 23, Panel(PANEL_FROST), FirstGoal},
    {"cookie", 28, Piece(PIECE_COOKIE), FirstGoal},
    {"cage", 35, Panel(PANEL_CAGE), FirstGoal},
    {"hidden", 41, Shaded, FirstGoal},
    {"stages", 47, nullptr, nullptr},
    {"chocolate", 54, Panel(PANEL_CHOCOLATE), FirstGoal},
    {"portal", 61, &Board::GetPortalOtherBoard, Descent(Piece(PIECE_TREASURE_2))},
    {"lock", 68, Panel(PANEL_LOCKED), FewerOf(Panel(PANEL_LOCKED))},
    {"gold", 75, &Board::GetGoldItem, FirstGoal},
    {"spiral", 83, Piece(PIECE_SPIRAL), FirstGoal},
    {"gravity", 91, [](const Board* cell) { return cell->m_iGravity == GRAVITY_FROM_LEFT; }, FirstGoal},
    {"cake", 98, Panel(PANEL_CAKE_TOP_LEFT), FirstGoal},
    {"belt", 106, Panel(PANEL_CONVEYOR), Score},
    {"bottle", 114, Piece(PIECE_BOTTLE), FirstGoal},
    {"lamp", 121, Panel(PANEL_LAMP), LampsLit},
    {"key", 129, Piece(PIECE_KEY), FewerOf(Panel(PANEL_LOCKBOX))},
    {"time_bomb", 137, Piece(PIECE_TIME_BOMB), FewerOf(Piece(PIECE_TIME_BOMB))},
    {"road", 146, Piece(PIECE_WOOD), StepsWalked},
    {"color_frame", 154, Panel(PANEL_FRAME_RED), FewerOf(Panel(PANEL_FRAME_RED))},
    {"monkey", 161, Piece(PIECE_MONKEY), FirstGoal},
    {"factory", 170, Panel(PANEL_FACTORY), MoreOf(Panel(PANEL_CHOCOLATE))},
    {"chameleon", 178, Piece(PIECE_CHAMELEON), FirstGoal},
    {"dispenser", 186, Panel(PANEL_CREATOR_TREASURE), MoreOf(Piece(PIECE_TREASURE_4))},
    {"axe", 194, Piece(PIECE_AXE), FirstGoal},
    {"curtain", 201, Panel(PANEL_CURTAIN), FewerOf(Panel(PANEL_CURTAIN))},
    {"frog", 211, Piece(PIECE_FROG), Score},
    {"mystery", 221, Piece(PIECE_MYSTERY), FewerOf(Piece(PIECE_MYSTERY))},
    {"gate", 231, Panel(PANEL_GATE_IN_A), StepsWalked},
    {"changer", 241, Panel(PANEL_CHANGER), Score},
    {"popcorn", 251, Panel(PANEL_POPCORN), FewerOf(Panel(PANEL_POPCORN))},
    {"ghost", 261, Piece(PIECE_GHOST), FewerOf(Piece(PIECE_GHOST))},
};

BoardList CutOutCells(const stTutorial& step) {
    // Filled with -1 because 0 is a real cell: a slot that the parser leaves alone must not be
    // taken for the first cell. A step naming cells 0 and 12 yields two boards, and the other
    // slots are skipped.
    std::vector<int> indexes(kCellCount, -1);
    GameConst::sGetStringToCount(indexes.data(), step.cells.c_str(), kCellCount, "&");
    BoardList cells;
    for (const int index : indexes) {
        if (index >= 0) cells.push_back(Stage().GetBoard(index));
    }
    return cells;
}

// Gives each test its own empty folder and a game that has reached the map, so no progress leaks
// from one test to the next.
class NewPlayer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.reachMap()); }

    // Takes the way to the next play, and declines everything else.
    void PressOnward() {
        const std::vector<std::string> popups = game.popups();
        const std::string top = popups.empty() ? "" : popups.back();
        // Without a popup the game is on the map, where "Play" leads to the ready popup, whose own
        // "Play" starts the level. That takes two calls.
        if (top.empty() || top == "ReadyPopup") {
            ASSERT_TRUE(game.tapButton("Play"));
        } else if (top == "ResultPopup") {
            ASSERT_TRUE(game.tapButton("Next"));
        } else if (top == "ResultRewardPopup") {
            ASSERT_TRUE(game.tapButton("Get"));
        } else if (top == "FailPopup") {
            ASSERT_TRUE(game.tapButton("Retry"));
        } else {
            // Back also answers popups that are not listed above, so a new kind of offer is
            // declined without a change here.
            game.back();
        }
        ASSERT_TRUE(game.settle());
    }

    // The folder comes first because members are destroyed in reverse order: the game must be gone
    // before its data is.
    TempDir folder;
    drive::Driver game{{.data = folder.path()}};
};

class Lessons : public NewPlayer, public testing::WithParamInterface<Lesson> {
protected:
    // Starts a level in a chosen mode by way of the record. The game picks the mode itself when
    // the level starts, so the failures have to be written before game.level, and the last
    // assertion confirms the outcome.
    void Start(int level, eLEVEL_MODE mode) {
        // Indexed by the mode's value, so the three modes must keep the values 0 to 2.
        constexpr int kFailsForMode[] = {0, 3, 5};
        DataMgr& data = *DataMgr::s_pDataMgr;
        data.m_iUnlockLevel = data.m_iFailLevel = level;
        data.m_iFailCount = kFailsForMode[mode];
        game.level(level);
        ASSERT_TRUE(game.settle());
        ASSERT_EQ(Level().m_iLevelMode, mode);
    }

    // Lets the bot carry out the lesson step by step, checking the order of the steps and the
    // moves they cost, then compares the progress with that at the start.
    void Follow(const Lesson& lesson) {
        ASSERT_NE(Level().m_pTutorialStep, nullptr);
        // Taken before the first step, as the lesson's own moves are what must raise it.
        const int before = lesson.progress ? lesson.progress() : 0;
        bool subjectShown = !lesson.subject;
        while (const stTutorial* step = Level().m_pTutorialStep) {
            SCOPED_TRACE(step->GetText());
            ASSERT_EQ(game.popups(), std::vector<std::string>{"Tutorial"});
            // Read before the bot acts, because the move changes what lies in these cells.
            const BoardList cells = CutOutCells(*step);
            // Each step that cuts out cells overwrites the verdict of the one before, so the last
            // such step decides. Steps without cells leave it as it is.
            if (!cells.empty()) subjectShown = std::ranges::any_of(cells, lesson.subject);
            // The step types up to TUTORIAL_SWIPE_LEFT are the ones that spend a move: with 20
            // left, such a step must leave 19 and another kind 20.
            const int movesAfter = Level().GetRemainMove() - (step->type <= TUTORIAL_SWIPE_LEFT ? 1 : 0);

            ASSERT_TRUE(game.bot());
            // Proves that the bot did what the step asked and that the lesson went on to the step
            // named as its successor. The loop ends when there is none.
            ASSERT_EQ(Level().m_pTutorialStep, DataMgr::s_pDataMgr->GetTutorialData(step->next));
            EXPECT_EQ(Level().GetRemainMove(), movesAfter);
        }
        // A popup here would mean that the lesson itself has won or lost the level, or that
        // something else came up.
        ASSERT_TRUE(game.popups().empty()) << "the lesson leaves something to play";
        EXPECT_TRUE(subjectShown);
        if (lesson.progress) EXPECT_GT(lesson.progress(), before);
    }
};

// All modes run in the same game, one after the other, so each start has to replace the level and
// record left by the one before.
TEST_P(Lessons, WorkInEveryLevelMode) {
    for (const eLEVEL_MODE mode : {LEVEL_MODE_HARD, LEVEL_MODE_NORMAL, LEVEL_MODE_EASY}) {
        SCOPED_TRACE(testing::Message() << "level mode " << mode);
        // An ASSERT in a helper returns from that helper only; this wrapper is what ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(Start(GetParam().level, mode));
        ASSERT_NO_FATAL_FAILURE(Follow(GetParam()));
    }
    EXPECT_TRUE(engine::overflowingTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, Lessons, testing::ValuesIn(kLessons),
                         [](const auto& lesson) { return lesson.param.name; });

TEST_F(NewPlayer, IsTaughtEveryMechanicAndNoLessonGoesUntested) {
    std::set<int> taught;
    for (const stTutorial* step : DataMgr::s_pDataMgr->m_pTutorialData->GetRows<stTutorial>())
        taught.insert(step->level);
    // Checked in one direction: a level may have a lesson without introducing a mechanic of the
    // plan.
    for (const auto& [level, mechanic] : levels::kIntroductions) EXPECT_TRUE(taught.contains(level)) << level;

    std::set<int> tested;
    for (const Lesson& lesson : kLessons) tested.insert(lesson.level);
    // Comparing whole sets catches both a lesson missing from kLessons and a row whose level has
    // no lesson. Several steps on one level count once.
    EXPECT_EQ(tested, taught);
}

// From the first start, by the game's own buttons, declining every offer and retrying what is lost.
TEST_F(NewPlayer, GetsThroughLevel20) {
    constexpr int kLastBoosterLesson = 20;
    constexpr int kMostPresses = 200;
    const DataMgr& data = *DataMgr::s_pDataMgr;
    // The limit is inclusive, so the loop ends once level 21 is unlocked, which takes a win on
    // level 20.
    for (int presses = 0; data.m_iUnlockLevel <= kLastBoosterLesson; ++presses) {
        SCOPED_TRACE(testing::Message() << "level " << data.m_iUnlockLevel << " "
                                        << testing::PrintToString(game.popups()));
        // Lost levels are retried without limit, so this bound is what ends a run that no longer
        // gets on.
        ASSERT_LT(presses, kMostPresses);
        ASSERT_NO_FATAL_FAILURE(PressOnward());
        while (game.bot()) continue;
        // The bot has stopped, so a step still waiting would mean that it is stuck in a lesson. On
        // the map there may be no GameManager to ask.
        ASSERT_TRUE(!GameManager::s_pGM || !Level().m_pTutorialStep);
    }
}

}  // namespace
