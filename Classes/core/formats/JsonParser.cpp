/*
 * Builds a Json tree in one forward pass over the text. parse_json takes a token and picks a
 * routine by it; arrays and objects call it again one level deeper. The routines share m_position,
 * which stands just past what has been consumed, and m_failed, which is never cleared once set. A
 * caller therefore tests m_failed after a nested step and unwinds at once, and a parser that has
 * failed cannot be used again.
 */
#include "Classes/core/formats/JsonParser.h"

#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace json98 {
namespace {

// The top value has depth 0, so 101 levels are accepted. The limit bounds the recursion, and with
// it the use of the call stack.
constexpr int kMaxDepth = 100;
constexpr size_t kMaxIntegerLength = 15;
constexpr size_t kEscapeDigits = 4;
// Negative, because 0 is a code point that an escape may name.
constexpr long kNoCodePoint = -1;
constexpr long kHighSurrogate = 0xD800;
constexpr long kLowSurrogate = 0xDC00;
constexpr long kSurrogatesPerHalf = 1024;
constexpr long kFirstSupplementary = 0x10000;

// The letters that may follow a backslash, and the bytes they stand for.
constexpr std::string_view kEscapeLetters = "\"\\/bfnrt";
// Paired with the letters above by index: "n" and the newline are both at 5. A new escape goes
// into both strings at the same place.
constexpr std::string_view kEscapedBytes = "\"\\/\b\f\n\r\t";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSurrogate(long codePoint, long half) {
    return codePoint >= half && codePoint < half + kSurrogatesPerHalf;
}

// The value of exactly four hexadecimal digits, else kNoCodePoint.
long ReadCodePoint(std::string_view digits) {
    unsigned value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return static_cast<size_t>(end - digits.data()) == kEscapeDigits ? value : kNoCodePoint;
}

int ReadInteger(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    int value = text.starts_with('-') ? Limits::min() : Limits::max();  // kept when the text is out of range
    // On overflow from_chars leaves the value untouched, so "3000000000" gives 2147483647 and
    // "-3000000000" gives -2147483648.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A stream saturates on overflow, and with the classic locale its decimal point is always ".".
float ReadFloat(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    float value = 0.f;
    stream >> value;
    return value;
}

}  // namespace

Json JsonParser::parse_json(int depth) {
    if (depth > kMaxDepth) return fail("exceeded maximum nesting depth");
    const char token = get_next_token();
    if (m_failed) return {};
    if (token == '-' || IsDigit(token)) {
        // The token was the number's first character, and parse_number has to see it to check the
        // sign and leading zeros.
        --m_position;
        return parse_number();
    }
    switch (token) {
        case '"': return parse_string();
        case 't': return expect("true", true);
        case 'f': return expect("false", false);
        case 'n': return expect("null", Json());
        case '[': return parse_array(depth);
        case '{': return parse_object(depth);
        default: return fail("expected value, got " + esc(token));
    }
}

Json JsonParser::parse_array(int depth) {
    Json::array items;
    if (get_next_token() == ']') return items;
    // Tested before stepping back: at the end of the text no character was taken, so there is none
    // to give back.
    if (m_failed) return {};
    --m_position;
    while (true) {
        items.push_back(parse_json(depth + 1));
        if (m_failed) return {};
        const char token = get_next_token();
        if (token == ']') return items;
        if (token != ',') return fail("expected ',' in list, got " + esc(token));
    }
}

Json JsonParser::parse_object(int depth) {
    Json::object members;
    char token = get_next_token();
    if (token == '}') return members;
    while (true) {
        if (token != '"') return fail("expected '\"' in object, got " + esc(token));
        const Json key = parse_string();
        if (m_failed) return {};
        token = get_next_token();
        if (token != ':') return fail("expected ':' in object, got " + esc(token));
        // A repeated key overwrites the earlier member, so the last one wins.
        members[key.string_value()] = parse_json(depth + 1);
        if (m_failed) return {};
        token = get_next_token();
        if (token == '}') return members;
        if (token != ',') return fail("expected ',' in object, got " + esc(token));
        // After a comma the loop demands a quote, so a closing brace right after a comma is an
        // error. In a list the same case fails inside parse_json.
        token = get_next_token();
    }
}

Json JsonParser::parse_number() {
    const size_t start = m_position;
    if (peek() == '-') ++m_position;
    if (peek() == '0') {
        ++m_position;
        if (IsDigit(peek())) return fail("leading 0s not permitted in numbers");
    } else if (!skip_digits()) {
        return fail("invalid " + esc(peek()) + " in number");
    }
    const size_t integerEnd = m_position;
    if (peek() == '.') {
        ++m_position;
        if (!skip_digits()) return fail("at least one digit required in fractional part");
    }
    if (peek() == 'e' || peek() == 'E') {
        ++m_position;
        if (peek() == '+' || peek() == '-') ++m_position;
        if (!skip_digits()) return fail("at least one digit required in exponent");
    }
    const std::string_view number = m_text.substr(start, m_position - start);
    // The length includes the minus sign. Longer whole numbers, and those with a fraction or
    // exponent, become FLOAT values read at float precision, which keeps about seven significant
    // digits.
    if (m_position == integerEnd && number.size() <= kMaxIntegerLength) return ReadInteger(number);
    return ReadFloat(number);
}

Json JsonParser::parse_string() {
    std::string out;
    long held = kNoCodePoint;  // a "\u" escape waits here in case it is the first half of a pair
    while (m_position < m_text.size()) {
        char byte = m_text[m_position++];
        if (byte == '\\' && peek() == 'u') {
            const std::string_view digits = m_text.substr(++m_position, kEscapeDigits);
            const long codePoint = ReadCodePoint(digits);
            if (codePoint == kNoCodePoint) return fail("bad \\u escape: " + std::string(digits));
            m_position += kEscapeDigits;
            if (IsSurrogate(held, kHighSurrogate) && IsSurrogate(codePoint, kLowSurrogate)) {
                // For D83D then DE00: 0x3D * 1024 + 0x200 + 0x10000 = 0x1F600. The joined value is
                // no longer a high half, so the next escape or byte writes it out.
                held = (held - kHighSurrogate) * kSurrogatesPerHalf + (codePoint - kLowSurrogate) + kFirstSupplementary;
            } else {
                encode_utf8(std::exchange(held, codePoint), out);
            }
            continue;
        }
        // Writes out a waiting escape before anything else is added, the closing quote included;
        // otherwise the order would change or a final escape would be lost. With none waiting,
        // encode_utf8 ignores the negative value.
        encode_utf8(std::exchange(held, kNoCodePoint), out);
        if (byte == '"') return out;
        // The unsigned cast keeps UTF-8 bytes from 0x80 up from counting as negative and being
        // refused as control characters.
        if (static_cast<unsigned char>(byte) < ' ') return fail("unescaped " + esc(byte) + " in string");
        if (byte == '\\') {
            if (m_position == m_text.size()) break;
            const size_t letter = kEscapeLetters.find(peek());
            if (letter == std::string_view::npos) return fail("invalid escape character " + esc(peek()));
            byte = kEscapedBytes[letter];
            ++m_position;
        }
        out += byte;
    }
    return fail("unexpected end of input in string");
}

// The word's first letter has already been taken as the token.
Json JsonParser::expect(std::string_view word, Json value) {
    // Steps back onto the first letter to compare the whole word. Near the end of the text substr
    // returns a shorter piece, so "tru" simply does not match.
    const std::string_view found = m_text.substr(--m_position, word.size());
    if (found != word) return fail("parse error: expected " + std::string(word) + ", got " + std::string(found));
    m_position += word.size();
    return value;
}

char JsonParser::get_next_token() {
    while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r') ++m_position;
    // A NUL byte in the text is returned like any other character, so only m_failed tells it from
    // the end of the input.
    if (m_position < m_text.size()) return m_text[m_position++];
    fail("unexpected end of input");
    return '\0';
}

bool JsonParser::skip_digits() {
    const size_t start = m_position;
    while (IsDigit(peek())) ++m_position;
    return m_position > start;
}

Json JsonParser::fail(std::string message) {
    // Outer steps may fail again while unwinding; the message nearest the cause is the one kept.
    if (!m_failed) m_error = message;
    m_failed = true;
    return message;
}

std::string JsonParser::esc(char byte) {
    // Signed, so bytes from 0x80 up print as a number alone: 0xC3 gives "(-61)", while x gives
    // "'x' (120)".
    const int value = static_cast<signed char>(byte);
    const std::string number = "(" + std::to_string(value) + ")";
    return value < ' ' ? number : std::string("'") + byte + "' " + number;
}

void JsonParser::encode_utf8(long codePoint, std::string& out) {
    if (codePoint < 0) return;
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    constexpr int kBitsPerTail = 6;
    // Counts the bytes after the lead byte. U+20AC has two: the lead is 0xE0 | 2 = E2, and the
    // six-bit groups 02 and 2C become 82 and AC.
    const int tails = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstSupplementary);
    out += static_cast<char>(kLeadMarks[tails] | (codePoint >> (kBitsPerTail * tails)));
    for (int tail = tails - 1; tail >= 0; --tail) {
        out += static_cast<char>(0x80 | ((codePoint >> (kBitsPerTail * tail)) & 0x3F));
    }
}

}  // namespace json98
