// The real game on a writable folder and a package overlay of the test's own.
#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxDataSaveLoadEncrypt.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/formats/Cipher.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        options.data = folder.path();
        options.overlay = overlay.path();
    }

    // Also restarts.
    void start() {
        game.reset();
        game.emplace(options);
    }
    void startOnMap() {
        start();
        ASSERT_TRUE(game->reachMap());
    }

    // Steps until the condition, which a worker brings about, holds.
    bool waitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game->frames(1);
        }
        return condition();
    }
    void finishSaves() { ASSERT_TRUE(waitUntil(KxDataSaveLoadEncrypt::WaitSaveDone)); }

    void writeRecord(const std::string& json) { folder.write("data.jenc", kJsonCipher.Encipher(json)); }
    json98::Json savedRecord() const { return json98::Json::parse(kJsonCipher.Decipher(folder.read("data.jenc"))); }

    // The bridge commands since the last look, each as its id and arguments joined by blanks.
    std::vector<std::string> sent() {
        std::vector<std::string> lines;
        for (const drive::BridgeCall& call : game->sent()) {
            std::ostringstream line;
            line << call.id;
            for (const auto& argument : call.arguments) std::visit([&](const auto& v) { line << ' ' << v; }, argument);
            lines.push_back(line.str());
        }
        return lines;
    }

    static DataMgr& data() { return *DataMgr::s_pDataMgr; }
    static KxScene& scene() { return *KxScene::s_pNowScene; }

    TempDir folder;
    TempDir overlay;
    drive::Options options;
    std::optional<drive::Driver> game;
};

// Limits the process's address space to what it uses now and less than one thread's stack more, so that no new
// thread can start. For a death test's own process.
inline void LeaveNoRoomForAThread() {
    constexpr rlim_t kLessThanAStack = 2 << 20;
    std::ifstream status("/proc/self/statm");
    size_t pages = 0;
    status >> pages;
    const rlim_t room = pages * sysconf(_SC_PAGESIZE) + kLessThanAStack;
    const rlimit limit = {room, room};
    setrlimit(RLIMIT_AS, &limit);
}
