// The package holds every skin, motion and fragment that the board can ask for by a name made at run time.
#include <sstream>

#include "Classes/screen/skeletons/SpineMgr.h"
#include "tests/screen/ScreenSupport.h"

namespace {

// Splits at whitespace of whatever length, so the lists below can be wrapped freely. Empty text
// gives no words, which is how a skeleton without named skins is written.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Joins each prefix with each of six colours: "n_ h_" gives " n_red n_yellow" and so on up to "
// h_orange". The space comes before each name, so the result can be appended straight to another
// list, as after "wood" below.
std::string InEveryColour(const std::string& prefixes) {
    std::string names;
    for (const std::string& prefix : Words(prefixes)) {
        for (const std::string& colour : Words("red yellow green blue purple orange")) names += " " + prefix + colour;
    }
    return names;
}

class BoardArtTest : public testing::Test {
protected:
    PictureGame game{{.cells = ". g . . \n r r . r"}};
};

TEST_F(BoardArtTest, EverySkeletonHasItsSkinsAndMotions) {
    // Holds the names that the board puts together or picks at run time, which a search through
    // the sources for whole file names cannot find. A new skin or motion has to be added here to
    // be checked.
    const struct {
        int kind;
        std::string skins, motions;
    } skeletons[] = {
        {SKELETON_PIECE,
         "rb rx rainbow spiral ghost cookie treasure_1 treasure_2 treasure_3 treasure_4 axe wood" +
             InEveryColour("n_ h_ v_ x_ b_ t_ p_ m_ c_ f_ bt_ d_ k_"),
         "fire line_h line_v line_x special chameleon g_idle g_attack p_idle p_angry p_attack p_angry_end "
         "jelly jump elect match collect bomb v_b special2"},
        {SKELETON_INDIAN, "front back side", "f_idle b_idle s_idle f_walk b_walk s_walk f_clear"},
        {SKELETON_FLAG, "goal", "flag"},
        {SKELETON_HAMMER, "", "hammer"},
        {SKELETON_GIRL, "", "idle1 idle2 idle jump result tutorial1_1 tutorial1_2 tutorial2_1 tutorial2_2"},
        {SKELETON_WATER, "", "idle water_up clear1"},
        {SKELETON_DOLPHIN, InEveryColour("d_ d_1_ d_2_ d_x_"), "move_nomal move_bomb move_sand move_bomb_sand"},
        {SKELETON_LOCK, "", "open"},
        {SKELETON_HIDDEN_1, "", "idle"},
        {SKELETON_HIDDEN_2, "", "idle"},
        {SKELETON_HIDDEN_3, "", "idle"},
        {SKELETON_EVENT_STONE, "",
         "noclear_idle clear1 clear2 clear3 clear4 clear5 clear6 "
         "clear1_idle clear2_idle clear3_idle clear4_idle clear5_idle clear6_idle"},
        {SKELETON_EVENT_BOTTLE, "", "close open1 open2"},
    };
    for (const auto& [kind, skins, motions] : skeletons) {
        const engine::SkeletonData* data = SpineMgr::sGetSkeletonData(kind);
        // Stops the test at a missing skeleton, because the lines below use the pointer. A missing
        // skin or motion is merely noted, so that one run reports all of them for the skeletons it
        // reaches.
        ASSERT_TRUE(data) << kind;
        for (const std::string& skin : Words(skins)) EXPECT_TRUE(data->findSkin(skin)) << data->file << ": " << skin;
        for (const std::string& motion : Words(motions)) {
            EXPECT_TRUE(data->findAnimation(motion)) << data->file << ": " << motion;
        }
    }
}

TEST_F(BoardArtTest, AnEffectEndsBeforeItIsRemoved) {
    // The seconds are how long the effect stays on screen; a motion that lasts longer would be cut
    // off before its end. Change the value here together with the time after which the game
    // removes the effect.
    const struct {
        int kind;
        const char* motion;
        float seconds;
    } effects[] = {{SKELETON_PIECE, "bomb", 0.6f},     {SKELETON_PIECE, "v_b", 0.6f}, {SKELETON_PIECE, "special2", 1},
                   {SKELETON_PIECE, "g_attack", 1.5f}, {SKELETON_GIRL, "jump", 2},    {SKELETON_LOCK, "open", 2}};
    for (const auto& [kind, motion, seconds] : effects) {
        // Reads the duration straight from the motion found, so the motion has to exist. Each one
        // used here is also in the table of the test above, which reports a missing name.
        EXPECT_LE(SpineMgr::sGetSkeletonData(kind)->findAnimation(motion)->duration, seconds) << motion;
    }
}

TEST_F(BoardArtTest, EverythingThatBreaksHasItsFragments) {
    // Both ends belong to the range, so {100, 100} is a single kind. That makes 45 + 1 + 6 = 52
    // kinds with four fragments each, numbered from 1, such as break_100_1.png to break_100_4.png.
    // The first pair is spelled out to give the list its element type.
    for (const auto& [first, last] : {std::pair(0, 44), {100, 100}, {201, 206}}) {
        for (int kind = first; kind <= last; ++kind) {
            for (int i = 1; i <= 4; ++i) {
                EXPECT_TRUE(engine::spriteFrames().find(engine::format("break_%d_%d.png", kind, i))) << kind;
            }
        }
    }
}

}  // namespace
