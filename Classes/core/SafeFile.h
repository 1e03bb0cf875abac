// Writing a file so that a crash or a full disk leaves either the old content or the new, never a part.
#pragma once

#include <string>
#include <string_view>

// Writes and syncs a temporary file beside `path`, then renames it. On failure the old file stays and the reason is
// logged. Any thread may call, but only one at a time for the same path.
bool ReplaceFile(const std::string& path, std::string_view bytes);
