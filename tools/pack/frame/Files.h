// Whole-file reading and writing. Every failure throws an Error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

// Creates the folders on the way. The file appears whole or not at all.
void writeFile(const fs::path& path, std::string_view bytes);

// The files at any depth below `folder`, sorted; with an `extension` (".svg"), only those. No folder, no files.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {});

}  // namespace pack
