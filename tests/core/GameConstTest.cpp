/*
 * Checks the static helpers that split number lists and texts, build reward icons, lay out the
 * window and strip colour markers. The first two tests hand plain buffers to the helpers and run
 * no game. The tests on Screen call start() first, because they look at nodes of the engine or at
 * sizes worked out from options.size.
 */
#include "Classes/core/GameConst.h"

#include "tests/core/CoreFixture.h"

namespace {

// The limit passed is 3 while the array has four places, so the last -1 shows that nothing is
// written past the limit. An empty token and a word both count as 0, but places without a token
// keep their old value. The long case shows that a list is cut after 63 characters: 62 zeros and
// the 7 remain, and "8&9" is lost.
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

TEST(NumberLists, TwoDelimitersInARowGiveAnEmptyToken) {
    // The text must be a writable array, and passing nullptr goes on in the same text, as with
    // strtok. Unlike strtok, an empty token is returned between neighbouring delimiters.
    char text[] = "a,,b";
    std::vector<std::string> tokens;
    for (char* token = GameConst::sStringToken(text, ","); token; token = GameConst::sStringToken(nullptr, ",")) {
        tokens.emplace_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "b"}));
}

using Screen = CoreFixture;

// The amount sits where the icon leaves room for it; minutes of unlimited use sit on their own plate.
TEST_F(Screen, ASeasonRewardShowsItsCountOrItsMinutes) {
    start();
    const struct {
        int kind;
        int count;
        int minutes;
        std::string text;
        engine::Vec2 at;
    } cases[] = {
        {1, 300, 0, "300", {21, 4}},
        {2, 3, 0, "3", {21, 14}},
        {7, 2, 0, "2", {30, 4}},
        {5, 0, 30, "30 M", {32, 9}},
    };
    for (const auto& [kind, count, minutes, text, at] : cases) {
        const engine::RefPtr<engine::Sprite> icon = GameConst::sGetSeasonItem(kind, count, minutes);
        EXPECT_EQ(icon->imageName(), engine::format("map/season_%d.png", kind));
        // With minutes the label hangs on a plate, the first child of the icon, so its position
        // counts from the plate's corner and not from the icon's.
        const engine::Node* holder = minutes > 0 ? icon->children().front().get() : icon.get();
        if (minutes > 0) EXPECT_EQ(holder->position(), (engine::Vec2{21, 4}));
        const auto* label = dynamic_cast<const engine::Label*>(holder->children().back().get());
        ASSERT_TRUE(label) << kind;
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->position(), at) << kind;
    }
    EXPECT_EQ(GameConst::sGetSeasonItemName(9), "");
}

TEST_F(Screen, ATallWindowShowsMoreAndASquatOneIsStretched) {
    const struct {
        engine::Size pixels;
        float height;
        float uiCenterY;
    } cases[] = {{{1080, 1920}, 569, 44.5f}, {{640, 960}, 480, 0}, {{1536, 2048}, 480, 0}};
    // The width is fixed at 320: 1920 * 320 / 1080 gives 569 rounded, and half of the 89 above 480
    // is 44.5. For 1536 x 2048 the same sum gives about 427, which is raised to 480.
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
    // A marker takes its digit and one space with it, so of the two spaces before "word" one is
    // left.
    GameConst::sSetLetterColor("a #c2 green#c2  word#c", "#c", label);
    EXPECT_EQ(label->text(), "a green word");
}

}  // namespace
