// The "--name value" options of the project's programs. A wrong one ends the program with a line that says why.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class CommandLine {
public:
    struct Option {
        std::string name;   // "--size"
        std::string value;  // "WxH"; empty for a switch
        std::string help;
    };

    static constexpr int kUsageError = 2;

    // Answers --help by itself.
    CommandLine(int argc, char** argv, const std::string& summary, const std::vector<Option>& options);

    bool has(const std::string& name) const { return values_.contains(name); }
    std::string text(const std::string& name, const std::string& fallback = {}) const;
    std::int64_t number(const std::string& name, std::int64_t fallback) const;
    engine::Size size(const std::string& name, engine::Size fallback) const;

    [[noreturn]] void refuse(const std::string& reason) const;

private:
    std::string program_;
    std::map<std::string, std::string> values_;
};
