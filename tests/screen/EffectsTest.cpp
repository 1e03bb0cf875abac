/*
 * Plays the visual effects of the stage on a real scene and checks that they appear, take the
 * right time and clean up after themselves. Some tests start effects through the stage, while
 * others put a gauge, a trail or a group of bubbles on a layer of their own. Time moves on only
 * through the driver or the RunUntil calls, so a check between two of them sees one fixed moment.
 */
#include "Classes/core/DataMgr.h"
#include "Classes/screen/decor/Gauge.h"
#include "Classes/screen/decor/SplineSprite.h"
#include "Classes/screen/decor/SpriteTrail.h"
#include "Classes/screen/effects/BreakSpr.h"
#include "Classes/screen/effects/FlyingWood.h"
#include "Classes/screen/effects/LineEffect.h"
#include "Classes/screen/effects/Particles.h"
#include "Classes/screen/water/BubbleSpline.h"
#include "tests/screen/ScreenSupport.h"

namespace {

using testing::ElementsAre;

class EffectsTest : public testing::Test {
protected:
    // Adds a fresh layer to the scene, so that a test can count its children without meeting those
    // of the game.
    engine::Node& NewLayer() { return *SceneOf(game).add<engine::Node>(0); }

    PictureGame game{{.cells = "c waffle2 .:lockbox1 . . \n r r . r ."}};
};

TEST_F(EffectsTest, EveryEffectRemovesItself) {
    GameStage& stage = game.Stage();
    const PT cell{1, 1}, far{7, 7};
    stage.ShowSmoke(&cell);
    stage.ShowEffectDestroy("particle/none.plist", &cell, 1, 1, false);
    stage.ShowEffectColorDestroy(&cell, COLOR_RED);
    stage.ShowEffectBombCross(&cell, COLOR_WOOD);
    stage.ShowEffectRainbowCross(&cell);
    stage.ShowLightening(&cell, &far, 1);
    stage.ShowLightening2(&cell, 1);
    stage.ShowShadeEffect(&cell, 2);
    stage.ShowBreakEffectGate(&cell, BREAK_GATE);
    stage.ShowGhostEffect(&cell, 1.5f);
    stage.ShowBombBombEffect(&cell, COLOR_RED);
    stage.ShowRainbowRainbowEffect(&cell);
    // Counted before time passes, to prove that the effects were created. Otherwise the empty
    // layer at the end would say nothing about their removal.
    EXPECT_EQ(ChildrenOfType<BreakSpr>(*stage.m_pEffectLayer).size(), 8u);
    EXPECT_EQ(ChildrenOfType<LineEffect>(SceneOf(game)).size(), 6u);

    // A little longer than the 1.5 given to ShowGhostEffect, the largest time passed above.
    game.Driver().seconds(1.6f);
    EXPECT_TRUE(stage.m_pEffectLayer->children().empty());
    EXPECT_TRUE(ChildrenOfType<LineEffect>(SceneOf(game)).empty());
}

TEST_F(EffectsTest, EveryParticleFileAndFlightRowIsInThePackage) {
    for (const char* file : particles::kAll) EXPECT_NE(SceneOf(game).StartParticle(file), nullptr) << file;
    const DataMgr& data = *DataMgr::s_pDataMgr;
    // Rows count from 1 to 16, and each must exist in the three flight tables for breaks, coins
    // and bottles.
    for (int row = 1; row <= 16; ++row) {
        EXPECT_TRUE(data.GetBezierBreakData(row) && data.GetBezierCoinData(row) && data.GetBezierBottleData(row));
    }
}

TEST_F(EffectsTest, AWoodLightsTheRoadOrBreaksWhatIsInTheWay) {
    // A static counter that outlives a game, so an earlier test may have left a value in it.
    GameManager::s_iCollectWoodCount = 0;
    std::vector<float> nextFlightTimes;
    for (const PT cell : {PT{0, 1}, PT{1, 1}, PT{2, 1}, PT{3, 1}}) {
        Board& to = game.At(cell);
        SceneOf(game).add<FlyingWood>(kSceneFlightDepth, &game.At({3, 1}), &to, to.GetWoodDestoytPanelStrength());
        // Raised after each flight is created, so the four flights start with counts of 0, 1, 2
        // and 3. The duration noted next grows with it by 0.1 seconds a flight, from 0.5 to 0.8.
        ++GameManager::s_iCollectWoodCount;
        nextFlightTimes.push_back(GameManager::s_fFirstWoodFlyDuration);
    }
    EXPECT_THAT(nextFlightTimes, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(game.Stage().m_iRoadStepsEarned, 1);
    EXPECT_EQ(game.Stage().m_iUnstableCount, 3);

    game.RunUntilState(TURN_DROP);
    // The c is gone and the waffle has lost one of its two layers, while the lockbox and the plain
    // cell look as before.
    EXPECT_EQ(game.Cells(), Picture("_ waffle1 .:lockbox1 . . \n r r . r ."));
}

TEST_F(EffectsTest, TheGaugeLightsEveryMarkUpToTheStarReached) {
    auto* gauge = NewLayer().add<Gauge>(0);
    const int stars[] = {100, 200, 400};
    gauge->InitGaugeScore(stars);
    gauge->SetGaugeScore(300);
    // Stars count from 0, so reaching star 1 lights the first two marks. The late report of star 0
    // must not take the gauge back, which the index of 1 below confirms.
    gauge->OnAchieveStar(1);
    gauge->OnAchieveStar(0);

    std::vector<bool> lit;
    for (const auto* sprite : ChildrenOfType<engine::Sprite>(*gauge)) {
        // Hidden marks are recorded as well, as false, so the list has one entry for each star in
        // order.
        if (sprite->imageName() == "play/score_star.png") lit.push_back(sprite->isVisible());
    }
    EXPECT_THAT(lit, ElementsAre(true, true, false));
    EXPECT_EQ(gauge->m_iStarIndex, 1);
    // The last star is the full gauge: 300 of 400 is 75 percent.
    EXPECT_EQ(ChildrenOfType<engine::ProgressTimer>(*gauge).at(0)->percent(), 75);
}

TEST_F(EffectsTest, AZeroStarScoreLeavesTheMarksOnTheGauge) {
    auto* gauge = NewLayer().add<Gauge>(0);
    const int stars[] = {0, 0, 0};
    gauge->InitGaugeScore(stars);
    // Dividing by a last star of 0 would place the parts at a value that is not a number. That
    // equals nothing, not even itself, so this comparison would fail.
    for (const auto& part : gauge->children()) EXPECT_EQ(part->position().x, 0);
}

TEST_F(EffectsTest, ATrailDragsFadingGhostsAndTakesThemAlong) {
    engine::Node& layer = NewLayer();
    // The reference from makeRef ends with this statement, so star can be used only while the
    // layer holds the trail. It is not touched again after removeFromParent.
    auto* star = engine::makeRef<SpriteTrail>("map/season_star_s.png", &layer, 1, 0.f, 0.f, true).get();
    star->runAction(engine::act::moveBy(1, {100, 0}));
    const auto opacities = [&] {
        std::vector<int> shown;
        for (const auto* sprite : ChildrenOfType<engine::Sprite>(layer)) {
            if (sprite != star && sprite->isVisible()) shown.push_back(sprite->opacity());
        }
        return shown;
    };
    game.Driver().seconds(0.8f);
    // Five ghosts fade in equal steps of 255 / 6, rounded down: 5/6 of 255 is 212, then 170, 127,
    // 85 and 42.
    EXPECT_THAT(opacities(), ElementsAre(212, 170, 127, 85, 42));
    game.Driver().seconds(0.6f);
    // At 1.4 seconds the one-second move is over, and the ghosts have faded out behind the resting
    // star.
    EXPECT_THAT(opacities(), ElementsAre());

    star->removeFromParent();
    game.Driver().seconds(1);
    // The ghosts are children of the layer and not of the star, so removing the star does not by
    // itself remove them.
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(EffectsTest, BubblesFadeAtTheSurfaceAndRiseAgain) {
    auto* group = NewLayer().add<OceanBubbleSpline>(0, 0);
    group->m_fWaterTop = 200;
    // Follows one bubble through the whole test, which relies on the group using the same node
    // again instead of replacing it.
    const engine::Node& bubble = *group->children().front();
    game.RunUntil([&] { return bubble.opacity() < 255; });
    EXPECT_NEAR(bubble.position().y, 200, 5);
    // The bubble must turn up near the bottom with full opacity, so the fade at the surface has
    // been undone for the next rise.
    game.RunUntil([&] { return bubble.position().y < 10; });
    EXPECT_EQ(bubble.opacity(), 255);
}

TEST_F(EffectsTest, FishFaceTheWayTheySwimAndCrossTheWholeScreen) {
    const std::vector<SplineSprite*> fish = ChildrenOfType<SplineSprite>(SceneOf(game));
    ASSERT_EQ(fish.size(), 4u);
    game.RunUntil([&] { return fish[0]->position().x > 330; });
    // The sine makes angles a full turn apart count the same. Above 0.9 means within about 26
    // degrees of 90, the heading of a fish swimming right; the next check wants the opposite for
    // one swimming left.
    EXPECT_GT(std::sin(engine::toRadians(fish[0]->rotation())), 0.9f);
    game.RunUntil([&] { return fish[1]->position().x < -10; });
    EXPECT_LT(std::sin(engine::toRadians(fish[1]->rotation())), -0.9f);
}

}  // namespace
