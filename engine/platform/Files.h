// The file seam: the read-only package and the writable folder. Usable from any thread.
// A relative name is looked up in the package; an absolute path is taken as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    // Of the package's folders, an earlier one hides a later one's file of the same name.
    Files(std::vector<std::string> packageFolders, const std::string& writableFolder);

    // Absolute, and ends with a slash.
    const std::string& writablePath() const { return writablePath_; }
    // Empty when there is no such file.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    // The file, or its first `limit` bytes. A package file that is not there is reported as missing: ask exists()
    // for an optional one.
    std::optional<std::string> read(const std::string& name, std::size_t limit = std::string::npos) const;

    // "px/map.png" for ("map.png", "px/map.plist").
    static std::string besideFile(const std::string& name, const std::string& file);

private:
    std::vector<std::string> packageFolders_;
    std::string writablePath_;
};

}  // namespace engine
