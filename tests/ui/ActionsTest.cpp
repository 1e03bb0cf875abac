/*
 * Checks the custom movement, shake and number-rolling actions by the places and values they
 * yield. Some tests call update with a chosen progress and need no clock; the others let game time
 * pass, so that several actions on a node, early stops and callbacks play out as in the game.
 */
#include "Classes/ui/MoveCircle.h"
#include "Classes/ui/MovePath.h"
#include "Classes/ui/MyMoveTo.h"
#include "Classes/ui/ScrollingNumberAction.h"
#include "Classes/ui/Shake.h"
#include "Classes/ui/SineMoveBy.h"
#include "tests/ui/UiTest.h"

namespace {

using Actions = UiTest;
using engine::Vec2;

TEST_F(Actions, PathsPassThroughTheirPoints) {
    // Relative moves count from here: half of a 100 high wave lies at (10, 60), and its bow of 8
    // to the left gives (2, 60). The circles ignore the start and use their centre: a quarter turn
    // clockwise from (120, 100) ends at (100, 80). On the path each segment takes half the time
    // whatever its length, so 0.75 is the middle of the short second one.
    constexpr Vec2 kStart{10, 10};
    const struct {
        const char* name;
        engine::ActionPtr action;
        float t;
        Vec2 expected;
    } cases[] = {
        {"a circle turns clockwise", MoveCircle::create(1, 20, 20, 0, 90, {100, 100}), 1, {100, 80}},
        {"a spiral narrows", MoveCircle::create(1, 40, 0, 0, 360, {100, 100}), 0.5f, {80, 100}},
        {"half a wave bows to the left", SineMoveBy::create(1, 0.5f, 8, {0, 100}), 0.5f, {2, 60}},
        {"a wave ends on its line", SineMoveBy::create(1, 1, 8, {30, 40}), 1, {40, 50}},
        {"a reversed wave", SineMoveBy::create(1, 1, 8, {30, 40})->reverse(), 1, {-20, -30}},
        {"segments share the time", MovePath::create(1, {{0, 0}, {100, 0}, {100, 10}}), 0.75f, {100, 5}},
        {"a path of one point", MovePath::create(1, {{7, 8}}), 0.5f, {7, 8}},
        {"a path of no points", MovePath::create(1, {}), 0.5f, kStart},
    };
    for (const auto& [name, action, t, expected] : cases) {
        auto* node = sheet().add<engine::Node>(0);
        node->setPosition(kStart);
        node->runAction(action)->update(t);
        EXPECT_TRUE(near(node->position(), expected)) << name;
    }
}

// The full circle ends where it began, at (120, 100), and the other action's 50 upwards must still
// be in the sum. A circle that set absolute positions would wipe it out.
TEST_F(Actions, APathIsCarriedAlongByOtherMoves) {
    auto* node = sheet().add<engine::Node>(0);
    node->runAction(engine::act::moveBy(0.5f, {0, 50}));
    node->runAction(MoveCircle::create(1, 20, 20, 0, 360, {100, 100}));
    game.seconds(1.1f);
    EXPECT_TRUE(near(node->position(), {120, 150}));
}

TEST_F(Actions, AShakeStaysWithinItsMagnitudeAndLeavesNoOffset) {
    for (const bool stoppedEarly : {false, true}) {
        auto* node = sheet().add<engine::Node>(0);
        node->runAction(Shake::create(0.3f, 2, 5));
        float farthest = 0;
        // Eight frames are about 0.13 s, well inside the 0.3 s shake, so the early stop really
        // interrupts it.
        for (int frame = 0; frame < 8; ++frame) {
            game.frames(1);
            farthest = std::max({farthest, std::abs(node->toWorld({}).x), std::abs(node->toWorld({}).y)});
        }
        EXPECT_GT(farthest, 0.5f);
        EXPECT_LE(farthest, 5);
        if (stoppedEarly) node->stopAllActions();
        game.seconds(0.3f);
        EXPECT_EQ(node->toWorld({}), Vec2{});
    }
}

// Values of the published two-dimensional simplex noise, on both sides of the origin and far from it.
TEST(ShakeNoise, IsTheReferenceSimplexNoise) {
    const struct {
        float x, y, noise;
    } cases[] = {
        {0.3f, 0.7f, 0.25522063f},
        {-12.25f, 4.5f, -0.68715130f},
        {103.9f, -0.6f, 0.41429898f},
        {-777.7f, 222.2f, 0.40695916f},
        {0, 0, 0},
        {5.5f, 1005.5f, 0.15144252f},
    };
    for (const auto& [x, y, noise] : cases) EXPECT_NEAR(Shake::noise(x, y), noise, 2e-3f) << x << ", " << y;
}

TEST_F(Actions, AMoveThatIsCutShortStillCallsBackOnce) {
    int calls = 0;
    sheet().runAction(MyMoveTo::create(1, {50, 0}, [&] { ++calls; }));
    // Five frames cover a small part of the one second move. The wait after the stop would bring
    // to light a second, late call.
    game.frames(5);
    sheet().stopAllActions();
    game.seconds(1);
    EXPECT_EQ(calls, 1);
}

// The scene's coin display is a ScrollingNumberDelegate; a plain node is not, and is left alone.
TEST_F(Actions, ARollingNumberReachesItsTargetAndACopyRollsToOneAtOnce) {
    const struct {
        const char* name;
        engine::ActionPtr roll;
        float seconds;
        int shown;
    } cases[] = {
        {"half way", ScrollingNumberAction::create(100, 300, 0.4f), 0.2f, 200},
        {"to the end", ScrollingNumberAction::create(100, 300, 0.4f), 0.5f, 300},
        {"down again", ScrollingNumberAction::create(300, 40, 0.1f), 0.2f, 40},
        {"a copy has no duration", ScrollingNumberAction::create(100, 300, 0.4f)->clone(), 0.05f, 1},
        {"nor has a reversed one", ScrollingNumberAction::create(100, 300, 0.4f)->reverse(), 0.05f, 1},
    };
    for (const auto& [name, roll, seconds, shown] : cases) {
        // Puts a value on display that no case expects, so a result left by the case before cannot
        // pass for a new one.
        scene().UpdateShowCoin(-1);
        scene().runAction(roll);
        game.seconds(seconds);
        EXPECT_EQ(scene().m_iShowCoin, shown) << name;
    }

    // The last case left 1 on the display, and a roll on the plain node must not change that.
    sheet().runAction(ScrollingNumberAction::create(0, 50, 0.1f));
    game.seconds(0.2f);
    EXPECT_EQ(scene().m_iShowCoin, 1);
}

}  // namespace
