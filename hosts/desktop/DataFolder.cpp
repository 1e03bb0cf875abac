/*
 * Claims the folder by holding a lock on a file inside it for as long as the descriptor stays
 * open.
 */
#include "hosts/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

DataFolder::DataFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    if (access(path.c_str(), W_OK) == 0) lockFile_ = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile_ < 0) {
        problem_ = "cannot write to the data folder " + path + ": " + std::strerror(errno);
    } else if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // LOCK_NB makes flock fail at once with EWOULDBLOCK while the lock is held elsewhere,
        // instead of waiting for its release.
        problem_ = "the game is already running on the data folder " + path;
    }
}

DataFolder::~DataFolder() {
    if (lockFile_ >= 0) close(lockFile_);
}
