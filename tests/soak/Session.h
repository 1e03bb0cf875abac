// One run of the application, from its start to its quit, played only through the driver's commands. Each command is
// written down before it runs, so that even a crash leaves behind what replays it.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/drive/Driver.h"

namespace soak {

// The game has broken a promise, such as that input comes back.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// Not a fault: the player has quit.
struct Ended {};

class Session {
public:
    // With a folder, that gets a copy of the save, "script" and the program "replay".
    explicit Session(const drive::Options& options, const std::filesystem::path& replayFolder = {});

    // Whether the command succeeded. Throws Ended when the application has quit by it.
    [[gnu::format(printf, 2, 3)]] bool run(const char* pattern, ...);
    // Throws a Fault that also tells where the game stands.
    void require(bool promise, const std::string& otherwise) const;
    void settle();

    const drive::Driver& game() const { return game_; }
    bool isOnBareMap() const;
    // A level is in view with at most its lesson over it.
    bool isOnBareBoard() const;
    double gameSeconds() const { return gameSeconds_; }

private:
    std::ofstream script_;
    drive::Driver game_;
    double gameSeconds_ = 0;
};

}  // namespace soak
