/*
 * Checks how skeleton data is loaded and shared, which animation or skin a view picks, and how a
 * view recovers when its motion is interrupted. The fixture's tests add a view to the running
 * level's scene, take one from its board or build one by itself, and some then run frames until an
 * animation or opacity changes. The last test starts its own driver with unusable skeleton files
 * laid over the package and plays a move there.
 */
#include "Classes/board/GameLevel.h"
#include "Classes/core/formats/Cipher.h"
#include "Classes/screen/skeletons/SpineGirl.h"
#include "Classes/screen/skeletons/SpineHammer.h"
#include "Classes/screen/skeletons/SpineMgr.h"
#include "Classes/screen/views/FrogSpr.h"
#include "Classes/screen/views/IndianSpr.h"
#include "Classes/screen/water/FlyingDolphin.h"
#include "Classes/screen/water/OceanWater.h"
#include "tests/screen/ScreenSupport.h"
#include "tests/support/TempDir.h"

namespace {

class SkeletonsTest : public testing::Test {
protected:
    // The frog test finds its view at (1, 1), where gF stands: the upper line is y = 1, and x
    // counts from 0.
    PictureGame game{{.cells = ". gF . . \n r r . r"}};
};

TEST_F(SkeletonsTest, AKindIsLoadedOnceAndAnUnknownOneNever) {
    EXPECT_EQ(SpineMgr::sGetSkeletonData(-1), nullptr);
    EXPECT_EQ(SpineMgr::sGetSkeletonData(SKELETON_KIND_COUNT), nullptr);
    // Holds a reference of its own, so that the first set can still be compared and counted after
    // SpineMgr has let go of it.
    const engine::RefPtr<engine::SkeletonData> lock = SpineMgr::sGetSkeletonData(SKELETON_LOCK);
    ASSERT_TRUE(lock);
    EXPECT_EQ(SpineMgr::sGetSkeletonData(SKELETON_LOCK), lock.get());

    // This call puts a new set in place of the stored one. A count of 1 afterwards means that only
    // the test's own pointer still keeps the old set.
    EXPECT_NE(SpineMgr::sGetSkeletonDataLock(), lock.get());
    EXPECT_EQ(lock->referenceCount(), 1) << "the replaced set is still held";
}

TEST_F(SkeletonsTest, APictureGoesIntoSlotsThatShowNothing) {
    const auto data = engine::makeRef<engine::SkeletonData>();
    data->bones = {{.name = "root"}};
    // Neither slot has an attachment, so there is no region whose texture could simply be
    // exchanged.
    data->slots = {{.name = "left"}, {.name = "right"}};
    engine::SkeletonNode skeleton(data.get());

    // The skeleton has no slot "middle", and the next line names a picture that cannot be found.
    // Both must be refused before the valid calls are made.
    EXPECT_FALSE(SpineMgr::sRegionWithTexture(SKELETON_GIRL, &skeleton, "middle", "item/item_1.png"));
    EXPECT_FALSE(SpineMgr::sRegionWithTexture(SKELETON_GIRL, &skeleton, "left", "item/none.png"));
    ASSERT_TRUE(SpineMgr::sRegionWithTexture(SKELETON_GIRL, &skeleton, "left", "item/item_1.png"));
    ASSERT_TRUE(SpineMgr::sRegionWithTexture(SKELETON_GIRL, &skeleton, "right", "item/item_1.png"));
    // Each slot gets an attachment of its own, while the texture behind the two is shared.
    EXPECT_NE(skeleton.slotAttachment("left"), skeleton.slotAttachment("right"));
    EXPECT_EQ(skeleton.slotAttachment("left")->region->texture, skeleton.slotAttachment("right")->region->texture);
}

TEST_F(SkeletonsTest, ThePortraitFlourishesEverySixToNineSeconds) {
    auto* girl = SceneOf(game).add<SpineGirl>(0, true);
    girl->IdleMotion();
    for (int cycle = 0; cycle < 2; ++cycle) {
        int frames = 0;
        // ++frames is never 0 here, so it merely counts how often the condition is asked.
        game.RunUntil([&] { return ++frames && girl->IsPlaying(0, "idle2"); });
        // Six to nine seconds are 360 to 540 frames at 60 a second. The middle is 450, and 93
        // allows 90 to either side and 3 frames of slack.
        EXPECT_NEAR(frames, 450, 93);
        // Waits until the flourish is over. Otherwise the next cycle would find idle2 still
        // playing and count a single frame.
        game.RunUntil([&] { return girl->IsPlaying(0, "idle1"); });
    }
}

TEST_F(SkeletonsTest, AHammerThatStrikesWhileFadingIsSeenAgain) {
    auto* hammer = SceneOf(game).add<SpineHammer>(0);
    const engine::Node& skeleton = *hammer->GetSkeleton();
    hammer->IdleMotion();
    // Below 128 the hammer is more than half faded, so the second stroke interrupts a fade that is
    // under way. That old fade must not go on to hide the hammer during the new stroke.
    game.RunUntil([&] { return skeleton.opacity() < 128; });
    hammer->IdleMotion();
    game.Driver().seconds(0.4f);
    EXPECT_TRUE(skeleton.isVisible());
    EXPECT_EQ(skeleton.opacity(), 255);
    // The second stroke must end in a fade of its own that hides the hammer again.
    game.RunUntil([&] { return !skeleton.isVisible(); });
}

TEST_F(SkeletonsTest, AFrogThatIsStruckWhileEatingCanEatAgain) {
    auto& frog = ViewAt<FrogSpr>(game, {1, 1});
    frog.StartEatingAni();
    frog.ElectMotion();
    // The strike does not end the eating at once. The flag has to be cleared later, even though
    // another motion took over from the eating one.
    EXPECT_TRUE(frog.m_bEating);
    game.Driver().seconds(2);
    EXPECT_FALSE(frog.m_bEating);
}

TEST_F(SkeletonsTest, APieceWearsTheSkinOfItsKindAndColour) {
    PieceSpr view(PIECE_MONKEY, COLOR_PURPLE);
    EXPECT_EQ(view.GetSkeleton()->skinName(), "p_purple");
    view.SetColor(PIECE_BOTTLE, COLOR_ORANGE);
    // COLOR_AXE leaves the skin alone, so the bottle keeps the orange one from the line before.
    view.SetColor(PIECE_BOTTLE, COLOR_AXE);
    EXPECT_EQ(view.GetSkeleton()->skinName(), "bt_orange");
    EXPECT_TRUE(PieceSpr(PIECE_GOAL, COLOR_NONE).IsPlaying(1, "flag"));
}

TEST_F(SkeletonsTest, TheWalkerFacesItsStep) {
    // The sideways part of a step decides first: (-1, 1) gives s_walk, mirrored because x is
    // negative, although y changes too. With x at 0, (0, 1) gives b_walk, and the empty step gives
    // f_walk.
    const struct {
        PT step;
        const char* animation;
        bool mirrored;
    } cases[] = {
        {{-1, 1}, "s_walk", true}, {{1, 0}, "s_walk", false}, {{0, 1}, "b_walk", false}, {{}, "f_walk", false}};
    // One walker goes through all the cases, so the second one also shows that the mirroring of
    // the first is undone.
    IndianSpr walker(PIECE_INDIAN, COLOR_NONE);
    for (const auto& c : cases) {
        walker.AniWalk(c.step.x, c.step.y);
        EXPECT_TRUE(walker.IsPlaying(1, c.animation)) << c.animation;
        EXPECT_EQ(walker.GetSkeleton()->isFlippedX(), c.mirrored);
    }
}

// A package whose skeleton files cannot be read still plays: the views stay empty and do nothing else.
TEST(Skeletons, AViewWhoseSkeletonCannotBeReadShowsNothingAndTheLevelGoesOn) {
    // Both folders are declared before the driver and so are destroyed after it, which keeps them
    // in place as long as the game runs.
    TempDir saves;
    TempDir overlay;
    const LevelPicture level{.cells = ". b . . \n r r . r"};
    // The overlay's level takes the place of the package's own, so it needs the same file name and
    // the same enciphered JSON form.
    overlay.write(GameLevel::sGetFileName(PictureGame::kLevel, 0), kJsonCipher.Encipher(level.ToJson().dump()));
    for (const char* kind : {"piece", "indian", "dolphin", "water"}) {
        // An empty object is valid JSON but describes no skeleton, so the loader yields null for
        // these kinds, as checked below.
        overlay.write(std::string("spine/") + kind + ".json", "{}");
    }
    bool cleared = false;  // outlives the water that may set it
    drive::Driver game({.data = saves.path(), .overlay = overlay.path()});
    game.level(PictureGame::kLevel);
    ASSERT_TRUE(game.settle());
    for (const int kind : {SKELETON_PIECE, SKELETON_INDIAN, SKELETON_DOLPHIN, SKELETON_WATER}) {
        EXPECT_EQ(SpineMgr::sGetSkeletonData(kind), nullptr) << kind;
    }
    GameStage& stage = *GameManager::s_pGM->m_pCurStage;
    GameScene& scene = *GameManager::s_pGM->m_pGameScene;

    // From here on each view is asked for motions that would normally need its skeleton. None of
    // these calls may rely on one being there.
    auto* walker = scene.add<IndianSpr>(0, PIECE_INDIAN, COLOR_NONE);
    walker->AniWalk(-1, 0);
    walker->AniClear();
    auto* dolphin = scene.add<FlyingDolphin>(0, COLOR_RED, DOLPHIN_CROSS, true, true);
    dolphin->SetFlipX(true);
    dolphin->ShowDolphinBubble();
    dolphin->runAction(engine::act::moveBy(1, {100, 50}));
    auto* water = scene.add<OceanWater>(0);
    water->WaterUp(70, true);
    water->ShowClearMotion([&] { cleared = true; });
    PieceSpr& view = *stage.GetBoard(1, 1)->GetPiece()->m_pPieceSpr;
    view.ShowDolphinSand(true);
    view.DelayElectMotion(0.1f);

    // Cells 3 and 2 are (3, 0) and (2, 0). The swap lines up reds at x = 0, 1 and 2, and the piece
    // at (1, 1) then falls to (1, 0).
    ASSERT_TRUE(game.swap(3, 2));
    ASSERT_TRUE(game.settle());
    // The three reds have gone, and what stood on them has fallen into their places.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(stage.GetBoard(x, 1)->GetPiece(), nullptr) << x;
    EXPECT_EQ(stage.GetBoard(1, 0)->GetPDType(), PIECE_NORMAL);
    EXPECT_FALSE(walker->IsPlaying(1, "f_clear"));
    EXPECT_FALSE(cleared);  // no animation of theirs ever ends
}

}  // namespace
