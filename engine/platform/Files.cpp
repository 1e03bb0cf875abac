/*
 * Finds files by name and reads them whole or in part. The constructor makes each folder absolute
 * with a closing slash, so that fullPath can simply join folder and name; read and exists both go
 * through fullPath. Lookups change no member and ask the file system anew each time.
 */
#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool isFile(const std::string& path) {
    // The overload with an error code returns false on failure instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string asFolder(const std::string& path) {
    return (std::filesystem::absolute(path) / "").lexically_normal();
}

}  // namespace

Files::Files(std::vector<std::string> packageFolders, const std::string& writableFolder)
    : packageFolders_(std::move(packageFolders)), writablePath_(asFolder(writableFolder)) {
    for (std::string& folder : packageFolders_) folder = asFolder(folder);
}

std::string Files::fullPath(const std::string& name) const {
    if (name.starts_with('/')) return isFile(name) ? name : std::string();
    for (const std::string& folder : packageFolders_) {
        if (std::string path = folder + name; isFile(path)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name, std::size_t limit) const {
    // Opened at its end so that tellg gives the size; a name that was not found becomes an empty
    // path, which fails to open.
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    if (size < 0) {
        if (!name.empty() && !name.starts_with('/')) reportMissing(name);
        return std::nullopt;
    }
    std::string bytes(std::min(static_cast<std::size_t>(size), limit), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

std::string Files::besideFile(const std::string& name, const std::string& file) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the name comes back alone.
    return file.substr(0, file.rfind('/') + 1) + name;
}

}  // namespace engine
