/*
 * Builds labels and reward icons, colours parts of a text, and parses number lists. Ordinary
 * labels take their font from the global DataMgr, which must therefore exist first. Coloured text
 * is stripped of its tags and measured in characters, then shown, and only then coloured span by
 * span. List parsing cuts a private copy into tokens, with the position kept in one pointer for
 * the whole program, so two scans must not overlap, on one thread or on several.
 */
#include "Classes/core/GameConst.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Classes/core/DataMgr.h"
#include "Classes/core/TovLog.h"
#include "Classes/ui/Builders.h"

namespace {

// Text beyond this is dropped, even in the middle of a number, which is then read from the digits
// that remain.
constexpr size_t kMaxListLength = 63;

// Where sStringToken goes on; null when the scan has ended.
char* gTokenCursor = nullptr;

// Text without leading digits gives 0, and a value too large is clamped: with a 32-bit int,
// 3000000000 becomes 2147483647.
int ReadInteger(const char* text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(std::strtoll(text, nullptr, 10), Limits::min(), Limits::max()));
}

// Coins carry their amount in the middle, clear of the bank in the second picture; boosters in the corner.
engine::Vec2 SeasonCountPosition(int kind) {
    switch (kind) {
        case SEASON_ITEM_COIN: return {21, 4};
        case SEASON_ITEM_COIN_AND_BANK: return {21, 14};
        default: return {30, 4};
    }
}

}  // namespace

// ---- Labels

engine::Label* GameConst::sCreateLabel(const std::string& text, float size, engine::Size dimensions,
                                       engine::HAlign hAlign, engine::VAlign vAlign) {
    return engine::create<engine::Label>(text, DataMgr::s_pDataMgr->GetFontName(), size, dimensions, hAlign, vAlign);
}

engine::Label* GameConst::sCreateLevelLabel(const std::string& text, float size) {
    return engine::create<engine::Label>(text, DataMgr::GetNumberFontName(), size);
}

engine::Label* GameConst::sCreateSystemLabel(const std::string& text, float size) {
    return engine::create<engine::Label>(text, kSystemFont, size);
}

// An index outside the palette gives the first colour, so a stray character in a colour tag does
// no harm.
engine::Color GameConst::sGetLabelLetterColor(int index) {
    return s_LetterColor[index >= 0 && index < std::ssize(s_LetterColor) ? index : 0];
}

void GameConst::sLabel_Color(engine::Label* label, int first, int last, engine::Color colour) {
    label->setLetterColor(first, last, colour);
}

// With the marker "#c", "a #c2 green#c2  word" is shown as "a green word". The spans are 0 to 2
// plain, 2 to 7 in colour 2 and 7 to 12 plain.
void GameConst::sSetLetterColor(const std::string& text, const std::string& marker, engine::Label* label) {
    constexpr char kPlain = '0';
    // The character after the digit is swallowed whatever it is, so a text needs a filler there;
    // that is why the sample has two spaces before "word".
    const size_t tagLength = marker.size() + 2;  // the marker, the colour's digit and one more character

    std::string shown;
    std::vector<engine::TextBlock::Span> spans;
    char digit = kPlain;
    for (size_t start = 0; start < text.size();) {
        const size_t tag = marker.empty() ? std::string::npos : text.find(marker, start);
        const int first = sGetStringCount(shown);
        // Without a further tag the length is huge, and substr takes all the rest.
        shown += text.substr(start, tag - start);
        spans.push_back({first, sGetStringCount(shown), sGetLabelLetterColor(digit - kPlain)});
        if (tag == std::string::npos) break;

        // A tag that repeats the digit of the open span closes it.
        const char next = text[tag + marker.size()];
        digit = next == digit ? kPlain : next;
        start = tag + tagLength;
    }
    // The spans count characters of the text without tags, so the label must hold that text before
    // it is coloured.
    label->setText(shown);
    for (const auto& [first, last, colour] : spans) sLabel_Color(label, first, last, colour);
}

// In UTF-8 every byte of a character after its first has the form 10xxxxxx, so counting the other
// bytes counts characters: the two bytes of "é" count once.
int GameConst::sGetStringCount(const std::string& text) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

// ---- Number lists

char* GameConst::sStringToken(char* text, const char* delimiters) {
    char* token = text ? text : gTokenCursor;
    if (!token) return nullptr;
    gTokenCursor = std::strpbrk(token, delimiters);
    if (gTokenCursor) *gTokenCursor++ = '\0';
    return token;
}

// "5,,7" with a count of 4 stores 5, 0 and 7 and leaves the fourth value alone.
void GameConst::sGetStringToCount(int* values, const char* text, int count, const char* delimiters) {
    // The tokenizer writes into its text, so it gets a copy.
    std::string copy(text, strnlen(text, kMaxListLength));
    // Without this, an empty text would count as one empty token and set the first value to 0.
    if (copy.empty()) return;
    char* token = sStringToken(copy.data(), delimiters);
    for (int i = 0; i < count && token; ++i) {
        values[i] = ReadInteger(token);
        token = sStringToken(nullptr, delimiters);
    }
    // A token left over means the list holds more values than asked for: "1,2,3" with a count of 2
    // is logged.
    if (token) TovLog::Log("GameConst::sGetStringToCount > %d", count);
    gTokenCursor = nullptr;  // it points into the copy
}

// ---- Season rewards

std::string GameConst::sGetSeasonItemName(int kind) {
    // Relies on the kinds from coin to rainbow having consecutive values, each with its own
    // numbered picture.
    return kind >= SEASON_ITEM_COIN && kind <= SEASON_ITEM_RAINBOW ? engine::format("map/season_%d.png", kind) : "";
}

// Positive minutes replace the count, which is then not shown. Opacity cascades so that plate and
// number fade together with the icon.
engine::Sprite* GameConst::sGetSeasonItem(int kind, int count, int minutes) {
    auto* icon = engine::create<engine::Sprite>(sGetSeasonItemName(kind));
    icon->setCascadeOpacity(true);
    if (minutes > 0) {
        engine::Sprite* plate = ui::AddPicture(icon, "map/item_time_bg.png", {21, 4});
        plate->setCascadeOpacity(true);
        ui::AddNumber(plate, engine::format("%d M", minutes), {32, 9}, {.size = 11, .edge = ui::Edge::Outline});
    } else {
        ui::AddNumber(icon, std::to_string(count), SeasonCountPosition(kind), {.size = 16, .edge = ui::Edge::Outline});
    }
    return icon;
}

// ---- Free helpers

std::vector<unsigned char> str_to_vector(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string vec_to_string(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string __printf(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    // Longer output is cut to fit the buffer, terminator included; the return then copies it into
    // a string.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}
