// The log (standard error), printf-style text, and the record of what was asked for and not found or did not fit.
#pragma once

#include <set>
#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
// One line; may be called from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
void setLogEnabled(bool enabled);

// A file, frame, skin, animation or text id that does not exist. Each is logged once.
void reportMissing(const std::string& name);
// A text that does not fit its box even when shrunk as far as is readable. Each is logged once.
void reportOverflowing(const std::string& text);

std::set<std::string> missingNames();
std::set<std::string> overflowingTexts();
void clearReports();

}  // namespace engine
