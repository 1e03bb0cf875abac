#include "tests/engine/Bench.h"

using namespace engine;

namespace {

struct Actions : testing::Test, EngineBench {
    ActionPtr note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }

    Node* node = scene->add<Node>(0);
    std::string notes;
};

TEST_F(Actions, WaitForTheRunningSceneAndStepInStartOrder) {
    const auto outside = makeRef<Node>();
    outside->runAction(note('a'));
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
    node->runAction(act::splineBy(0.25f, {}));
    frames(30);
    EXPECT_NEAR(node->position().distance({64, 32}), 0, 1e-3);
}

TEST_F(Actions, EveryCallbackFiresOnceAndInOrderInOneLongFrame) {
    node->runAction(act::sequence(note('a'), act::repeat(act::sequence(act::delay(0.1f), note('b')), 3),
                                  act::parallel(act::sequence(act::delay(0.1f), note('c')), act::delay(0.2f)),
                                  act::delay(0), note('d')));
    node->runAction(act::forever(act::sequence(act::delay(0.4f), note('e'))));
    oneLongFrame(1);
    frames();
    EXPECT_EQ(notes, "abbbcdee");
}

TEST_F(Actions, StoppingDropsThePendingCallback) {
    constexpr int kTag = 4;
    node->runAction(act::sequence(act::delay(0.1f), note('a')), kTag);
    node->stopActionByTag(kTag);
    node->runAction(act::sequence(note('b'), act::call([this] { node->stopAllActions(); }), note('c')));
    node->runAction(note('d'));
    frames(10);
    EXPECT_EQ(notes, "b");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeWhichLivesUntilItReturns) {
    struct Mortal : Node {
        explicit Mortal(std::string& notes) : notes(notes) {}
        ~Mortal() override { notes += '+'; }
        std::string& notes;
    };
    Node* mortal = scene->add<Mortal>(0, notes);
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
    const RefPtr<Node> kept = node;
    node->removeFromParent(false);
    scene->add<Node>(0)->addChild(node);
    frames(20);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(Actions, ACustomActionEndsItselfAndItsStopHookStartsAnother) {
    struct ThreeSteps : Action {
        explicit ThreeSteps(ActionPtr next) : Action(100), next(std::move(next)) {}
        void update(float) override {
            if (++steps == 3) finish();
        }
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
