#include "Classes/core/GameConst.h"

#include "tests/core/CoreFixture.h"

namespace {

TEST(NumberLists, FillOnlyWhatTheyHold) {
    const struct {
        std::string text;
        std::array<int, 4> values;
    } cases[] = {
        {"", {-1, -1, -1, -1}},
        {"1&2", {1, 2, -1, -1}},
        {"5&&x", {5, 0, 0, -1}},
        {"1&2&3&4&5", {1, 2, 3, -1}},
        {std::string(62, '0') + "78&9", {7, -1, -1, -1}},
    };
    for (const auto& [text, expected] : cases) {
        std::array values = {-1, -1, -1, -1};
        GameConst::sGetStringToCount(values.data(), text.c_str(), 3, "&");
        EXPECT_EQ(values, expected) << text;
    }
}

using Screen = CoreFixture;

TEST_F(Screen, ATallWindowShowsMoreAndASquatOneIsStretched) {
    const struct {
        engine::Size pixels;
        float height;
        float uiCenterY;
    } cases[] = {{{1080, 1920}, 569, 44.5f}, {{640, 960}, 480, 0}, {{1536, 2048}, 480, 0}};
    for (const auto& [pixels, height, uiCenterY] : cases) {
        options.size = pixels;
        start();
        EXPECT_EQ(GameConst::s_WinSize, engine::Size(320, height));
        EXPECT_EQ(GameConst::s_fUiCenterY, uiCenterY);
        EXPECT_FLOAT_EQ(GameConst::s_fScaleFactorX, pixels.width / 320);
    }
}

TEST_F(Screen, ColourMarkersAreNotShown) {
    start();
    engine::Label* label = GameConst::sCreateLabel("", 12);
    GameConst::sSetLetterColor("a #c2 green#c2  word#c", "#c", label);
    EXPECT_EQ(label->text(), "a green word");
}

}  // namespace
