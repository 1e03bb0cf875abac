// The {expressions} of templates. Every value is a text; arithmetic reads its operands as numbers.
// Faults throw std::invalid_argument, to which the caller adds the place.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Variables {
    const Variables* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    const std::string* find(std::string_view name) const;
};

// Replaces each {expression} in `text` by its value.
std::string interpolate(std::string_view text, const Variables& variables);

// Everything but "" and "0" is true.
bool isTrue(std::string_view value);
double toNumber(std::string_view value);
std::string toText(double number);

// The words of a list, which spaces or commas separate.
std::vector<std::string> splitList(std::string_view list, std::string_view separators = " ,\t\n");
std::vector<double> toNumbers(std::string_view list);
// Two numbers, or one that stands for both.
std::pair<double, double> toPair(const std::string& text);

}  // namespace pack
