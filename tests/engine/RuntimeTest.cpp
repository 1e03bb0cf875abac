/*
 * Drives the engine frame by frame and checks scenes, nodes, the scheduler, property lists and
 * locale names. Callbacks append short words to one string in the fixture, so a single comparison
 * shows what ran, how often and in which order. Scenes keep a reference to that string, which ties
 * their lifetime to the fixture's. The last two tests need no runtime and check pure functions.
 */
#include <thread>

#include "tests/engine/Bench.h"

using namespace engine;

namespace {

struct Frame : testing::Test, EngineBench {
    std::string notes;
};

struct NotingScene : Scene {
    NotingScene(std::string& notes, std::string name) : notes(notes), name(std::move(name)) {}
    ~NotingScene() override { notes += name + "-freed "; }
    void onEnter() override { Scene::onEnter(), notes += name + "-enter "; }
    void onEnterFinished() override { Scene::onEnterFinished(), notes += name + "-entered "; }
    void onExit() override { Scene::onExit(), notes += name + "-exit "; }
    void update(float) override { notes += "update "; }
    std::string& notes;
    std::string name;
};

// The scene change is requested first and still comes last: the frame runs actions, updates,
// timers and the posted queue for the old scene, then frees it before the new one enters.
TEST_F(Frame, RunsItsStepsInOrder) {
    auto* first = create<NotingScene>(notes, "a");
    runtime->replaceScene(first);
    frames();
    // Drops the enter words of the first scene, so that the comparison below covers exactly one
    // frame.
    notes.clear();

    runtime->replaceScene(create<NotingScene>(notes, "b"));
    scheduler().post([this] {
        notes += "queued ";
        // A job posted by a running job waits for the next frame. If it joined the queue being
        // run, a job that reposts itself would never let the frame end.
        scheduler().post([this] { notes += "requeued "; });
    });
    first->schedule("timer", 0.01f, [this](float) { notes += "timer "; });
    first->scheduleUpdate();
    first->runAfter(0, [this] { notes += "action "; });
    frames();
    EXPECT_EQ(notes, "action update timer queued a-exit a-freed b-enter b-entered ");
    frames();
    EXPECT_THAT(notes, testing::EndsWith("requeued "));
    // The scene writes to notes when it is freed. As a member of the derived fixture, notes is
    // destroyed before the base classes, so the runtime has to go while the string still exists.
    runtime.reset();
}

TEST_F(Frame, TheTimeScaleStopsTimersButNotTheQueue) {
    int ticks = 0;
    scene->schedule("tick", 1, [&](float) { ++ticks; });
    scheduler().setTimeScale(2);
    // 300 frames at 60 a second are 5 seconds, doubled by the scale to 10, hence ten ticks of one
    // second.
    frames(300);
    EXPECT_EQ(ticks, 10);

    scheduler().setTimeScale(0);
    // Joining at once guarantees that the job is queued before the frames run, so the result does
    // not depend on thread timing.
    std::jthread([this] { scheduler().post([this] { notes = "from a worker"; }); }).join();
    frames(300);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(notes, "from a worker");
}

TEST_F(Frame, NoTimeJumpsAfterTheBackground) {
    scene->runAfter(1, [this] { notes = "fired"; });
    runtime->stopAnimation();
    // One long frame falls into the pause and one directly after it. Were either counted in full,
    // the action due after one second could fire.
    oneLongFrame(50);
    runtime->startAnimation();
    oneLongFrame(50);
    EXPECT_EQ(notes, "");
}

TEST_F(Frame, TheReleaseHookRunsOnceBeforeTheSceneGoes) {
    struct Game : Application {
        bool onStart() override { return true; }
        void onRelease(int) override { *notes += "release "; }
        // A local class cannot use the test's members, so the string is handed in by pointer,
        // before start() can lead to any callback.
        std::string* notes;
    } game;
    game.notes = &notes;
    runtime->start(game);
    runtime->replaceScene(create<NotingScene>(notes, "a"));
    runtime->end();
    // Two frames and the reset follow end(), so a hook tied to any of them would show up as a
    // second "release".
    frames(2);
    runtime.reset();
    EXPECT_EQ(notes, "a-enter a-entered release a-exit a-freed ");
}

TEST_F(Frame, ADestructorMayRemoveSiblings) {
    struct Jealous : Node {
        // Runs while the parent is letting go of its children, so the child list changes under
        // that loop. The member is still alive here, as members are destroyed after the
        // destructor's body.
        ~Jealous() override { sibling->removeFromParent(); }
        RefPtr<Node> sibling;
    };
    Node* parent = scene->add<Node>(0);
    Node* sibling = parent->add<Node>(0);
    parent->add<Jealous>(0)->sibling = sibling;
    const RefPtr<Node> survivor = parent->add<Node>(-1);
    parent->removeFromParent();
    // A count of 1 means that the dying parent gave up its reference, and the null parent that no
    // pointer to it stays behind.
    EXPECT_EQ(survivor->referenceCount(), 1);
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(Frame, RemovalWithCleanupStopsWhatTheNodeStartedAndIsSafeTwice) {
    struct Busy : Node {
        explicit Busy(std::string& notes) : notes(notes) {
            listenToTouches(false);
            listenToKeys();
        }
        bool onTouchBegan(const Touch&) override { return notes += 't', true; }
        void onKeyReleased(int) override { notes += 'k'; }
        void update(float) override { notes += 'u'; }
        std::string& notes;
    };
    // The reference held here keeps the node alive between its removal and its return to the
    // scene.
    const RefPtr<Node> busy = scene->add<Busy>(0, notes);
    busy->runAfter(0.1f, [this] { notes += 'a'; });
    busy->schedule("tick", 0.05f, [this](float) { notes += 's'; });
    busy->scheduleUpdate();
    busy->listenToEvent("ping", [this] { notes += 'e'; });
    busy->removeFromParent();
    busy->removeFromParent();
    scene->addChild(busy.get());
    frames(30);
    tap({});
    input().keyReleased(kKeyBack);
    input().dispatchEvent("ping");
    EXPECT_EQ(notes, "") << "nothing of before the clean-up is left, even back in the scene";
}

TEST_F(Frame, ChildrenArePlacedFromTheLowerLeftAndTurnClockwise) {
    Node* parent = scene->add<Node>(0);
    parent->setContentSize({40, 20});
    parent->setAnchor(anchor::kMiddle);
    parent->setPosition(100, 100);
    // The middle sits at (100, 100), so the lower left corner is at (100 - 20, 100 - 10).
    EXPECT_EQ(parent->toWorld({}), Vec2(80, 90));
    parent->setRotation(90);
    // (40, 10) is the middle of the right edge, 20 to the right of the anchor. A clockwise quarter
    // turn puts it 20 below, at (100, 80).
    EXPECT_NEAR(parent->toWorld({40, 10}).distance({100, 80}), 0, 1e-3);
}

TEST_F(Frame, MissingPicturesAndOverflowingTextsAreReported) {
    EXPECT_EQ(scene->add<Sprite>(0, "nowhere.png")->contentSize(), Size{});
    scene->add<Label>(0, "a little too wide", "Arial", 12)->setMaxWidth(80);
    scene->add<Label>(0, "far too much text for such a small box", "Arial", 12, Size{40, 14});
    frames();
    EXPECT_THAT(missingNames(), testing::ElementsAre("nowhere.png"));
    EXPECT_THAT(overflowingTexts(), testing::ElementsAre(testing::StartsWith("far")));
}

TEST(PropertyList, KeepsItsEntriesInOrderWithTheirKinds) {
    const Value sheet = Value::parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>b &amp; c.png</key><dict><key>frame</key><string>{{2,2},{64,32}}</string></dict>
    <key>a.png</key><dict><key>frame</key><string>{{2,
36},{8,8}}</string><key>rotated</key><false/></dict>
  </dict>
  <key>list</key><array><integer>-3</integer><real>0.25</real><true/><string></string></array>
  <key>after</key><string>last</string>
</dict></plist>)");
    const Value& frames = sheet["frames"];
    // Stops the test here if an entry is lost, since the lines below index into the list.
    ASSERT_EQ(frames.items().size(), 2u);
    EXPECT_EQ(frames.items()[0].key(), "b & c.png");
    EXPECT_EQ(frames.items()[1].key(), "a.png") << "in the document's order, not sorted";
    EXPECT_EQ(frames["a.png"]["frame"].text(), "{{2,\n36},{8,8}}") << "a text split by a line end is one run";
    EXPECT_EQ(frames["a.png"]["rotated"].kind(), Value::Kind::Number);
    const Value& list = sheet["list"];
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(list.at(0).number(), -3);
    EXPECT_EQ(list.at(1).number(), 0.25f);
    EXPECT_EQ(list.at(2).number(), 1);
    EXPECT_EQ(list.at(3).kind(), Value::Kind::Text);
    EXPECT_EQ(list.at(3).text(), "");
    EXPECT_EQ(sheet["after"].text(), "last") << "a key after a closed array belongs to the outer dictionary";
    EXPECT_TRUE(sheet["nothing"].isNull());

    // The string is never closed. A broken document gives null as a whole, not the part read so
    // far.
    EXPECT_TRUE(Value::parsePropertyList("<plist><dict><key>a</key><string>b</dict></plist>").isNull());
}

// The language code has to match in full: "frr" begins like French and its region is German, yet
// it falls back to English. For Chinese the script or the region decides between the two forms.
TEST(Locale, NamesALanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"de_DE.UTF-8", Language::German},
        {"zh_TW", Language::ChineseTraditional},
        {"zh-Hant-HK", Language::ChineseTraditional},
        {"zh_CN", Language::ChineseSimplified},
        {"id", Language::Indonesian},
        {"frr_DE", Language::English},
        {"C", Language::English},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

}  // namespace
