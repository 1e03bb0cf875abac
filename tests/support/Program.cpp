/*
 * Runs a program with its standard streams tied to files in a temporary folder, so no pipe has to
 * be drained meanwhile. The constructor writes the input and spawns, wait reaps the process and
 * keeps its status, and the destructor kills and reaps what still runs.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// The pointers lead into the strings passed in, which must outlive the result and stay unchanged.
// The spawn call finds the end of the list by its null pointer.
std::vector<char*> nullEnded(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Program::Program(const Launch& launch) {
    std::vector<std::string> arguments = launch.arguments, environment = launch.environment;
    arguments.insert(arguments.begin(), launch.file);
    environment.push_back("HOME=" + streams_.path().string());
    environment.push_back("XDG_RUNTIME_DIR=" + streams_.path().string());
    streams_.write("in", launch.input);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // File actions run in the order they were added, so the relative names below resolve inside
    // the folder.
    posix_spawn_file_actions_addchdir_np(&files, streams_.path().c_str());
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "in", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "out", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "err", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const int error = posix_spawn(&running_, launch.file.c_str(), &files, nullptr, nullEnded(arguments).data(),
                                  nullEnded(environment).data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(error, 0) << "cannot start " << launch.file;
}

Program::~Program() {
    signal(SIGKILL);
    wait();
}

void Program::signal(int number) const {
    if (running_ > 0) kill(running_, number);
}

int Program::wait() {
    int result = 0;
    // The pid is cleared before the wait, so a second call returns the stored status and a later
    // signal cannot hit a reused pid.
    if (running_ > 0 && waitpid(std::exchange(running_, 0), &result, 0) > 0 && WIFEXITED(result)) {
        status_ = WEXITSTATUS(result);
    }
    return status_;
}
