// The sound step, and the packed sounds as the game's own mixer library decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "Classes/core/Sounds.h"
#include "tests/support/TempDir.h"
#include "tools/pack/sound/Recipe.h"
#include "tools/pack/steps/Steps.h"

using pack::framesIn;
using pack::Signal;

namespace {

const std::filesystem::path kPackage = PACKAGE_FOLDER;

float levelAt(const Signal& signal, size_t frame) {
    return (signal.at(frame).left + signal.at(frame).right) / 2;
}

// The sharpest corner of the waveform between two frames. A click is a corner far sharper than its neighbours.
float sharpestCorner(const Signal& signal, size_t from, size_t to) {
    float sharpest = 0;
    for (size_t i = from; i < to; ++i) {
        // The second difference is 0 on a straight slope and large at a kink: the levels 0, 0.5, 0
        // give 0 - 1 + 0, a corner of 1. It reads one frame on either side of i, so from must be
        // at least 1 and the frame at index to must exist.
        const float corner = levelAt(signal, i - 1) - 2 * levelAt(signal, i) + levelAt(signal, i + 1);
        sharpest = std::max(sharpest, std::abs(corner));
    }
    return sharpest;
}

class PackedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before Mix_OpenAudio, which picks the driver. The dummy driver needs no
        // sound hardware, and the final 1 replaces a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The mixer converts what it loads to the format opened here. Two channels of floats are
        // what decode() relies on when it reads the bytes as frames.
        ASSERT_EQ(Mix_OpenAudio(pack::kSampleRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Needs the device that SetUp opened, since loading converts to its format. A file that does
    // not load throws, which fails the test with the mixer's own message.
    static Signal decode(const std::filesystem::path& file) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        // Holds as long as pack::Frame is exactly two floats, left before right. alen counts
        // bytes, hence the division by the frame size.
        const auto* frames = reinterpret_cast<const pack::Frame*>(chunk->abuf);
        // Copies the frames out, because the chunk frees its buffer when this function returns.
        return {frames, frames + chunk->alen / sizeof(pack::Frame)};
    }
};

TEST_F(PackedSounds, EveryEffectIsAudibleAndBeginsAndEndsWithoutAClick) {
    const auto files = pack::listFiles(kPackage / "sound_ogg");
    // Ties the folder to the sound list: a sound added without its file, or a file left over,
    // changes one side of this comparison.
    EXPECT_EQ(files.size(), size_t{SOUND_COUNT});
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        const Signal effect = decode(file);
        EXPECT_GT(pack::loudnessOf(effect), pack::gainOf(-35));
        // Puts just the first and last frame into a signal of their own, so the peak tells how far
        // from silence the effect starts and stops.
        EXPECT_LT(pack::peakOf({effect.front(), effect.back()}), pack::gainOf(-55));
        EXPECT_LT(effect.size(), framesIn(3));
    }
}

TEST_F(PackedSounds, MusicLoopsOnTheBeatWithoutAGapOrAClick) {
    constexpr int kBeats = 128;
    for (const auto& [file, tempo] : {std::pair{"bgm_intro.mp3", 84.0}, {"bgm_play.mp3", 100.0}}) {
        SCOPED_TRACE(file);
        const Signal track = decode(kPackage / "bgm" / file);
        // At tempo 84 the 128 beats last 128 * 60 / 84 = 91.43 seconds, at tempo 100 they last
        // 76.8. One frame more or less would shift the beat on each pass, so the length has to
        // match exactly.
        ASSERT_EQ(track.size(), framesIn(kBeats * 60 / tempo));

        const size_t side = framesIn(0.1);
        Signal seam(track.end() - side, track.end());
        // Measured while the seam still holds just the tail of the track. After the insert below,
        // the loud opening would hide a silent gap at the end.
        EXPECT_GT(pack::loudnessOf(seam), pack::gainOf(-50));
        seam.insert(seam.end(), track.begin(), track.begin() + side);
        // Frame side - 1 is the last of the track and frame side the first of its repeat, so the
        // four corners checked lie around the joint.
        EXPECT_LT(sharpestCorner(seam, side - 2, side + 2), pack::gainOf(-50));
    }
}

TEST_F(PackedSounds, TheBusiestCascadeDoesNotClipOverTheMusic) {
    // The game plays one effect ten times a second at most.
    const size_t gap = framesIn(0.1);
    Signal mix = decode(kPackage / "bgm/bgm_play.mp3");
    for (const std::string name : {"block_destroy", "drop", "bomb", "line", "lightning", "etc_goal", "stone_crush"}) {
        const Signal effect = decode(kPackage / "sound_ogg" / (name + ".ogg"));
        // Starts 100 copies of the effect in the first ten seconds, at the same moments as the
        // other six. The last copy starts at 9.9 seconds and, with effects under three seconds,
        // ends well inside the 76.8 seconds of music.
        for (size_t start = 0; start < framesIn(10); start += gap) {
            for (size_t i = 0; i < effect.size(); ++i) mix[start + i] += effect[i];
        }
    }
    EXPECT_LT(pack::peakOf(mix), 1);
}

TEST(SoundStep, NotesSoundAtTheirPitchAndTime) {
    // At tempo 120 a step lasts half a second: a rest, A4 from 0.5, the dash holding it until 1.5,
    // then A5 until the loop ends at 2 seconds.
    const Signal signal = pack::render(pack::readRecipe(pack::parseXml(R"(<music tempo="120" loop="4" reverb="0">
                            <play step="1" notes=". A4 | - A5"><tone release=".01"/></play>
                          </music>)",
                                                                       "test"),
                                                        {}));
    // Counts upward zero crossings over a quarter of a second and multiplies by four. A4 gives
    // about 110 rises, so 440; one rise more or less shifts the result by 4, which is the
    // tolerance used below.
    const auto hertzAt = [&](double seconds) {
        int rises = 0;
        for (size_t i = framesIn(seconds); i < framesIn(seconds + 0.25); ++i) {
            rises += levelAt(signal, i) < 0 && levelAt(signal, i + 1) >= 0;
        }
        return rises * 4;
    };
    EXPECT_EQ(signal.size(), framesIn(2));
    // Frame 100 lies in the opening rest, so sound there can only come from the tail of A5. By 0.1
    // seconds that tail is over.
    EXPECT_NE(levelAt(signal, 100), 0) << "the last note's release wraps around";
    EXPECT_EQ(hertzAt(0.1), 0);
    EXPECT_NEAR(hertzAt(1.1), 440, 4);
    EXPECT_NEAR(hertzAt(1.6), 880, 4);
}

TEST(SoundStep, ABadRecipeIsRefusedWithItsReason) {
    const TempDir assets;
    assets.write("sounds/instruments.xml", R"(<band><instrument name="bell"><tone decay="1"/></instrument></band>)");
    // Each recipe continues the start tag of the effect element written below, so it begins with
    // the closing bracket or with one more attribute.
    const std::pair<std::string, std::string> cases[] = {
        {R"(><play on="bell" notes="C4 H4"/>)", "a.xml:2: \"H4\" is not a note"},
        {R"(><play on="bell" notes="C4 - | D4"/>)", "bar 2 is not as long as the first"},
        {R"(><play on="gong" notes="C4"/>)", "there is no instrument gong"},
        {R"(><play on="bell" notes="C4" gian="2"/>)", "<play> has no attribute gian"},
        {R"(><play on="bell" notes="C4" at="-1"/>)", "at must be at least 0"},
        {R"(><play notes="C4"><tone/></play>)", "needs a decay or a release"},
        {R"(><play on="bell" notes=". ."/>)", "is silent"},
        {R"( loudness="-3"><play on="bell" notes="C4"/>)", "peaks too high"},
    };
    // Collects the jobs anew on each call, as the recipe file changes between cases, and catches a
    // refusal from either collecting or making. Within the lambda, pack:: still means the
    // namespace, because a name before :: is looked up without regard to variables.
    const auto pack = [&] {
        pack::Jobs jobs;
        pack::addSoundJobs(assets.path(), jobs);
        jobs.at(0).make();
    };
    for (const auto& [recipe, message] : cases) {
        assets.write("sounds/effects/a.xml", "<sounds>\n<effect name=\"a\"" + recipe + "</effect></sounds>");
        EXPECT_THAT(pack, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message))) << recipe;
    }
}

}  // namespace
