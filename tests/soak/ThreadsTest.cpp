// Everything that the game does off the engine thread, all at once. tools/soak runs it under the thread sanitizer.
#include "Classes/core/CallCpp.h"
#include "Classes/core/KxSound.h"
#include "engine/backend/MixerAudio.h"
#include "engine/backend/Window.h"
#include "tests/core/CoreFixture.h"

namespace {

// Adds real audio code to the core fixture, so that sound, saving and calls from other threads
// overlap with the frames.
class Threads : public CoreFixture {
protected:
    // The driver's name must be in the environment before SDL opens its audio; "dummy" needs no
    // sound card. The options must hold the audio before a test calls start.
    Threads() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = engine::openAudio(files);
        options.audio = audio.get();
    }
    // The members of this class die before those of its base, so the game has to go here, while
    // the audio and files it uses still exist.
    ~Threads() override { game.reset(); }

    // Asks for a save in each frame without waiting for the one before. The coin makes each record
    // differ from the last.
    void playAndSave(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ++data().m_iCoin;
            data().SaveDataJsonFile_Thread();
            KxSound::sPlay(frame);
            game->frames(1);
        }
    }

    static void callLikeJava(int count) {
        for (int call = 1; call <= count; ++call) {
            CallCpp::CallCppInt1(call % 2 ? CALLBACK_SIGNED_IN : CALLBACK_SIGNED_OUT, 0);
            CallCpp::CallCppInt2(CALLBACK_AD_EVENT, call % AD_EVENT_CONSENT_FINISHED, kAdKindRewardedVideo);
            CallCpp::CallCppIntChar1(CALLBACK_ACHIEVEMENTS, "[]");
            std::this_thread::yield();
        }
    }

    // Declared before audio, which is opened from it, and so destroyed after it.
    engine::Files files{{engine::packageFolder()}, folder.path()};
    std::unique_ptr<engine::Audio> audio;
};

// The different frame counts move the quit to different points of the loading.
TEST_F(Threads, AQuitDuringThePreloadAndASaveKeepsTheLastRecord) {
    for (const int frames : {1, 2, 5, 20, 120}) {
        start();
        playAndSave(frames);
        const int coins = data().GetCoin();
        game->quit();
        EXPECT_EQ(savedRecord()["coin"]["ori"].int_value(), coins) << "after " << frames << " frames";
    }
}

TEST_F(Threads, TheBridgeMayBeCalledThroughoutPlayAndQuit) {
    constexpr int kCalls = 300;
    start();
    {
        // Both threads are joined at the closing brace, so their calls overlap only with the play
        // inside the block.
        const std::jthread first(callLikeJava, kCalls), second(callLikeJava, kCalls);
        playAndSave(120);
        game->background();
        game->foreground();
    }
    EXPECT_TRUE(waitUntil([] { return KxSound::s_pKxSound->IsPreLoaded(); }));
    EXPECT_TRUE(game->reachMap());

    // Joined only when the test ends, so its calls may go on during the quit and after it.
    const std::jthread late(callLikeJava, kCalls);
    playAndSave(60);
    const int coins = data().GetCoin();
    game->quit();
    EXPECT_EQ(savedRecord()["coin"]["ori"].int_value(), coins);
}

}  // namespace
