/*
 * Parses all options once, in the constructor, into values_; the getters convert the text only
 * when asked. Bad input ends in refuse, which does not return, so callers need no error path.
 */
#include "hosts/options/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

CommandLine::CommandLine(int argc, char** argv, const std::string& summary, const std::vector<Option>& options)
    : program_(std::filesystem::path(argv[0]).filename()) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Acts when it is reached, so a wrong option earlier on the line is refused first.
        if (name == "--help") {
            std::printf("Usage: %s [options]\n%s\n\n", program_.c_str(), summary.c_str());
            for (const Option& option : options) {
                std::printf("  %-18s %s\n", (option.name + ' ' + option.value).c_str(), option.help.c_str());
            }
            std::exit(0);
        }
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) refuse("unknown option " + name);
        // Only an option with a value moves i on, and reaching argc means that value is missing.
        // For "--size 640x1138", i goes from 1 to 2.
        if (!option->value.empty() && ++i == argc) refuse(name + " needs " + option->value);
        // A repeated option keeps its last value.
        values_[name] = option->value.empty() ? "" : argv[i];
    }
}

std::string CommandLine::text(const std::string& name, const std::string& fallback) const {
    return has(name) ? values_.at(name) : fallback;
}

std::int64_t CommandLine::number(const std::string& name, std::int64_t fallback) const {
    if (!has(name)) return fallback;
    const std::string& value = values_.at(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that does not fit: "12x" gives 12 with end on the x,
    // and is refused. Reading *end is sound because a std::string ends in a null character.
    if (error != std::errc() || *end != '\0') refuse(name + " needs a whole number");
    return number;
}

engine::Size CommandLine::size(const std::string& name, engine::Size fallback) const {
    constexpr int kSmallest = 64, kLargest = 8192;
    if (!has(name)) return fallback;
    int width = 0, height = 0;
    char more = 0;
    // The %c catches leftovers: "640x1138" converts two items and passes, "640x1138p" converts
    // three and is refused. Five characters a number cannot overflow an int.
    if (std::sscanf(values_.at(name).c_str(), "%5dx%5d%c", &width, &height, &more) != 2 ||
        std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        refuse(name + " needs a size such as 640x1138");
    }
    return {width, height};
}

void CommandLine::refuse(const std::string& reason) const {
    std::fprintf(stderr, "%s: %s (see --help)\n", program_.c_str(), reason.c_str());
    std::exit(kUsageError);
}
