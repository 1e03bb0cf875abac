// A folder of its own for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file below the folder, making the folders on its way.
    void write(const std::string& name, std::string_view bytes) const;
    // The file's bytes; empty when it is missing.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};
