/*
 * Maps a device's locale name to a Language through an ordered prefix table, and implements the
 * system clock: calendar time in whole seconds, steady time with fractions.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct LocalePrefix {
    std::string_view prefix;
    Language language;
};

// In lower case, and the more particular first.
constexpr LocalePrefix kLocales[] = {
    {"zh_tw", Language::ChineseTraditional},
    {"zh_hant", Language::ChineseTraditional},
    {"zh", Language::ChineseSimplified},
    {"fr", Language::French},
    {"it", Language::Italian},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"nl", Language::Dutch},
    {"ru", Language::Russian},
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"hu", Language::Hungarian},
    {"pt", Language::Portuguese},
    {"ar", Language::Arabic},
    {"nb", Language::Norwegian},
    {"pl", Language::Polish},
    {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},
    {"ro", Language::Romanian},
    {"bg", Language::Bulgarian},
    {"be", Language::Belarusian},
    {"id", Language::Indonesian},
    {"in", Language::Indonesian},
    {"th", Language::Thai},
    {"ms", Language::Malay},
    {"vi", Language::Vietnamese},
    {"hi", Language::Hindi},
};

}  // namespace

Language languageOfLocale(std::string_view locale) {
    std::string name;
    // Brings separators and case to one form: "zh_TW" and "zh-tw" both become "zh_tw_". The
    // unsigned char matters, since isalpha is undefined for negative values.
    for (const unsigned char c : locale) name += std::isalpha(c) ? static_cast<char>(std::tolower(c)) : '_';
    name += '_';
    for (const auto& [prefix, language] : kLocales) {
        // The prefix must end at a separator, so "fra" does not match "fr"; the underscore
        // appended above lets a bare "fr" match. The first hit wins, so "zh_tw_" never gets as far
        // as "zh".
        if (name.starts_with(prefix) && name[prefix.size()] == '_') return language;
    }
    return Language::English;
}

std::int64_t SystemClock::now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
