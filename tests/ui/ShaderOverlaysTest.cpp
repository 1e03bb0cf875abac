// The spotlight and the vignette as they are drawn, and what is left of them when their files are damaged.
#include <gmock/gmock.h>

#include "Classes/ui/ShadowLayer.h"
#include "tests/core/CoreFixture.h"

namespace {

// The tests read single pixels of the drawn screen, so drawing is switched on.
class ShaderOverlays : public CoreFixture {
protected:
    ShaderOverlays() {
        options.draw = true;
        options.size = {kWidth, kHeight};
    }

    // A spotlight on a white screen.
    ShadowLayer* addSpotlight() {
        // Both layers have the same z, so the white one is added first to lie beneath the shadow.
        scene().add<engine::ColorLayer>(Z_LOADING, engine::kWhite, engine::view().size());
        return scene().add<ShadowLayer>(Z_LOADING);
    }

    // Rows are stored from the top while y counts from the bottom: y = 150 is row 480 - 1 - 150 =
    // 329. Red alone tells white from shadow.
    bool isLit(int x, int y) { return game->screen().pixels[(kHeight - 1 - y) * kWidth + x].r > 128; }

    // A pixel to a unit.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 480;
};

TEST_F(ShaderOverlays, TheSpotlightKeepsItsHoleAcrossARendererRebuildUntilItIsClosed) {
    startOnMap();
    ShadowLayer* spotlight = addSpotlight();
    spotlight->setLightPosition(100, 150);
    spotlight->setLightSize(40);
    // The rebuild comes after the light is set, so its place and size must survive it: 20 units
    // from the middle is lit, 60 is dark.
    engine::runtime().rendererRecreated();
    game->frames(1);
    EXPECT_TRUE(isLit(100, 150));
    EXPECT_TRUE(isLit(120, 150));
    EXPECT_FALSE(isLit(160, 150));

    spotlight->setLightSize(0);
    spotlight->setShaderLightSize(0);
    game->frames(10);
    EXPECT_FALSE(isLit(100, 150));
}

TEST_F(ShaderOverlays, BrokenShadersAreReportedAndTheGameGoesOn) {
    overlay.write("shaders/vignette.fsh", "not a shader");
    overlay.write("shaders/shadow.frag", "not a shader");
    startOnMap();
    addSpotlight()->setLightPosition(100, 150);
    // With its shader broken, the shadow stays dark where the hole would be.
    EXPECT_FALSE(isLit(100, 150));
    EXPECT_THAT(sent(), testing::IsSupersetOf({"26 LoadVignetteShader glprogram = null",
                                               "26 LoadShadowLayerShader _lightShaderProgram = NULL"}));
}

TEST_F(ShaderOverlays, WithoutTheVignettePictureAChangeKeepsItsTiming) {
    overlay.write("bg/bg_vignette.png", "");
    startOnMap();
    scene().ChangeShadowScene(SCENE_TITLE, 0);
    // Without the picture the map is still there after 0.65 seconds, the title is up by 1.35, and
    // input is back by 1.45.
    game->seconds(0.65f);
    EXPECT_EQ(game->scene(), SCENE_MAP);
    game->seconds(0.7f);
    EXPECT_EQ(game->scene(), SCENE_TITLE);
    EXPECT_FALSE(engine::input().isEnabled());
    game->seconds(0.1f);
    EXPECT_TRUE(engine::input().isEnabled());
}

}  // namespace
