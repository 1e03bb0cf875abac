// The desktop player as a process: what it refuses, and how it closes.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "Classes/core/formats/Cipher.h"
#include "Classes/core/formats/Json.h"
#include "tests/support/Program.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The launch options, the wait and the refusal check work on one temporary folder per test, so a
// second launch() in a test meets the same saves as the first.
class DesktopPlayer : public testing::Test {
protected:
    // On a surface that needs no display, and without a sound device.
    Program::Launch launch() const {
        return {.file = PLAYER_PROGRAM,
                .arguments = {"--data", folder / "saves", "--size", "180x320"},
                .environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none"}};
    }

    // A first start writes the settings.
    bool waitUntilStarted() const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        // An empty read counts as not started yet. The deadline turns a player that never writes
        // its settings into a failed test instead of an endless wait.
        while (folder.read("saves/setting.jenc").empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // The pattern must match the whole error output, so a second line or a missing line end fails
    // it too.
    static std::string refusalOf(const Program::Launch& launch) {
        Program program(launch);
        EXPECT_GT(program.wait(), 0);
        EXPECT_THAT(program.errors(), testing::MatchesRegex("corvalinth: [^\n]*\n"));
        return program.errors();
    }

    TempDir folder;
};

TEST_F(DesktopPlayer, SaysInOneLineWhyItCannotStart) {
    Program::Launch blind = launch();
    // This drops the offscreen driver that launch() names.
    blind.environment.clear();
    EXPECT_THAT(refusalOf(blind), HasSubstr("no display"));

    Program::Launch homeless = launch();
    // A plain file stands where a parent folder is needed, so "file/saves" can't be created.
    folder.write("file", "in the way");
    homeless.arguments = {"--data", folder / "file/saves"};
    EXPECT_THAT(refusalOf(homeless), HasSubstr("cannot write to the data folder"));

    Program::Launch moved = launch();
    std::filesystem::create_directory(folder / "bin");
    // The path is assigned inside the call, so the copy's target and the program launched are the
    // same file, alone in its folder.
    std::filesystem::copy_file(PLAYER_PROGRAM, moved.file = folder / "bin/corvalinth");
    EXPECT_THAT(refusalOf(moved), HasSubstr("files are not in"));

    Program::Launch mistyped = launch();
    mistyped.arguments = {"--size", "large"};
    EXPECT_THAT(refusalOf(mistyped), HasSubstr("--size"));
}

TEST_F(DesktopPlayer, RunsAloneOnItsFolderAndClosesWithItsRecordSaved) {
    Program first(launch());
    ASSERT_TRUE(waitUntilStarted()) << first.errors();
    // The wait above matters: the second player must meet one that has already started on this
    // folder.
    EXPECT_THAT(refusalOf(launch()), HasSubstr("already running"));

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.errors();
    EXPECT_THAT(first.errors(), HasSubstr("playing silently"));
    // Read only after wait() has returned, when nothing is writing the record any more.
    EXPECT_TRUE(json98::Json::parse(kJsonCipher.Decipher(folder.read("saves/data.jenc"))).is_object());
}

}  // namespace
