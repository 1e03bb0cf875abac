// The real game with the bot in front of it, playing a level over and over. One exists at a time.
#pragma once

#include <filesystem>
#include <optional>

#include "tools/drive/Driver.h"
#include "tools/levels/format/Stage.h"

namespace levels {

struct PlayOptions {
    unsigned seed = 0;  // of the game's chance and of the bot's
    int mode = LEVEL_MODE_HARD;
    int moves = 0;            // in place of the level's own, if positive
    bool playsBonus = false;  // otherwise a play stops as soon as it is won
};

struct PlayResult {
    bool won = false;
    int failReason = FAIL_NONE;
    int movesNeeded = 0;  // to get this far: a frog jump or a shuffle uses up no move, but needs one left
    int shuffles = 0;
    int scoreAtWin = 0;
    int finalScore = 0;  // these two only with playsBonus
    int stars = 0;
};

class Table {
public:
    // The folders of the options are replaced by temporary ones.
    explicit Table(drive::Options options = {});
    ~Table();

    // The temporary folder of the table in a process; one that crashes leaves it behind.
    static std::filesystem::path folderOf(int process);

    // From now on this stands in for the package's level of that number.
    void replace(int number, const Level& level);
    // Throws when the game hangs or the bot finds no move.
    PlayResult play(int number, const PlayOptions& options);
    // Runs a level up to its first move.
    void open(int number, const PlayOptions& options);

    drive::Driver& driver() { return *driver_; }

private:
    template <class Predicate>
    void runUntil(Predicate reached);

    std::filesystem::path folder_;
    std::optional<drive::Driver> driver_;
    std::string playing_;  // for error messages
};

}  // namespace levels
