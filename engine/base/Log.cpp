/*
 * Formats printf-style text, writes log lines to standard error and remembers which names were
 * missing or texts did not fit. Both kinds of report go through one helper, and one mutex guards
 * both sets. Clearing the sets lets the same names be logged again.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> logEnabled = true;
std::mutex reportMutex;
std::set<std::string> missing;
std::set<std::string> overflowing;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    // The measuring pass uses up the argument list, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, arguments);
    // vsnprintf returns a negative number on failure, which becomes an empty text here.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

void report(std::set<std::string>& known, const char* what, const std::string& name) {
    const std::lock_guard lock(reportMutex);
    // The name is recorded even while logging is off; insert reports whether it was new.
    if (known.insert(name).second) log("%s: %s", what, name.c_str());
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    if (!logEnabled) return;
    va_list arguments;
    va_start(arguments, pattern);
    std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
    va_end(arguments);
}

void setLogEnabled(bool enabled) {
    logEnabled = enabled;
}

void reportMissing(const std::string& name) {
    report(missing, "missing", name);
}

void reportOverflowing(const std::string& text) {
    report(overflowing, "does not fit", text);
}

std::set<std::string> missingNames() {
    const std::lock_guard lock(reportMutex);
    return missing;
}

std::set<std::string> overflowingTexts() {
    const std::lock_guard lock(reportMutex);
    return overflowing;
}

void clearReports() {
    const std::lock_guard lock(reportMutex);
    missing.clear();
    overflowing.clear();
}

}  // namespace engine
