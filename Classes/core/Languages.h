// The 18 text languages with their fonts and their columns in the text tables.
#pragma once

#include <array>

// The numbers are those of the platform's language query.
enum eLANGUAGE {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_CHINESE = 2,
    LANGUAGE_CHINESE_TRADITIONAL = 3,
    LANGUAGE_FRENCH = 4,
    LANGUAGE_ITALIAN = 5,
    LANGUAGE_GERMAN = 6,
    LANGUAGE_SPANISH = 7,
    LANGUAGE_RUSSIAN = 9,
    LANGUAGE_KOREAN = 10,
    LANGUAGE_JAPANESE = 11,
    LANGUAGE_PORTUGUESE = 13,
    LANGUAGE_ARABIC = 14,
    LANGUAGE_TURKISH = 17,
    LANGUAGE_INDONESIAN = 22,
    LANGUAGE_THAI = 23,
    LANGUAGE_MALAY = 24,
    LANGUAGE_VIETNAMESE = 26,
    LANGUAGE_HINDI = 27,
};

inline constexpr char kNumberFont[] = "fonts/PoetsenOne-Regular.ttf";
inline constexpr char kSystemFont[] = "Arial";

struct stLanguage {
    eLANGUAGE type;
    const char* suffix;          // of localized file names
    const char* font = nullptr;  // null: the system font
    int shortTextBytes = 64;     // column widths, the closing NUL included
    int tutorialTextBytes = 200;
    int longTextBytes = 360;
};

// In the order of the text tables' columns.
inline constexpr std::array<stLanguage, 18> kLanguages = {{
    {LANGUAGE_ENGLISH, "en", kNumberFont},
    {LANGUAGE_KOREAN, "kr", "fonts/NanumGothicExtraBold.ttf"},
    {LANGUAGE_JAPANESE, "jp", "fonts/logotypejp_mp_b_1.1.ttf"},
    {LANGUAGE_CHINESE, "cn"},
    {LANGUAGE_INDONESIAN, "in", kNumberFont},
    {LANGUAGE_RUSSIAN, "ru", "fonts/arial.ttf", 72, 240},
    {LANGUAGE_THAI, "th", nullptr, 88, 220},
    {LANGUAGE_ARABIC, "ar"},
    {LANGUAGE_FRENCH, "fr", kNumberFont},
    {LANGUAGE_GERMAN, "de", kNumberFont},
    {LANGUAGE_SPANISH, "es", kNumberFont},
    {LANGUAGE_CHINESE_TRADITIONAL, "tw"},
    {LANGUAGE_MALAY, "ms", kNumberFont},
    {LANGUAGE_PORTUGUESE, "pt", kNumberFont},
    {LANGUAGE_ITALIAN, "it", kNumberFont},
    {LANGUAGE_TURKISH, "tr", kNumberFont},
    {LANGUAGE_VIETNAMESE, "vi", "fonts/arial.ttf"},
    {LANGUAGE_HINDI, "hi"},
}};

// The entry of a platform language number; English when it is not a text language.
constexpr const stLanguage& FindLanguage(int type) {
    for (const stLanguage& language : kLanguages) {
        if (language.type == type) return language;
    }
    return kLanguages.front();
}
