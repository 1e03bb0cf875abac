/*
 * Checks which sounds reach the audio device and when, using a device that only writes down what
 * it is told. Game calls go to KxSound, which passes them to RecordingAudio, and heard() hands
 * over the list and empties it. Effects are loaded on a worker thread, so most tests wait for
 * IsPreLoaded() before they play one. The last test takes away the room for new threads and has to
 * run in a process of its own.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <latch>

#include "Classes/core/KxSound.h"
#include "tests/core/CoreFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The two flags are atomic because preloading runs on another thread than end(). The list has no
// lock, so it must be filled and read on the game's thread alone.
struct RecordingAudio : engine::Audio {
    void playMusic(const std::string& file, bool) override { heard.push_back(file); }
    void stopMusic() override { heard.push_back("stop"); }
    void pauseMusic() override { heard.push_back("pause"); }
    void resumeMusic() override { heard.push_back("resume"); }
    void playEffect(const std::string& file) override { heard.push_back(file); }
    void preloadEffect(const std::string&) override {
        // The wait comes before the look at the flag, so a load that was under way when the device
        // ended is noticed too.
        std::this_thread::sleep_for(preloadTime);
        if (ended) usedAfterEnd = true;
    }
    void end() override { ended = true; }

    std::vector<std::string> heard;
    std::chrono::milliseconds preloadTime{0};
    std::atomic<bool> ended = false;
    std::atomic<bool> usedAfterEnd = false;
};

TEST(SoundDelay, CountsMicrosecondsAcrossAWholeSecond) {
    const struct {
        timeval from, to;
        float seconds;
    } cases[] = {
        {{5, 975000}, {6, 25000}, 0.05f},
        {{5, 950000}, {6, 100000}, 0.15f},
        {{7, 100}, {7, 100}, 0},
    };
    // The microseconds may be smaller at the end than at the start: from 5.975 to 6.025 is one
    // second less 950000 microseconds, 0.05.
    for (const auto& [from, to, seconds] : cases) EXPECT_NEAR(KxSound::DiffSec(from, to), seconds, 1e-6f);
}

// The game stays in the intro, which makes no sound of its own.
class Sound : public CoreFixture {
protected:
    Sound() {
        options.audio = &audio;
        options.services = false;
    }
    // Members of this class are destroyed before those of the base, so without this line the game
    // would outlive the audio object it points to.
    ~Sound() override { game.reset(); }

    void startAndPreload() {
        start();
        game->seconds(1);
        ASSERT_TRUE(waitUntil([] { return sound().IsPreLoaded(); }));
    }
    static KxSound& sound() { return *KxSound::s_pKxSound; }
    std::vector<std::string> heard() { return std::exchange(audio.heard, {}); }

    RecordingAudio audio;
};

TEST_F(Sound, RapidRepeatsAreDroppedWhateverTheDeviceClockDoes) {
    startAndPreload();
    // Ids outside the list, such as -1, are ignored without a sound. Of the six calls up to the
    // first check, three are heard.
    for (const int id : {0, 0, 10, 61, -1}) sound().PlayList(id);
    game->seconds(0.05f);
    sound().PlayList(SOUND_COIN);
    EXPECT_THAT(heard(), ElementsAre("sound_ogg/button_click.ogg", "sound_ogg/button_click.ogg", "sound_ogg/coin.ogg"));

    // The device clock goes back an hour. If the gap between repeats were measured by it, the coin
    // would stay silent for a long time.
    game->setClock(options.now - 3600);
    game->seconds(0.1f);
    sound().PlayList(SOUND_COIN);
    EXPECT_THAT(heard(), ElementsAre("sound_ogg/coin.ogg"));
}

TEST_F(Sound, TheChosenTrackIsRememberedWhileMusicIsOff) {
    startAndPreload();
    sound().PlayBGList(MUSIC_INTRO);
    // Asking again for the track that is playing does not start it anew, so it is heard once.
    sound().PlayBGList(MUSIC_INTRO);
    sound().OnOffBG(false);
    sound().PlayBGList(MUSIC_PLAY);
    EXPECT_THAT(heard(), ElementsAre("bgm/bgm_intro.mp3", "stop"));
    sound().OnOffBG(true);
    EXPECT_THAT(heard(), ElementsAre("bgm/bgm_play.mp3"));
}

TEST_F(Sound, ResumesWhenTheLastReasonIsGone) {
    startAndPreload();
    sound().PlayBGList(MUSIC_INTRO);
    game->background();
    // There are now two reasons for silence but only one pause is sent. Returning to the
    // foreground removes one, and the music waits for the other.
    KxScene::sPauseTimeScale();
    game->foreground();
    EXPECT_THAT(heard(), ElementsAre("bgm/bgm_intro.mp3", "pause"));
    KxScene::sResumeTimeScale();
    EXPECT_THAT(heard(), ElementsAre("resume"));
}

TEST_F(Sound, EffectsAreSilentDuringThePreloadWhichQuittingEnds) {
    audio.preloadTime = std::chrono::milliseconds(100);
    start();
    game->frames(2);
    sound().PlayList(SOUND_BUTTON_CLICK);
    EXPECT_THAT(heard(), IsEmpty());

    game.reset();
    // One load takes 100 milliseconds, so twice that lets a worker that was still running reach
    // its look at the flag.
    std::this_thread::sleep_for(2 * audio.preloadTime);
    EXPECT_TRUE(audio.ended);
    EXPECT_FALSE(audio.usedAfterEnd);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CORVALINTH_SANITIZED 1
#endif
#endif

using SoundDeathTest = Sound;

// Without room for another thread's stack, the effects are preloaded on the calling thread.
TEST_F(SoundDeathTest, APreloadForWhichNoThreadCanStartIsMadeAtOnce) {
#ifdef CORVALINTH_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
    // In this style the child process runs the test program afresh up to this test, instead of
    // going on from a copy of a process that has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr size_t kMostHolders = 1000;
    const auto preloadWithoutThreads = [this] {
        start();
        // A manager of its own, with no worker of the intro's whose stack a new thread could take over.
        KxSound fresh;
        LeaveNoRoomForAThread();
        // The stacks of threads that have ended are kept for new ones: these take them all.
        std::latch end(1);
        std::vector<std::thread> holders;
        // The space is taken at once because growing the vector under the limit could throw
        // bad_alloc, which the handler below does not catch.
        holders.reserve(kMostHolders);
        try {
            while (holders.size() < kMostHolders) holders.emplace_back([&end] { end.wait(); });
        } catch (const std::system_error&) {
        }

        bool done = false;
        fresh.PreLoadOnWorker([&done] { done = true; });
        // Leaves without destructors, since the holders still wait and destroying a running
        // std::thread ends the program with an error. Code 0 needs three things: the callback ran
        // before the call returned, the sounds are loaded, and the holders really met the limit
        // before reaching 1000.
        _exit(done && fresh.IsPreLoaded() && holders.size() < kMostHolders ? 0 : 1);
    };
    EXPECT_EXIT(preloadWithoutThreads(), testing::ExitedWithCode(0), "No thread for preloading the sounds");
}

}  // namespace
