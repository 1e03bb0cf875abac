/*
 * Sets effects going in the live game and checks what they leave behind: reward flights that pay
 * out in pieces, animations read from an XML list, and a vignette that closes. A test steps the
 * game by seconds, then reads callbacks, counters and the nodes concerned. The steps add up within
 * a test, so changing one shifts the later checks.
 */
#include "Classes/ui/AnimatePacker.h"
#include "Classes/ui/BezierItemMove.h"
#include "Classes/ui/VignetteSprite.h"
#include "tests/ui/UiTest.h"

namespace {

using Flights = UiTest;
using AnimationLists = UiTest;
using Vignette = UiTest;

// Ten pieces at most land here, with the remainder on the last: 25 / 10 = 2, so nine pieces of 2
// and one of 7. REWARD_FLY_COLLECT_FIRST lands in one piece, and zero or less lands nothing yet
// still ends once.
TEST_F(Flights, PiecesAddUpToTheAmountAndTheFlightAlwaysEnds) {
    const struct {
        int kind;
        int amount;
        std::vector<int> pieces;
    } cases[] = {
        {REWARD_FLY_COIN, 3, {1, 1, 1}},
        {REWARD_FLY_COIN, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {REWARD_FLY_SAVE_BANK, 25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {REWARD_FLY_COLLECT_FIRST, 25, {25}},
        {REWARD_FLY_COIN, 0, {}},
        {REWARD_FLY_COLLECT_FIRST, -4, {}},
    };
    const size_t children = scene().children().size();
    for (const auto& [kind, amount, pieces] : cases) {
        std::vector<int> landed;
        int ends = 0;
        scene()
            .add<BezierItemMove>(
                Z_MESSAGE, &scene(), amount, kind, 160, 200, [&](int value) { landed.push_back(value); },
                [&] { ++ends; })
            ->StartMove();
        // No buttons are on offer while something flies; with nothing to fly they stay.
        EXPECT_EQ(game.buttons().empty(), amount > 0) << amount;
        game.seconds(1.5f);
        EXPECT_EQ(landed, pieces);
        EXPECT_EQ(ends, 1) << amount;
        EXPECT_EQ(scene().children().size(), children) << amount;
    }
}

TEST_F(Flights, TheCoinCounterCatchesUpAsTheCoinsLand) {
    for (const int amount : {0, 7, 305}) {
        const int before = data().GetCoin();
        int ends = 0;
        scene().ShowBezierCoin(amount, REWARD_FLY_COIN, [&] { ++ends; });
        scene().StartBezierCoin();
        game.seconds(0.9f);
        EXPECT_EQ(scene().m_iShowCoin, before);
        game.seconds(0.5f);
        EXPECT_EQ(scene().m_iShowCoin, before + amount);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(scene().m_pBezierCoin, nullptr);
    }
}

// Adding 300 to one below the largest int would overflow, so the counter has to stop at the limit.
TEST_F(Flights, AFullCounterDoesNotWrapRound) {
    constexpr int kMost = std::numeric_limits<int>::max();
    scene().UpdateShowCoin(kMost - 1);
    scene().ShowIapBezierCoin(300, REWARD_FLY_COIN, {});
    scene().StartBezierCoin();
    game.seconds(1.5f);
    EXPECT_EQ(scene().m_iShowCoin, kMost);
}

TEST_F(AnimationLists, StrayFieldsAndMissingFramesAreSkippedAndFreeingUnloads) {
    overlay.write("px/test.xml", R"(<list>
        <name>stray</name> <spriteFrame>map_star.png</spriteFrame>
        <animation>
            <name>blink</name> <delay>0.25</delay> <flipX>true</flipX> <flipY>TRUE</flipY>
            <spriteFrame>map_star.png</spriteFrame>
            <spriteFrame>nowhere.png</spriteFrame>
            <spriteFrame>hard_icon.png</spriteFrame>
        </animation>
        <animation>
            <name>pulse</name> <delay>
                +0.125 </delay>
            <spriteFrame>map_star.png</spriteFrame> <spriteFrame>hard_icon.png</spriteFrame>
        </animation>
    </list>)");
    AnimatePacker& packer = Singleton<AnimatePacker>::Get();
    packer.loadAnimations("px/test.xml");
    EXPECT_FALSE(packer.getAnimate("stray"));
    ASSERT_TRUE(packer.getAnimate("blink"));
    // Two frames of 0.25 seconds each: the missing picture takes no time.
    EXPECT_FLOAT_EQ(packer.getAnimate("blink")->duration(), 0.5f);
    EXPECT_FLOAT_EQ(packer.getAnimate("pulse")->duration(), 0.25f) << "a delay is read as a C number";

    auto* sprite = sheet().add<engine::Sprite>(0);
    sprite->runAction(packer.getSequence("blink"));
    // At 0.4 seconds the second frame is showing, from 0.25 to 0.5.
    game.seconds(0.4f);
    EXPECT_EQ(sprite->imageName(), "hard_icon.png");
    EXPECT_TRUE(sprite->isFlippedX());
    // The upper-case TRUE in the list does not count as true.
    EXPECT_FALSE(sprite->isFlippedY());

    packer.freeAnimations("px/test.xml");
    EXPECT_FALSE(packer.getSequence("blink"));
    EXPECT_FALSE(packer.getAnimate("pulse"));
    EXPECT_FALSE(AnimatePacker::createSequence({}));
    const auto second = [] { return engine::act::delay(1); };
    // The arguments end at the first null, so the third delay is dropped: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(AnimatePacker::createSequence(second(), second(), nullptr, second())->duration(), 2);
}

TEST_F(Vignette, ClosesInItsTimeEvenAcrossARendererRebuild) {
    // This reference keeps the sprite alive after it leaves the sheet, so that its parent can
    // still be read at the end.
    const engine::RefPtr<VignetteSprite> vignette = sheet().add<VignetteSprite>(0, 320, 480);
    bool closed = false;
    vignette->SetStageShadow([&] { closed = true; }, 0.1f);
    game.seconds(0.3f);
    const float radius = vignette->GetRadius();
    engine::input().dispatchEvent(engine::kEventRendererRecreated);
    EXPECT_EQ(vignette->GetRadius(), radius);
    game.seconds(0.35f);
    // Still open after 0.65 seconds, closed and removed by 0.75.
    EXPECT_FALSE(closed);
    game.seconds(0.1f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(vignette->parent(), nullptr);
}

}  // namespace
