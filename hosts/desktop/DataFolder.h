// The claim on a data folder, so that two copies of the game never write the same saves.
#pragma once

#include <string>

class DataFolder {
public:
    // Makes the folder if need be. The claim ends with this object, or with the process however it ends.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Why the folder cannot be used; empty when it is claimed.
    const std::string& problem() const { return problem_; }

private:
    int lockFile_ = -1;
    std::string problem_;
};
