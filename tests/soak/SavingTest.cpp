// Whatever happens during a save, the record on the disk is the old one or the new one.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "tests/core/CoreFixture.h"
#include "tests/soak/Saves.h"

namespace {

class Saving : public CoreFixture {
protected:
    Saving() { soak::writeSave(options, kLastLevel); }

    // Saves one coin more each time, and writes a byte to `progress` whenever a save has ended.
    [[noreturn]] void saveForEver(int progress) {
        start();
        for (;;) {
            data().AddCoin(1);
            data().SaveDataJsonFile_Thread();
            while (!KxDataSaveLoadEncrypt::WaitSaveDone()) engine::scheduler().runQueued();
            if (write(progress, "+", 1) != 1) _exit(EXIT_FAILURE);
        }
    }

    // Kills a saving game that long after its first save, and answers how many saves it had reported.
    int killAfter(std::chrono::microseconds delay) {
        int progress[2];
        EXPECT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(progress[0]);
            saveForEver(progress[1]);
        }
        close(progress[1]);

        char mark = 0;
        int saves = static_cast<int>(read(progress[0], &mark, 1));
        std::this_thread::sleep_for(delay);
        int status = 0;
        EXPECT_TRUE(child > 0 && kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        while (read(progress[0], &mark, 1) == 1) ++saves;
        close(progress[0]);
        return saves;
    }

    int savedCoins() const { return savedRecord()["coin"]["ori"].int_value(-1); }
};

TEST_F(Saving, AKillAtAnyMomentLeavesTheOldRecordOrTheNew) {
    constexpr int kLongestDelayMicroseconds = 30'000;  // several saves
    const char* wanted = std::getenv("SOAK_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 10;
    std::mt19937 chance;
    int inMidWrite = 0;
    for (int round = 0; round < kills; ++round) {
        const int before = savedCoins();
        const int reported = before + killAfter(std::chrono::microseconds(chance() % kLongestDelayMicroseconds));
        ASSERT_THAT(savedCoins(), testing::AnyOf(reported, reported + 1));
        ASSERT_EQ(savedRecord()["level"].array_items().size(), kLastLevel);
        inMidWrite += std::filesystem::exists(folder / "data.jenc.tmp");
    }
    std::printf("%d of %d kills fell into the writing of the file\n", inMidWrite, kills);
    // About a quarter of them do; a soak of dozens of kills in which none did has not tested the writing at all.
    if (wanted) EXPECT_GT(inMidWrite, 0) << "no kill fell into a write";
}

TEST_F(Saving, AFullDiskKeepsTheOldRecordUntilThereIsRoomAgain) {
    startOnMap();
    finishSaves();
    const std::string old = folder.read("data.jenc");

    // Every write to this device fails for lack of space.
    std::filesystem::create_symlink("/dev/full", folder / "data.jenc.tmp");
    data().m_iCoin = 123;
    data().SaveDataJsonFile_Thread();
    finishSaves();
    EXPECT_EQ(folder.read("data.jenc"), old);

    data().SaveDataJsonFile_Thread();
    game->quit();
    EXPECT_EQ(savedCoins(), 123);
}

}  // namespace
