#include "tools/pack/tables/Texts.h"

#include <optional>

namespace pack {
namespace {

// By TextSection.
constexpr std::string_view kSectionHeadings[] = {"[short]", "[long]", "[tutorial]"};

TextSection sectionOf(const Line& heading) {
    const auto found = std::ranges::find(kSectionHeadings, heading.text);
    if (found == std::end(kSectionHeadings)) throw Error(heading.place, "there is no section " + heading.text);
    return static_cast<TextSection>(found - std::begin(kSectionHeadings));
}

std::string checkedKey(TextSection section, const std::string& key, const Place& place) {
    if (section == TextSection::Tutorial) return key;
    const int id = parseInteger(key, place);
    if (id < 1) throw Error(place, "ids start at 1");
    return std::to_string(id);
}

std::string withLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

Texts::Texts(const fs::path& folder) {
    for (const stLanguage& language : kLanguages) {
        const fs::path file = folder / (std::string(language.suffix) + ".txt");
        byLanguage_[language.type] = readEntries(file);
        checkAgainstEnglish(language, file);
    }
}

Texts::Entries Texts::readEntries(const fs::path& file) {
    Entries entries;
    std::optional<TextSection> section;
    for (const Line& line : readLines(file)) {
        if (line.text.starts_with('[')) {
            section = sectionOf(line);
            continue;
        }
        const size_t equals = line.text.find('=');
        if (!section || equals == std::string::npos) throw Error(line.place, "expected \"key = text\" in a section");
        const std::string key = checkedKey(*section, trimmed(line.text.substr(0, equals)), line.place);
        const Line entry = {line.place, withLineBreaks(trimmed(line.text.substr(equals + 1)))};
        if (!entries.emplace(Key{*section, key}, entry).second) throw Error(line.place, key + " is given twice");
    }
    return entries;
}

std::string Texts::describe(const stLanguage& language, const Key& key) {
    const std::string heading(kSectionHeadings[static_cast<int>(key.first)]);
    return std::string(language.suffix) + " " + heading + " " + key.second;
}

void Texts::checkAgainstEnglish(const stLanguage& language, const fs::path& file) const {
    const Entries& entries = byLanguage_.at(language.type);
    for (const auto& [key, line] : english()) {
        if (!entries.contains(key) || entries.at(key).text.empty()) {
            throw Error({file.string()}, describe(language, key) + " is missing");
        }
    }
    for (const auto& [key, line] : entries) {
        if (!english().contains(key)) throw Error(line.place, describe(language, key) + " does not exist in English");
    }
}

std::vector<std::string> Texts::keys(TextSection section) const {
    std::vector<std::string> keys;
    for (const auto& [key, line] : english()) {
        if (key.first == section) keys.push_back(key.second);
    }
    return keys;
}

bool Texts::has(TextSection section, const std::string& key) const {
    return english().contains({section, key});
}

void Texts::fillColumn(const Key& key, const stLanguage& language, std::span<char> column) const {
    const Line& line = byLanguage_.at(language.type).at(key);
    if (WriteTextField(column, line.text)) return;
    throw Error(line.place, describe(language, key) + " is too long: " + std::to_string(line.text.size()) +
                                " bytes where " + std::to_string(column.size() - 1) + " fit");
}

}  // namespace pack
