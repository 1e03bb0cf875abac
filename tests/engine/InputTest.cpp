/*
 * Sends touches, keys and wheel steps to the engine and checks who receives them and what buttons,
 * lists and pages make of them. Listeners write a small letter when a touch begins and a capital
 * when it ends, so the string shows the order of delivery; buttons share one click counter.
 * Scrolling tests drag over a number of frames, because the speed of the finger decides as much as
 * the distance, then run more frames until the movement has settled.
 */
#include "tests/engine/Bench.h"

using namespace engine;

namespace {

struct Touches : testing::Test, EngineBench {
    struct Listener : Node {
        Listener(std::string& notes, char name, bool swallow) : notes(notes), name(name) { listenToTouches(swallow); }
        // Returning true claims the touch, so this listener also gets its end.
        bool onTouchBegan(const Touch&) override { return notes += name, true; }
        void onTouchEnded(const Touch&) override { notes += static_cast<char>(std::toupper(name)); }
        void onKeyReleased(int) override { notes += 'k'; }
        std::string& notes;
        char name;
    };

    Widget* makeButton(Size size) {
        auto* button = create<Button>();
        button->setContentSize(size);
        button->setClickListener([this](Widget*) { ++clicks; });
        return button;
    }

    // Ten rows of 100 in a window of 300.
    ListView* addList() {
        auto* list = scene->add<ListView>(0, Size{320, 300});
        list->setBounce(true);
        for (int i = 0; i < 10; ++i) list->pushItem(makeButton({320, 100}));
        frames();
        return list;
    }

    std::string notes;
    int clicks = 0;
};

// The child at depth -1 is drawn before its parent and so is asked after it, which gives a, b, c.
// There "c" swallows the touch and "x" is never asked. Being hidden does not keep "a" from hearing
// it.
TEST_F(Touches, GoInReverseDrawingOrderUntilSwallowed) {
    scene->add<Listener>(0, notes, 'x', true);
    Node* parent = scene->add<Listener>(1, notes, 'b', false);
    parent->add<Listener>(-1, notes, 'c', true);
    parent->add<Listener>(0, notes, 'a', false)->setVisible(false);
    tap({});
    EXPECT_EQ(notes, "abcABC");
}

TEST_F(Touches, ListenersMayComeAndGoWhileATouchIsDealtOut) {
    struct Remover : Listener {
        using Listener::Listener;
        bool onTouchBegan(const Touch& touch) override {
            victim->removeFromParent();
            // At depth 5 the new listener would come first, but it joins only with the next touch.
            parent()->add<Listener>(5, notes, 'n', false);
            return Listener::onTouchBegan(touch);
        }
        Node* victim = nullptr;
    };
    Node* victim = scene->add<Listener>(0, notes, 'v', false);
    scene->add<Listener>(1, notes, 'b', false);
    scene->add<Remover>(2, notes, 'r', false)->victim = victim;
    tap({});
    EXPECT_EQ(notes, "rbRB") << "the removed listener is not asked, the new one not yet";
    notes.clear();
    tap({});
    EXPECT_EQ(notes, "nrbNRB");
}

TEST_F(Touches, TheSwitchStopsTouchesAndKeysButNotEvents) {
    Node* node = scene->add<Listener>(0, notes, 'a', true);
    node->listenToKeys();
    node->listenToEvent(kEventRendererRecreated, [this] { notes += 'e'; });
    input().touchBegan({});
    // Switched off in the middle of a touch: its end is not delivered, so there is no "A", and the
    // later tap and key leave no mark. The event still adds its "e".
    input().setEnabled(false);
    input().touchEnded({});
    tap({});
    input().keyReleased(kKeyBack);
    runtime->rendererRecreated();
    EXPECT_EQ(notes, "ae");
}

TEST_F(Touches, AClickIsAReleaseWhileHighlighted) {
    auto* holder = scene->add<Layout>(0);
    holder->addChild(makeButton({100, 100}));
    tap({10, 10});
    EXPECT_EQ(clicks, 1);

    // The finger leaves the button before it is lifted, so the release is no click.
    press({10, 10}, {200, 10}, 2);
    input().touchEnded({200, 10});
    holder->setEnabled(false);
    tap({10, 10});
    // Enabled again before it is hidden, so that the last tap is stopped by the hiding alone.
    holder->setEnabled(true);
    holder->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, AListScrollsUnderItsButtonsAndCancelsTheClick) {
    ListView* list = addList();
    // Ten rows are 1000 units in a window of 300, so the content starts 700 below the window when
    // its top row shows.
    EXPECT_EQ(list->innerPosition().y, -700);
    tap({50, 50});
    tap({50, 400});
    EXPECT_EQ(clicks, 1) << "what is clipped away takes no touch";

    // The content follows the finger's 80 units, from -700 to -620. At 10 units a frame the list
    // is still moving on release.
    press({50, 110}, {50, 190}, 8);
    input().touchEnded({50, 190});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(list->innerPosition().y, -620, 1);
    frames(300);
    EXPECT_GT(list->innerPosition().y, -500) << "it coasts on";
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(Touches, ADraggedButtonIsNotPressedAgainWithEveryMove) {
    struct Counting : Button {
        void showPressed() override { ++presses; }
        int presses = 0;
    };
    ListView* list = addList();
    auto* button = create<Counting>();
    button->setContentSize({320, 100});
    list->insertItem(button, 0);
    // The drag starts on the first row, between 200 and 300, and its eight moves must not show the
    // press again.
    press({50, 210}, {50, 290}, 8);
    EXPECT_EQ(button->presses, 1);
}

TEST_F(Touches, MovesThatArriveInOneBurstAreNoViolentFlick) {
    struct HastyClock : Clock {
        std::int64_t now() const override { return 0; }
        // Each reading is a millionth of a second after the last, so a speed taken straight from
        // 15 units over that time would be enormous.
        double steadySeconds() const override { return ++readings * 1e-6; }
        mutable int readings = 0;
    } hasty;
    runtime.emplace(Platform{&files, &hasty, &audio, &java});
    // The new runtime replaces the old one together with its scene, so the bench's pointer has to
    // be set again before a list is added.
    runtime->runScene(scene = create<Scene>());
    ListView* list = addList();
    input().touchBegan({50, 100});
    input().touchMoved({50, 115});
    input().touchEnded({50, 115});
    frames(300);
    EXPECT_LT(list->innerPosition().y, -300);
    // The runtime holds a pointer to the local clock and must go before it does.
    runtime.reset();
}

TEST_F(Touches, AListBouncesBackAndFollowsTheWheel) {
    ListView* list = addList();
    press({50, 250}, {50, 50}, 10);
    // Pulled down past its top, the list gives way by more than 50 units, then returns to exactly
    // -700 after release.
    EXPECT_LT(list->innerPosition().y, -750);
    input().touchEnded({50, 50});
    frames(60);
    EXPECT_EQ(list->innerPosition().y, -700);

    input().wheel({50, 50}, 60);
    // The second step comes before the first has played out, and both count: -700 plus 120 is
    // -580.
    input().wheel({50, 50}, 60);
    frames(60);
    EXPECT_EQ(list->innerPosition().y, -580);
}

TEST_F(Touches, APageTurnsForAFlickOrForHalfItsWidth) {
    struct Case {
        float distance;
        int frameCount;
        int page;
    };
    auto* pager = scene->add<PageView>(0, Size{320, 480});
    for (int i = 0; i < 3; ++i) pager->insertPage(create<Layout>(), i);
    int turns = 0;
    pager->setPageListener([&](PageView*) { ++turns; });
    // A page is 320 wide. 60 units in 4 frames is a flick and turns it, 60 in 60 frames is not.
    // Slow drags need more than 160: 140 falls back and 170 turns.
    for (const Case& drag : {Case{-60, 4, 2}, Case{60, 60, 1}, Case{140, 90, 1}, Case{-170, 90, 2}, Case{60, 4, 0}}) {
        pager->setCurrentPage(1);
        // Reset after the page is set, so that only turns caused by the drag are counted.
        turns = 0;
        press({175, 100}, {175 + drag.distance, 100}, drag.frameCount);
        input().touchEnded({175 + drag.distance, 100});
        frames(60);
        EXPECT_EQ(pager->innerPosition().x, -320 * drag.page) << drag.distance;
        // The comparison with a truth value asks for exactly one call when the page turned and
        // none when it fell back.
        EXPECT_EQ(turns, drag.page != 1) << drag.distance;
    }
}

}  // namespace
