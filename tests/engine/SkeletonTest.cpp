/*
 * Plays skeleton animations on a one-bone arm and finds the hand by looking at the drawn pixels,
 * so loading, posing, skins and drawing are checked together. The fixture writes its atlas and
 * skeleton into the package first and then loads them at half size. The other tests run without
 * drawing and follow the complete listener, which reports track by track what has ended. Time
 * advances in frames of a sixtieth of a second.
 */
#include "tests/engine/Bench.h"

using namespace engine;

namespace {

// An arm that reaches 100 pixels to the right of the root and holds a dot.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "dot"}],
  "skins": [{"name": "default", "attachments": {"hand": {"dot": {"path": "red", "x": 100, "width": 20, "height": 20}}}},
            {"name": "cold", "attachments": {"hand": {"dot": {"path": "blue", "x": 100, "width": 20, "height": 20}}}}],
  "animations": {
    "raise": {"bones": {"arm": {"rotate": [{"angle": 0}, {"time": 1, "angle": 90}]}}},
    "lower": {"bones": {"arm": {"rotate": [{"angle": -90}, {"time": 0.5, "angle": -90}]}}}}})";

class Arm : public EngineBench {
public:
    explicit Arm(Drawing drawing = Drawing::Off) : EngineBench(drawing) {
        addPicture("red.png", 4, 4, {kRed});
        addPicture("blue.png", 4, 4, {kBlue});
        package.write("arm.atlas",
                      "\nred.png\nsize: 4,4\nred\n  xy: 0, 0\n  size: 4, 4\n"
                      "\nblue.png\nsize: 4,4\nblue\n  xy: 0, 0\n  size: 4, 4\n");
        package.write("arm.json", kArm);
        // The scale of 0.5 halves the reach of 100, so with the node at (100, 100) the resting
        // hand is at (150, 100).
        const AttachmentLoader loader(SkeletonAtlas::load("arm.atlas"));
        node = scene->add<SkeletonNode>(0, SkeletonData::load("arm.json", loader, 0.5f).get());
        node->setPosition(100, 100);
    }

    // The dot is the only thing drawn, so the centre of all ink is the hand. This needs a bench
    // made with Drawing::On.
    float handDistanceFrom(Vec2 point) {
        draw();
        return inkBox().center().distance(point);
    }

    SkeletonNode* node;
};

TEST(Skeleton, IsDrawnInItsPose) {
    Arm arm(EngineBench::Drawing::On);
    EXPECT_LT(arm.handDistanceFrom({150, 100}), 1);
    EXPECT_EQ(arm.colorAt({150, 100}), kRed);

    arm.node->setSkin("cold");
    arm.node->setAnimation(0, "raise", false);
    arm.frames(30);
    // Half of the one-second turn is 45 degrees, and 50 * cos 45 = 35.4 in both directions.
    EXPECT_LT(arm.handDistanceFrom({135.4f, 135.4f}), 1);
    arm.frames(90);
    EXPECT_LT(arm.handDistanceFrom({100, 150}), 1) << "a one-shot holds its last pose";
    EXPECT_EQ(arm.colorAt({100, 150}), kBlue);

    arm.node->setAnimation(1, "lower", true);
    EXPECT_LT(arm.handDistanceFrom({100, 50}), 1) << "the higher track holds";
    arm.node->clearTrack(1);
    arm.node->setMix("raise", "lower", 0.5f);
    arm.node->setAnimation(0, "lower", true);
    arm.frames(15);
    // 15 frames are half of the 0.5 second mix. Halfway between 90 and -90 degrees the arm points
    // to the right again.
    EXPECT_LT(arm.handDistanceFrom({150, 100}), 1) << "half mixed";
}

TEST(Skeleton, CompletesOncePerLoopAndStartsWhatIsQueued) {
    Arm arm;
    std::vector<std::string> completed;
    arm.node->setCompleteListener([&](const TrackEntry& entry) {
        // The listener is called before the queued animation takes over, so the current name is
        // still that of the entry that ended.
        EXPECT_EQ(arm.node->currentName(0), entry.name());
        completed.push_back(entry.name());
    });
    arm.node->setAnimation(0, "lower", true);
    arm.node->addAnimation(0, "raise", false, 1.25f);
    arm.node->addAnimation(0, "lower", false);
    // The delay of 1.25 seconds is 75 frames, so after 74 the loop is still on. By then it has
    // completed twice, at 0.5 and 1.0 seconds.
    arm.frames(74);
    EXPECT_EQ(arm.node->currentName(0), "lower");
    arm.frames();
    EXPECT_EQ(arm.node->currentName(0), "raise");
    arm.frames(300);
    EXPECT_THAT(completed, testing::ElementsAre("lower", "lower", "raise", "lower"));
}

TEST(Skeleton, AListenerMaySetAnAnimationAndUnknownNamesChangeNothing) {
    Arm arm;
    int completions = 0;
    arm.node->setCompleteListener([&](const TrackEntry&) {
        ++completions;
        // Replaces the animation from within its own completion, while the listener still holds a
        // reference to the ended entry.
        arm.node->setAnimation(0, "lower", false);
    });
    arm.node->setAnimation(0, "lower", false);
    EXPECT_FALSE(arm.node->setAnimation(0, "wave", true));
    EXPECT_FALSE(arm.node->setSkin("warm"));
    arm.frames(120);
    // 120 frames are 2 seconds, room for four runs of 0.5 seconds. The count would differ had the
    // refused "wave" disturbed the track.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(missingNames().size(), 2u);
}

}  // namespace
