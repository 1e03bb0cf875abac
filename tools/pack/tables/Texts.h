// The texts of assets/text/, one file for each language. English decides which texts exist; every translation must
// have the same ones.
#pragma once

#include <map>
#include <span>

#include "Classes/core/formats/RowText.h"
#include "tools/pack/tables/Lines.h"

namespace pack {

enum class TextSection { Short, Long, Tutorial };

class Texts {
public:
    explicit Texts(const fs::path& folder);

    // Ids for the short and long texts, names for the tutorial's.
    std::vector<std::string> keys(TextSection section) const;
    bool has(TextSection section, const std::string& key) const;

    // Fills every language's column; throws for a text that does not fit.
    template <auto Width>
    void fill(TextSection section, const std::string& key, LocalizedText<Width>& text) const {
        for (const stLanguage& language : kLanguages) fillColumn({section, key}, language, text.column(language));
    }

private:
    using Key = std::pair<TextSection, std::string>;
    using Entries = std::map<Key, Line>;

    static Entries readEntries(const fs::path& file);
    static std::string describe(const stLanguage& language, const Key& key);
    void checkAgainstEnglish(const stLanguage& language, const fs::path& file) const;
    void fillColumn(const Key& key, const stLanguage& language, std::span<char> column) const;
    const Entries& english() const { return byLanguage_.at(LANGUAGE_ENGLISH); }

    std::map<eLANGUAGE, Entries> byLanguage_;
};

}  // namespace pack
