// The language, its font and texts, and numbers as text.
#include <cstdio>
#include <cstring>

#include "Classes/core/DataMgr.h"
#include "Classes/core/KxScene.h"

namespace {

// A missing row gives an empty string, not null, so callers can show the result directly. Only a
// positive id without a row is reported.
template <class Row>
const char* FindText(const KxDataBase& table, const char* tableName, int id, int language) {
    if (const Row* row = table.GetRow<Row>(id)) return row->text.c_str(FindLanguage(language));
    // Table rows say "no text" with id 0.
    if (id > 0) engine::reportMissing(engine::format("%s %d", tableName, id));
    return "";
}

}  // namespace

const char* DataMgr::GetShortString(int id) const {
    return FindText<stShortString>(*m_pShortStringData, "short_string", id, m_eLanguageType);
}

const char* DataMgr::GetLongString(int id) const {
    return FindText<stLongString>(*m_pLongStringData, "long_string", id, m_eLanguageType);
}

// Every product gets the same "buy" text, whatever id is passed.
const char* DataMgr::GetInappPriceString(int /*textId*/) const {
    return GetShortString(TEXT_BUY);
}

// A row does not know its manager, so the language comes from the global one, which must exist by
// then.
const char* stTutorial::GetText() const {
    return text.c_str(FindLanguage(DataMgr::s_pDataMgr->m_eLanguageType));
}

const char* stIap::GetTitle() const {
    return DataMgr::s_pDataMgr->GetShortString(m_iTitleId);
}

const char* stIap::GetName() const {
    return DataMgr::s_pDataMgr->GetShortString(m_iNameId);
}

const char* DataMgr::GetLanguageSuffix() const {
    return FindLanguage(m_eLanguageType).suffix;
}

const char* DataMgr::GetLanguageJapanSuffix() const {
    return m_eLanguageType == LANGUAGE_JAPANESE ? "jp" : "en";
}

// Stores the type of the entry that FindLanguage picks, not the raw argument. The font stays as it
// was until SetFontName runs.
void DataMgr::SetLanguageType(int language) {
    m_eLanguageType = FindLanguage(language).type;
}

// A language without a font of its own has null in the table and falls back to the system font.
void DataMgr::SetFontName() {
    const char* font = FindLanguage(m_eLanguageType).font;
    m_bSystemFont = font == nullptr;
    std::snprintf(m_szFontName, sizeof m_szFontName, "%s", font ? font : kSystemFont);
}

// The column is an index into kLanguages, not a language type; one out of range means English. The
// font is derived from the stored language, so it comes second, and the scene refreshes last, when
// both are in place.
void DataMgr::ChangeLanguage(int column, bool refresh) {
    SetLanguageType(column >= 0 && column < std::ssize(kLanguages) ? kLanguages[column].type : LANGUAGE_ENGLISH);
    SetFontName();
    if (refresh && KxScene::s_pNowScene) KxScene::s_pNowScene->ChangeLanguage();
}

// The result lives in m_szBuffer, so it must be used or copied before anything writes there again.
const char* DataMgr::ConvertMoneyString(int amount) {
    constexpr int kGroupDigits = 3;
    std::string text = std::to_string(amount);
    if (amount > 0) {
        // Works from the right so that positions still to come do not shift: 1234567 gets a comma
        // at 4, then at 1, giving 1,234,567. The signed length lets the position drop below zero
        // and end the loop.
        for (auto at = std::ssize(text) - kGroupDigits; at > 0; at -= kGroupDigits) text.insert(at, ",");
    }
    std::snprintf(m_szBuffer, sizeof m_szBuffer, "%s", text.c_str());
    return m_szBuffer;
}

bool DataMgr::Converti64toa(int64_t value, char* buffer, int length) {
    if (!buffer || length <= 0) return false;
    std::memset(buffer, 0, length);
    return WriteTextField({buffer, static_cast<size_t>(length)}, std::to_string(value));
}

// Collapsing two spaces into one shows why the search starts over: four spaces become three, two,
// then one, while going on behind each replacement would leave two.
void DataMgr::SetReplaceString(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // A replacement can bring about a new occurrence, so the search starts over, unless that would never end.
    const bool startOver = to.find(from) == std::string::npos;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, startOver ? 0 : at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Texts are UTF-8 throughout, so both conversions are copies.
void DataMgr::ANSIToUTF8(const char* src, char* dst) {
    // The caller must provide room for the whole source and its terminator, as no length is
    // passed.
    std::strcpy(dst, src);
}

void DataMgr::UTF8ToANSI(const char* src, char* dst) {
    std::strcpy(dst, src);
}
