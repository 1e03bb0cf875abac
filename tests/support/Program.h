// One of the project's programs, run as a process of its own with no display and no sound device in reach.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

class Program {
public:
    struct Launch {
        std::filesystem::path file;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;  // "NAME=value"; nothing is inherited
        std::string input;                     // the whole of standard input
    };

    static constexpr int kKilled = -1;

    explicit Program(const Launch& launch);
    // Kills a process that still runs.
    ~Program();

    void signal(int number) const;
    // The exit status, or kKilled when a signal ended it.
    int wait();
    // What it has written so far.
    std::string output() const { return streams_.read("out"); }
    std::string errors() const { return streams_.read("err"); }

private:
    TempDir streams_;
    pid_t running_ = 0;
    int status_ = kKilled;
};
