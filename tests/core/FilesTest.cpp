/*
 * Checks how text gets to disk and back: the ciphers, the save file class with its background
 * writes, and the settings stored through it. Saves run either on the calling thread or on a
 * worker, which raises a shared count that the completion's owner has to lower. Failures are
 * provoked in child processes by death tests, so that resource limits and signals never reach the
 * test runner. The parent then inspects the folder that the child wrote to.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <future>

#include "tests/core/CoreFixture.h"

namespace {

TEST(Cipher, RoundTripsAndSpreadsDamageToWhatFollows) {
    const std::string plain = R"({"level_state":{"play":1,"unlock":1}})";
    std::string enciphered = kJsonCipher.Encipher(plain);
    EXPECT_NE(enciphered, kTableCipher.Encipher(plain));
    EXPECT_EQ(kJsonCipher.Decipher(enciphered), plain);

    // Flips one bit of byte 5. The five bytes before it still decipher correctly, while the tail
    // from byte 20 on does not.
    enciphered[5] ^= 1;
    const std::string damaged = kJsonCipher.Decipher(enciphered);
    EXPECT_EQ(damaged.substr(0, 5), plain.substr(0, 5));
    EXPECT_NE(damaged.substr(20), plain.substr(20));
}

class SaveFileDeathTest : public testing::Test {
protected:
    // The file size limit strikes when half of the new text is written.
    void saveBeyondTheLimit(void (*onLimit)(int), bool onAWorker = false) {
        // The text has 100,000 characters, so the limit of 50,000 bytes stops the write halfway.
        constexpr rlimit kHalf = {50'000, 50'000};
        constexpr rlimit kNoCore = {0, 0};
        setrlimit(RLIMIT_FSIZE, &kHalf);
        setrlimit(RLIMIT_CORE, &kNoCore);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. The caller's
        // handler decides whether the child is killed or, when the signal is ignored, the write
        // merely fails.
        std::signal(SIGXFSZ, onLimit);
        save(std::string(100'000, 'n'), onAWorker);
        // Leaves without running destructors or exit handlers, since the child holds copies of the
        // parent's objects.
        _exit(0);
    }
    // The player record is written on a worker; the settings on the calling thread.
    void save(std::string text, bool onAWorker = false) {
        std::promise<void> written;
        KxDataSaveLoadEncrypt file([&written] {
            // Without this the count would stay raised and WaitSaveDone would keep returning
            // false.
            KxDataSaveLoadEncrypt::sDelDataSaveLoadFCloseCount();
            written.set_value();
        });
        file.m_strText = std::move(text);
        if (!onAWorker) return file.WriteDone_No_Thread(true, (folder / "data.jenc").c_str());
        file.WriteDone_Thread(true, (folder / "data.jenc").c_str());
        // The completion refers to the local promise, so this function must not return before it
        // has run.
        written.get_future().wait();
    }
    std::string saved() const { return kJsonCipher.Decipher(folder.read("data.jenc")); }

    TempDir folder;
};

TEST_F(SaveFileDeathTest, AProcessKilledInMidSaveLeavesTheOldRecord) {
    for (const bool onAWorker : {false, true}) {
        save("old");
        // The handler turns the limit into SIGKILL, which cannot be caught, so the child gets no
        // chance to clean up.
        EXPECT_EXIT(saveBeyondTheLimit([](int) { std::raise(SIGKILL); }, onAWorker), testing::KilledBySignal(SIGKILL),
                    "");
        EXPECT_EQ(saved(), "old") << onAWorker;
        // Whatever the killed process left behind must not hinder the next save.
        save("next", onAWorker);
        EXPECT_EQ(saved(), "next") << onAWorker;
    }
}

TEST_F(SaveFileDeathTest, AFailedWriteIsLoggedAndKeepsTheOldRecord) {
    save("old");
    // With the signal ignored the write returns an error, and the child carries on to exit with
    // code 0. The pattern is matched against its error output.
    EXPECT_EXIT(saveBeyondTheLimit(SIG_IGN), testing::ExitedWithCode(0), "Cannot write .*data.jenc");
    EXPECT_EQ(saved(), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "data.jenc.tmp"));
}

TEST(SaveFile, TheCountStaysRaisedUntilTheCompletionsOwnerLowersIt) {
    const TempDir folder;
    // Shared with the completion, because the worker may still be inside set_value when the wait
    // below returns and this test ends.
    const auto written = std::make_shared<std::promise<void>>();
    KxDataSaveLoadEncrypt file([written] { written->set_value(); });
    file.m_strText = "text";
    file.WriteDone_Thread(false, (folder / "plain").c_str());
    written->get_future().wait();

    EXPECT_EQ(folder.read("plain"), "text");
    // The file is complete and the completion has run, but this completion does not lower the
    // count. The count is shared by the whole process, so the next line lowers it for later tests
    // too.
    EXPECT_FALSE(KxDataSaveLoadEncrypt::WaitSaveDone());
    KxDataSaveLoadEncrypt::sDelDataSaveLoadFCloseCount();
    EXPECT_TRUE(KxDataSaveLoadEncrypt::WaitSaveDone());
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
// The checks are nested because a compiler without __has_feature could not parse the second one as
// part of the first condition.
#define CORVALINTH_SANITIZED 1
#endif
#endif

// Without room for another thread's stack, a background write happens on the calling thread.
TEST_F(SaveFileDeathTest, AWriteForWhichNoThreadCanStartIsMadeAtOnce) {
#ifdef CORVALINTH_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
#endif
    // A fresh process: the stack of a thread that has ended is kept for the next one, and would be used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writeWithoutThreads = [this] {
        // Must come before the write, and only in the child, since the lowered limit stays for the
        // rest of the process.
        LeaveNoRoomForAThread();

        bool completed = false;
        KxDataSaveLoadEncrypt file([&completed] { completed = true; });
        file.m_strText = "text";
        file.WriteDone_Thread(false, (folder / "plain").c_str());
        // Nothing waits here, so the flag and the file are right only if the write was finished
        // before WriteDone_Thread returned. The exit code carries the result to the parent.
        _exit(completed && folder.read("plain") == "text" ? 0 : 1);
    };
    EXPECT_EXIT(writeWithoutThreads(), testing::ExitedWithCode(0), "No thread for writing .*plain");
}

using Files = CoreFixture;

TEST_F(Files, AreReadUpToTheFirstZeroAndLeaveTheTextWhenThereIsNothingToRead) {
    start();
    // The explicit length keeps the zero and what follows it, which a plain literal would cut off.
    folder.write("plain", std::string("ab\0cd", 5));
    // Here the zero is in the plain text, so it counts only after deciphering.
    folder.write("enciphered", kJsonCipher.Encipher(std::string("x\0y", 3)));
    folder.write("empty", "");
    const struct {
        const char* name;
        bool decipher;
        bool read;
        const char* text;
    } cases[] = {
        {"plain", false, true, "ab"},
        {"enciphered", true, true, "x"},
        {"empty", true, false, "kept"},
        {"missing", false, false, "kept"},
    };
    for (const auto& [name, decipher, read, text] : cases) {
        KxDataSaveLoadEncrypt file;
        // A preset text shows whether a failed load touches it. An empty file counts as nothing to
        // read, just like a missing one.
        file.m_strText = "kept";
        EXPECT_EQ(file.LoadJson(decipher, (folder / name).c_str()), read) << name;
        EXPECT_EQ(file.m_strText, text) << name;
    }
}

TEST(SaveFile, AnEmptyTextGivesAnEmptyFileAndALogLine) {
    const TempDir folder;
    KxDataSaveLoadEncrypt file;
    testing::internal::CaptureStderr();
    file.WriteDone_No_Thread(true, (folder / "empty").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR] Encrypt length : 0\n");
    // The empty text is logged as an error, yet the file is still created.
    EXPECT_TRUE(std::filesystem::exists(folder / "empty"));
    EXPECT_EQ(folder.read("empty"), "");
}

TEST(SaveFile, TheBufferCiphersRefuseNothingToWorkOn) {
    const unsigned char plain[] = "record";
    unsigned char enciphered[sizeof plain] = {};
    unsigned char deciphered[sizeof plain] = {};
    // The size of 7 includes the terminator, so the deciphered buffer is a complete string.
    KxDataSaveLoadEncrypt::Encrypt(plain, enciphered, sizeof plain);
    KxDataSaveLoadEncrypt::Decrypt(enciphered, deciphered, sizeof plain);
    EXPECT_STREQ(reinterpret_cast<const char*>(deciphered), "record");

    testing::internal::CaptureStderr();
    // Each call breaks one argument and must give its own log line. The buffer still holds the
    // earlier text afterwards.
    KxDataSaveLoadEncrypt::Encrypt(nullptr, enciphered, 1);
    KxDataSaveLoadEncrypt::Encrypt(plain, nullptr, 1);
    KxDataSaveLoadEncrypt::Encrypt(plain, enciphered, 0);
    KxDataSaveLoadEncrypt::Decrypt(nullptr, deciphered, 1);
    KxDataSaveLoadEncrypt::Decrypt(plain, nullptr, 1);
    KxDataSaveLoadEncrypt::Decrypt(plain, deciphered, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ERROR] Encrypt source\n[ERROR] Encrypt destination\n[ERROR] Encrypt length : 0\n"
              "[ERROR] Decrypt source\n[ERROR] Decrypt destination\n[ERROR] Decrypt length: 0\n");
    EXPECT_STREQ(reinterpret_cast<const char*>(deciphered), "record");
}

TEST(SaveFile, WritesTags) {
    KxDataSaveLoadEncrypt file;
    file.StartTag("level");
    file.AddInt("id", 3);
    // The value does not fit into 32 bits.
    file.AddInt64("at", -5'000'000'000);
    file.EndTag();
    EXPECT_EQ(file.m_strText, "<level id=\"3\" at=\"-5000000000\"/>\r\n");
}

using Settings = CoreFixture;

TEST_F(Settings, AreWrittenOnAFirstRunAndSurviveARestart) {
    start();
    EXPECT_EQ(kJsonCipher.Decipher(folder.read("setting.jenc")), R"({"bgm":true,"fx":true,"push":true,"version":1})");
    // Changes only the setting in memory. The restart below sees it because SaveSettingFile writes
    // it out.
    data().m_Setting.m_bFx = false;
    data().SaveSettingFile();

    start();
    EXPECT_TRUE(data().m_Setting.m_bBgm);
    EXPECT_FALSE(data().m_Setting.m_bFx);
}

TEST_F(Settings, WhatAFileLacksReadsAsOnAndTheVersionWrittenIsOne) {
    // The fx key is missing and push is a number instead of a boolean, and both read as on. The
    // version is taken as found, but saving writes 1.
    folder.write("setting.jenc", kJsonCipher.Encipher(R"({"version": 5, "bgm": false, "push": 0})"));
    start();
    EXPECT_EQ(data().m_Setting.m_iVersion, 5);
    EXPECT_FALSE(data().m_Setting.m_bBgm);
    EXPECT_TRUE(data().m_Setting.m_bFx);
    EXPECT_TRUE(data().m_Setting.m_bPush);
    EXPECT_EQ(folder.read("setting.jenc"), kJsonCipher.Encipher(R"({"version": 5, "bgm": false, "push": 0})"))
        << "a file that could be read is not rewritten at start-up";

    data().SaveSettingFile();
    EXPECT_EQ(kJsonCipher.Decipher(folder.read("setting.jenc")), R"({"bgm":false,"fx":true,"push":true,"version":1})");
}

TEST_F(Settings, ADamagedFileReadsAsDefaultsAndIsLeftAlone) {
    folder.write("setting.jenc", "rubbish");
    start();
    EXPECT_TRUE(data().m_Setting.m_bPush);
    // The defaults apply in memory only, and starting does not replace the unreadable file.
    EXPECT_EQ(folder.read("setting.jenc"), "rubbish");
}

}  // namespace
