// Fixed-width text fields of table rows. Reading never leaves a field, even in a damaged table.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "Classes/core/Languages.h"

// The text of a field; the empty text when its closing NUL is missing.
inline const char* ReadTextField(std::span<const char> field) {
    return std::ranges::find(field, '\0') != field.end() ? field.data() : "";
}

// Fills a field with the text and NULs; false, with nothing written, when the text and one NUL do not fit.
inline bool WriteTextField(std::span<char> field, std::string_view text) {
    if (text.size() >= field.size()) return false;
    std::fill(std::ranges::copy(text, field.begin()).out, field.end(), '\0');
    return true;
}

template <int Bytes>
struct RowText {
    const char* c_str() const { return ReadTextField(bytes); }
    std::string str() const { return c_str(); }
    bool empty() const { return *c_str() == '\0'; }

    char bytes[Bytes];
};

// One text in every language, column after column. `Width` names the width of a language's column.
template <const int stLanguage::*Width>
struct LocalizedText {
    const char* c_str(const stLanguage& language) const {
        return ReadTextField(std::span(bytes).subspan(offset(language), language.*Width));
    }
    std::span<char> column(const stLanguage& language) {
        return std::span(bytes).subspan(offset(language), language.*Width);
    }

    static constexpr int offset(const stLanguage& language) {
        int sum = 0;
        for (const stLanguage& earlier : kLanguages) {
            if (earlier.type == language.type) break;
            sum += earlier.*Width;
        }
        return sum;
    }

    char bytes[offset(kLanguages.back()) + kLanguages.back().*Width];
};
