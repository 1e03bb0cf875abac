/*
 * Plays the game at random by sending commands to a Session: touches, moves, waits and events of
 * the device. act draws one deed by weight, and some deeds call others, so that an interruption
 * can fall into a held touch or a running cascade. checkRest and checkWayBack let the game settle
 * and then require a state from which play can go on. Random choices are made through below, so
 * one more draw, or a different order of draws, changes everything that follows for a given seed.
 */
#include "tests/soak/RandomPlayer.h"

#include "Classes/board/BoardTypes.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"

namespace soak {
namespace {

using engine::Vec2;

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
// Repeated entries act as weights: an hour is drawn 3 times in 9, and 100 days once. The entry
// drawn is only an upper limit, because jumpClock then picks a distance below it.
constexpr int kClockJumps[] = {kMinute, kMinute, kHour, kHour, kHour, kDay, kDay, 7 * kDay, 100 * kDay};
constexpr int kLongestWaitFrames[] = {3, 10, 30, 30, 60, 240};
constexpr double kSlowFrameSeconds[] = {0.033, 0.05, 0.1, 0.25};
constexpr int kMostSlowFrames = 40;
constexpr int kMostMovesInARow = 40;
constexpr int kMostStepsBack = 300;

constexpr int kNumberCallbacks[] = {CALLBACK_READY,       CALLBACK_SIGNED_IN,         CALLBACK_SIGNED_OUT,
                                    CALLBACK_CLOUD_SAVED, CALLBACK_CLOUD_LOAD_FAILED, CALLBACK_CLOUD_SAVE_FAILED,
                                    CALLBACK_IOS_PLUGIN,  CALLBACK_LAST_SAVE_TIME,    -1};
constexpr int kCallbackNumbers[] = {0, 1, -1, 1'767'000'000, INT32_MAX};
// An empty text, JSON that breaks off, a list with an empty id, and a well-formed object. Both
// callbacks that carry text draw from this list, so each also gets texts shaped for the other.
constexpr const char* kCallbackTexts[] = {"", "{", "[{\"id\":\"\",\"state\":1}]",
                                          R"({"version":3,"level_state":{"unlock":40,"play":40},"coin":{"ori":900}})"};

}  // namespace

void RandomPlayer::act() {
    struct Habit {
        void (RandomPlayer::*deed)();
        int weightOnBoard, weightElsewhere;
    };
    // A weight counts only against its own column, and 0 rules the deed out. On the board the
    // weights add up to 116, so a swap comes 25 times in 116.
    static constexpr Habit kHabits[] = {
        {&RandomPlayer::tapButton, 8, 30},     {&RandomPlayer::tapAnywhere, 8, 8},
        {&RandomPlayer::dragAnywhere, 4, 4},   {&RandomPlayer::holdThroughSomething, 4, 4},
        {&RandomPlayer::pressBack, 2, 6},      {&RandomPlayer::swapAnyCells, 25, 0},
        {&RandomPlayer::playOn, 12, 0},        {&RandomPlayer::openAnyLevel, 0, 3},
        {&RandomPlayer::wait, 30, 30},         {&RandomPlayer::checkRest, 8, 10},
        {&RandomPlayer::leaveAndReturn, 1, 2}, {&RandomPlayer::stutter, 10, 5},
        {&RandomPlayer::jumpClock, 1, 1},      {&RandomPlayer::sendStrayCallback, 3, 4},
    };
    const auto weight = session_.isOnBareBoard() ? &Habit::weightOnBoard : &Habit::weightElsewhere;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    int lot = below(total);
    // Takes one weight after another off the lot until it falls below 0. On the board a lot of 10
    // is 2 after tapButton and -6 after tapAnywhere, which is the deed drawn. The lot starts below
    // the total, so a deed is always found. The condition changes lot and therefore relies on
    // being asked in table order.
    const Habit* drawn = std::ranges::find_if(kHabits, [&](const Habit& habit) { return (lot -= habit.*weight) < 0; });
    (this->*drawn->deed)();
}

// ---- Checks

void RandomPlayer::checkRest() {
    // The conditions below hold only at rest. While something is still moving, a lock may rightly
    // be held.
    session_.settle();
    const DataMgr& data = *DataMgr::s_pDataMgr;
    session_.require(KxScene::s_iInputUnableCount == 0, "an input lock was released twice");
    session_.require(data.GetCoin() >= 0, "more coins were spent than there were");
    session_.require(std::ranges::min(data.m_iItem) >= 0 && std::ranges::min(data.m_iReadyItem) >= 0,
                     "more boosters were used than there were");
    if (session_.isOnBareMap()) {
        session_.require(!session_.game().buttons().empty(), "something unseen covers the map");
        session_.require(KxScene::s_pNowScene->m_iCoin == data.GetCoin(), "the map shows the wrong coins");
    }
    if (session_.isOnBareMap() || session_.isOnBareBoard()) {
        session_.require(engine::scheduler().timeScale() > 0, "time stands still");
    }
}

void RandomPlayer::checkWayBack() {
    // The comma makes checkRest run before each look at the map, so the state on arrival is
    // checked too. Steps 0 to 299 may act, and reaching 300 without the map is a Fault.
    for (int step = 0; checkRest(), !session_.isOnBareMap(); ++step) {
        session_.require(step < kMostStepsBack, "no way leads back to the map");
        if (session_.isOnBareBoard() && below(2) == 0) {
            session_.run("bot");
        } else if (below(3) == 0) {
            pressBack();
        } else {
            tapButton();
        }
    }
}

// ---- The finger

Vec2 RandomPlayer::anyPoint() {
    const engine::Size screen = engine::view().size();
    // Each draw has its own declaration, which fixes x before y. Draws written as function
    // arguments could run in a different order with another compiler, and the same seed would then
    // play differently.
    const int x = below(static_cast<int>(screen.width)), y = below(static_cast<int>(screen.height));
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Of two buttons drawn, the less used one: otherwise the shop's many buttons would get most of the taps.
Vec2 RandomPlayer::anyButton() {
    const std::vector<drive::ButtonInfo> buttons = session_.game().buttons();
    // Without a button there is nothing to draw from, and below(0) would divide by zero.
    if (buttons.empty()) return anyPoint();
    // Looking up a new picture enters it with 0 uses, so a button not tapped yet wins over a used
    // one. Buttons with the same picture share one count.
    const auto uses = [this](const drive::ButtonInfo& button) -> int& { return uses_[button.picture]; };
    const auto draw = [&] { return buttons[below(std::ssize(buttons))]; };
    const drive::ButtonInfo chosen = std::ranges::min({draw(), draw()}, {}, uses);
    ++uses(chosen);
    return chosen.position;
}

// Some taps are double ones.
void RandomPlayer::tapButton() {
    const Vec2 button = anyButton();
    // The place is chosen once, so the second tap lands there even if the first one has changed
    // what lies under it.
    for (int taps = below(8) == 0 ? 2 : 1; taps > 0; --taps) session_.run("tap %.0f %.0f", button.x, button.y);
}

void RandomPlayer::tapAnywhere() {
    const Vec2 point = anyPoint();
    session_.run("tap %.0f %.0f", point.x, point.y);
}

void RandomPlayer::dragAnywhere() {
    const Vec2 from = anyPoint(), to = anyPoint();
    session_.run("drag %.0f %.0f %.0f %.0f", from.x, from.y, to.x, to.y);
}

// What the finger came down on may be covered or gone by the time it lifts.
void RandomPlayer::holdThroughSomething() {
    Vec2 point = below(2) == 0 ? anyButton() : anyPoint();
    session_.run("down %.0f %.0f", point.x, point.y);
    // These interruptions come while the finger is down, each by its own draw, so none, one or
    // several of them may happen in a single touch.
    if (below(3) == 0) pressBack();
    if (below(6) == 0) sendStrayCallback();
    if (below(8) == 0) leaveAndReturn();
    wait();
    if (below(3) == 0) {
        // Overwrites the old point, so that the finger lifts where the slide ended.
        point = anyPoint();
        session_.run("slide %.0f %.0f", point.x, point.y);
    }
    session_.run("up %.0f %.0f", point.x, point.y);
}

void RandomPlayer::pressBack() {
    session_.run("back");
}

// ---- Levels

void RandomPlayer::swapAnyCells() {
    // Steps to the left, right, lower and upper neighbour by cell number. The sum is not kept on
    // the board: cell 0 with -1 asks for a swap with -1, and the last cell of a row with 1 names
    // the first of the next.
    constexpr int kNeighbours[] = {-1, 1, -kBoardSize, kBoardSize};
    const int cell = below(kCellCount);
    session_.run("swap %d %d", cell, cell + kNeighbours[below(std::size(kNeighbours))]);
}

// The last move is left running, so that the next deed falls into its cascade or into the level's end.
void RandomPlayer::playOn() {
    for (int moves = 1 + below(kMostMovesInARow); moves > 0; --moves) {
        session_.settle();
        // Stops early when the level has ended, something covers the board or the move command
        // fails.
        if (!session_.isOnBareBoard() || !session_.run("move")) return;
        if (below(3) == 0) stutter();
    }
}

// The map's own buttons seldom lead to any level but the next.
void RandomPlayer::openAnyLevel() {
    session_.settle();
    // Levels from 1 up to and including the next one can be drawn.
    if (session_.isOnBareMap()) session_.run("level %d", 1 + below(DataMgr::s_pDataMgr->GetNextLevel()));
}

void RandomPlayer::wait() {
    session_.run("frames %d", 1 + below(kLongestWaitFrames[below(std::size(kLongestWaitFrames))]));
}

// ---- The device

void RandomPlayer::leaveAndReturn() {
    session_.run("background");
    // The clock jumps while the game is in the background, so the game meets the new time on its
    // return.
    if (below(2) == 0) jumpClock();
    if (below(3) == 0) sendStrayCallback();
    session_.run("frames %d", below(3));
    session_.run("foreground");
}

void RandomPlayer::stutter() {
    const int count = 1 + below(kMostSlowFrames);
    // From 1 to 40 frames of equal length, so at most 40 x 0.25 = 10 seconds of stuttering.
    session_.run("slow %d %g", count, kSlowFrameSeconds[below(std::size(kSlowFrameSeconds))]);
}

void RandomPlayer::jumpClock() {
    const int distance = below(kClockJumps[below(std::size(kClockJumps))]);
    // The command takes the resulting time, not the distance. One jump in four goes backwards.
    session_.run("clock %ld", DataMgr::GetCurTime() + (below(4) == 0 ? -distance : distance));
}

void RandomPlayer::sendStrayCallback() {
    const auto anyOf = [this](const auto& list) { return list[below(std::size(list))]; };
    // Two in five are ad events, two in five carry a number, and one in five carries a text.
    const int kind = below(5);
    if (kind < 2) {
        // Adding 2 lets the draw reach one past AD_EVENT_CONSENT_FINISHED, so a number beyond that
        // event is sent at times as well.
        const int event = below(AD_EVENT_CONSENT_FINISHED + 2);
        session_.run("send %d %d %d", CALLBACK_AD_EVENT, event, below(4) == 0 ? 0 : kAdKindRewardedVideo);
    } else if (kind < 4) {
        const int id = anyOf(kNumberCallbacks);
        session_.run("send %d %d", id, anyOf(kCallbackNumbers));
    } else {
        const int id = below(3) == 0 ? CALLBACK_ACHIEVEMENTS : CALLBACK_CLOUD_LOADED;
        session_.run("send %d %s", id, anyOf(kCallbackTexts));
    }
}

}  // namespace soak
