/*
 * Steps the engine's actions frame by frame and checks their order, timing, curves, cancelling and
 * lifetime. Most tests let callbacks append letters to one string, so a single comparison tells
 * which of them ran, how often and in what order. The others compare a node's position or rotation
 * after a count of frames. A frame is a sixtieth of a second, so 30 of them make half a second,
 * while oneLongFrame() pushes many events into one step.
 */
#include "tests/engine/Bench.h"

using namespace engine;

namespace {

// The bench is a base class and so is complete, with its scene running, before the node member is
// added to that scene.
struct Actions : testing::Test, EngineBench {
    ActionPtr note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }

    Node* node = scene->add<Node>(0);
    std::string notes;
};

TEST_F(Actions, WaitForTheRunningSceneAndStepInStartOrder) {
    // This node has no parent yet, so its action has to wait until the node joins the running
    // scene.
    const auto outside = makeRef<Node>();
    outside->runAction(note('a'));
    // Being hidden does not hold back a node's actions.
    node->setVisible(false);
    scene->runAction(note('b'));
    node->runAction(note('c'));
    scene->runAction(note('d'));
    EXPECT_EQ(notes, "") << "an instant action never runs inside the call that starts it";
    frames();
    EXPECT_EQ(notes, "bcd");
    scene->addChild(outside.get());
    frames();
    EXPECT_EQ(notes, "bcda");
}

TEST_F(Actions, EndExactlyOnTimeAndOnTarget) {
    // Values such as 0.1 and 297.3 have no exact binary form, so an end worked out as start plus
    // distance could miss by a rounding step. The exact comparison below asks for the target
    // itself, even after an easing that overshoots.
    node->setPosition(0.1f, 0.7f);
    node->runAction(act::sequence(act::backOut(act::moveTo(0.5f, {17.5f, 297.3f})), note('a')));
    frames(29);
    EXPECT_EQ(notes, "");
    frames();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->position(), Vec2(17.5f, 297.3f));
}

TEST_F(Actions, MovesOnOneNodeAddUp) {
    node->runAction(act::moveBy(0.5f, {64, 0}));
    node->runAction(act::jumpBy(0.25f, {0, 32}, 10, 1));
    // A spline without points must do no harm and add nothing to the sum.
    node->runAction(act::splineBy(0.25f, {}));
    // The jump is over after 15 frames and the move after 30. The hop's height of 10 is back to
    // zero on landing, which leaves 64 across and 32 up.
    frames(30);
    EXPECT_NEAR(node->position().distance({64, 32}), 0, 1e-3);
}

// Where a node eased over a one-second move of 100 units to the right stands after a quarter and half a second.
TEST_F(Actions, EasingsFollowTheirCurves) {
    struct Case {
        const char* name;
        // A plain function pointer, so easings that also need a rate are wrapped in lambdas
        // without captures.
        ActionPtr (*ease)(ActionPtr);
        float atQuarter, atHalf;
    };
    // The rates can be checked by hand: ease out 2 gives the square root of the time, 0.5 at a
    // quarter, and ease in 2 its square, 0.0625. The back curves leave the range between start and
    // target, hence values below 0 and above 100.
    const Case kCases[] = {
        {"back out", act::backOut, 81.741f, 108.770f},
        {"back in", act::backIn, -6.413f, -8.770f},
        {"bounce out", act::bounceOut, 47.266f, 76.563f},
        {"ease out 2", [](ActionPtr a) { return act::easeOut(std::move(a), 2); }, 50.000f, 70.711f},
        {"ease in 2", [](ActionPtr a) { return act::easeIn(std::move(a), 2); }, 6.250f, 25.000f},
        {"sine out", act::sineOut, 38.268f, 70.711f},
        {"sine in", act::sineIn, 7.612f, 29.289f},
        {"sine in and out", act::sineInOut, 14.645f, 50.000f},
    };
    for (const Case& c : kCases) {
        Node* eased = scene->add<Node>(0);
        eased->runAction(c.ease(act::moveTo(1, {100, 0})));
        frames(15);
        EXPECT_NEAR(eased->position().x, c.atQuarter, 0.05f) << c.name;
        frames(15);
        EXPECT_NEAR(eased->position().x, c.atHalf, 0.05f) << c.name;
        frames(30);
        EXPECT_EQ(eased->position(), Vec2(100, 0)) << c.name;
    }
}

TEST_F(Actions, RotationsSplinesAndJumpsEndWhereTheySay) {
    // From 350 to 10 is 20 degrees forwards or 340 backwards. Halfway forwards is 360, and the end
    // is reported as 10, not 370.
    node->setRotation(350);
    node->runAction(act::rotateTo(0.5f, 10));
    frames(15);
    EXPECT_NEAR(node->rotation(), 360, 1e-3) << "the shorter way round, through 360";
    frames(15);
    EXPECT_EQ(node->rotation(), 10);

    Node* jumper = scene->add<Node>(0);
    // Two hops in a second take 30 frames each, so the first is at its top after 15.
    jumper->runAction(act::jumpBy(1, {40, 0}, 20, 2));
    frames(15);
    EXPECT_NEAR(jumper->position().y, 20, 1e-2) << "the top of the first of two hops";
    frames(45);
    EXPECT_EQ(jumper->position(), Vec2(40, 0));

    // Four points, three stretches of a third of the time each, through every point.
    Node* swimmer = scene->add<Node>(0);
    // A stretch takes 0.25 seconds, or 15 frames, so the second point is reached at the first
    // check.
    swimmer->runAction(act::splineTo(0.75f, {{0, 0}, {30, 30}, {60, 0}, {90, 30}}));
    frames(15);
    EXPECT_NEAR(swimmer->position().distance({30, 30}), 0, 1e-2);
    frames(30);
    EXPECT_EQ(swimmer->position(), Vec2(90, 30));
}

TEST_F(Actions, EveryCallbackFiresOnceAndInOrderInOneLongFrame) {
    // On the action's own time, "b" falls at 0.1, 0.2 and 0.3, "c" at 0.4, and "d" at 0.5, when
    // the longer branch of the parallel ends.
    node->runAction(act::sequence(note('a'), act::repeat(act::sequence(act::delay(0.1f), note('b')), 3),
                                  act::parallel(act::sequence(act::delay(0.1f), note('c')), act::delay(0.2f)),
                                  act::delay(0), note('d')));
    // Due at 0.4 and 0.8, so twice within the second. Both letters come last because each action
    // is stepped through the whole frame before the next one.
    node->runAction(act::forever(act::sequence(act::delay(0.4f), note('e'))));
    oneLongFrame(1);
    frames();
    EXPECT_EQ(notes, "abbbcdee");
}

TEST_F(Actions, StoppingDropsThePendingCallback) {
    constexpr int kTag = 4;
    node->runAction(act::sequence(act::delay(0.1f), note('a')), kTag);
    node->stopActionByTag(kTag);
    // The callback stops its own sequence while that is running, so "c" is dropped, and so is the
    // separate action with "d" that was waiting for its turn.
    node->runAction(act::sequence(note('b'), act::call([this] { node->stopAllActions(); }), note('c')));
    node->runAction(note('d'));
    frames(10);
    EXPECT_EQ(notes, "b");
}

// Actions must call the virtual setters, or a subclass that reacts to them would miss the change.
TEST_F(Actions, GoThroughTheNodesOwnPositionAndVisibilitySetters) {
    struct Watched : Node {
        explicit Watched(std::string& notes) : notes(notes) {}
        void setPosition(Vec2 position) override { Node::setPosition(position), notes += 'p'; }
        void setVisible(bool visible) override { Node::setVisible(visible), notes += visible ? 's' : 'h'; }
        std::string& notes;
    };
    // Hiding gives "h", the move of two frames "pp", showing "s", and the place and the jump of no
    // duration one "p" each.
    scene->add<Watched>(0, notes)->runAction(act::sequence(act::hide(), act::moveBy(2.f / 60, {4, 0}), act::show(),
                                                           act::place({1, 1}), act::jumpTo(0, {2, 2}, 5, 1)));
    frames(4);
    EXPECT_EQ(notes, "hppspp");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeWhichLivesUntilItReturns) {
    struct Mortal : Node {
        explicit Mortal(std::string& notes) : notes(notes) {}
        ~Mortal() override { notes += '+'; }
        std::string& notes;
    };
    Node* mortal = scene->add<Mortal>(0, notes);
    // The second removal finds no parent and must do nothing. The "+" of the destructor comes
    // after "a", so the node outlives its callback; "b" is lost with it, while the scene's own
    // action still runs in that frame.
    mortal->runAction(act::sequence(act::call([&] {
                                        mortal->removeFromParent();
                                        mortal->removeFromParent();
                                        notes += 'a';
                                    }),
                                    note('b')));
    scene->runAction(note('c'));
    frames();
    EXPECT_EQ(notes, "a+c");
}

TEST_F(Actions, ReparentingWithoutCleanupKeepsThemRunning) {
    node->runAction(act::moveBy(0.5f, {30, 0}));
    frames(10);
    // Holds the node while it has no parent to own it.
    const RefPtr<Node> kept = node;
    node->removeFromParent(false);
    scene->add<Node>(0)->addChild(node);
    // Ten frames before the change of parent and twenty after it make up the half second of the
    // move.
    frames(20);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(Actions, ACustomActionEndsItselfAndItsStopHookStartsAnother) {
    struct ThreeSteps : Action {
        // The duration of 100 seconds is never reached, as update() ends the action at its third
        // step.
        explicit ThreeSteps(ActionPtr next) : Action(100), next(std::move(next)) {}
        void update(float) override {
            if (++steps == 3) finish();
        }
        // What the hook starts runs a frame later, so the note is still missing after three frames
        // and there after the fourth.
        void onStop(Node& target) override { target.runAction(next); }
        ActionPtr next;
        int steps = 0;
    };
    node->runAction(makeRef<ThreeSteps>(note('a')));
    frames(3);
    EXPECT_EQ(notes, "");
    frames();
    EXPECT_EQ(notes, "a");
}

}  // namespace
