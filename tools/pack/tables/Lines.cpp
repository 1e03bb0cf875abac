/*
 * Splits source text into trimmed pieces and numbered lines, and parses integers strictly, with
 * errors that name the place.
 */
#include "tools/pack/tables/Lines.h"

#include <charconv>

namespace pack {

std::vector<Line> readLines(const fs::path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& text : splitAt(readFile(file), '\n')) {
        // Skipped lines are counted as well, so the number matches the file as an editor shows it.
        ++number;
        if (!text.empty() && !text.starts_with('#')) lines.push_back({{file.string(), number}, std::move(text)});
    }
    return lines;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // An empty text gives no parts at all, but a separator at the end still gives a last empty
    // one: `a,` makes two.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

int parseInteger(std::string_view text, const Place& place) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars reports overflow through `ec`, and stopping early, as at `12x`, leaves `ptr`
    // short of the end.
    if (result.ec != std::errc() || result.ptr != end)
        throw Error(place, '"' + std::string(text) + "\" is not an integer");
    return value;
}

}  // namespace pack
