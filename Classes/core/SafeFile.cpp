/*
 * Replaces a file by filling a sibling with ".tmp" added to its name, and renames that over the
 * target only once it is synced and closed.
 */
#include "Classes/core/SafeFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/Log.h"

namespace {

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite returns 0 for an item of zero bytes, so empty content skips it. fflush must precede
    // fsync, which cannot see stdio's buffer.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    engine::log("[ERROR] Cannot write %s: %s", path.c_str(), std::generic_category().message(errno).c_str());
    unlink(temporary.c_str());
    return false;
}
