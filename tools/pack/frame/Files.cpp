/*
 * Reads, writes and lists whole files, turning failures to read or write into an Error with the
 * path.
 */
#include "tools/pack/frame/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/pack/frame/Error.h"

namespace pack {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on some platforms, so that is checked separately.
    if (!in || fs::is_directory(path)) throw Error({path.string()}, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);

    // The bytes go to a draft beside the target, and the rename puts them in place in one step, so
    // a failed write leaves an earlier file as it was.
    const fs::path draft = path.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    out.close();
    if (out) fs::rename(draft, path, failure);
    if (!out || failure) {
        fs::remove(draft, failure);
        throw Error({path.string()}, "cannot be written");
    }
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting makes it repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace pack
