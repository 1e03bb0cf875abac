#include "Classes/core/formats/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "Classes/core/formats/JsonParser.h"

namespace json98 {
namespace {

const Json& SharedNull() {
    static const Json null;
    return null;
}

// Stands in for the shared null where the caller could write to it.
Json& DiscardedValue() {
    // Reset on each call, so that what one caller wrote cannot be read back by the next. A
    // reference kept from an earlier call in the same thread sees the reset too.
    thread_local Json value;
    value = Json();
    return value;
}

template <typename Integer>
Integer Saturate(double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    // For int64_t the maximum rounds up to 2^63 as a double, one more than the type holds. The
    // test must therefore be >=, or exactly 2^63 would reach an undefined cast.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

// As "%f" in the "C" locale, whatever the process's locale is.
void AppendFloat(float value, std::string& out) {
    constexpr int kDecimals = 6;
    // The largest float has 39 digits before the point; with sign, point and six decimals that
    // makes 47 characters.
    char digits[64];
    out.append(digits,
               std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, kDecimals).ptr);
}

struct Escape {
    std::string_view raw;
    std::string_view written;
};

constexpr Escape kEscapes[] = {
    {"\b", "\\b"},  {"\t", "\\t"},  {"\n", "\\n"},         {"\f", "\\f"},         {"\r", "\\r"},
    {"\"", "\\\""}, {"\\", "\\\\"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
};

// Appends the written form of the start of `rest` and returns how many bytes that took.
size_t EncodeNext(std::string_view rest, std::string& out) {
    for (const Escape& escape : kEscapes) {
        // Short escapes win over the numeric form below. U+2028 and U+2029 are three bytes long in
        // UTF-8, and the returned size makes the caller skip them whole.
        if (rest.starts_with(escape.raw)) {
            out += escape.written;
            return escape.raw.size();
        }
    }
    const auto byte = static_cast<unsigned char>(rest.front());
    if (byte < ' ') {
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04x", byte);
        out += code;
    } else {
        out += rest.front();
    }
    return 1;
}

}  // namespace

std::string encode(const std::string& text) {
    std::string out = "\"";
    for (std::string_view rest = text; !rest.empty();) rest.remove_prefix(EncodeNext(rest, out));
    return out + '"';
}

Json Json::parse(const std::string& text) {
    return JsonParser(text).parse_json(0);
}

std::string Json::dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    const char* separator = "";
    switch (m_kind) {
        case NUL: out += "null"; break;
        case INTEGER: out += std::to_string(int_value()); break;
        case FLOAT: AppendFloat(float_value(), out); break;
        case BOOL: out += m_flag ? "true" : "false"; break;
        case STRING: out += encode(m_text); break;
        case ARRAY:
            out += '[';
            for (const Json& item : m_items) {
                // The exchange yields the empty text before the first item and a comma before the
                // later ones.
                out += std::exchange(separator, ",");
                item.DumpTo(out);
            }
            out += ']';
            break;
        case OBJECT:
            out += '{';
            for (const auto& [key, member] : m_members) {
                out.append(std::exchange(separator, ",")).append("\"").append(key).append("\":");
                member.DumpTo(out);
            }
            out += '}';
            break;
    }
}

int Json::int_value(int fallback) const {
    return is_number() ? Saturate<int>(m_number) : fallback;
}

int64_t Json::long_value(int64_t fallback) const {
    return is_number() ? Saturate<int64_t>(m_number) : fallback;
}

float Json::float_value(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return is_number() ? static_cast<float>(std::clamp(m_number, -kLargest, kLargest)) : fallback;
}

const Json& Json::operator[](const std::string& key) const {
    const auto found = m_members.find(key);
    return found != m_members.end() ? found->second : SharedNull();
}

const Json& Json::operator[](size_t index) const {
    return index < m_items.size() ? m_items[index] : SharedNull();
}

Json& Json::operator[](const std::string& key) {
    if (is_null()) m_kind = OBJECT;
    return is_object() ? m_members[key] : DiscardedValue();
}

Json& Json::operator[](size_t index) {
    return index < m_items.size() ? m_items[index] : DiscardedValue();
}

const Json& Json::JsonAtPath(const std::string& path) const {
    if (path.empty()) return SharedNull();
    const Json* value = this;
    for (size_t start = 0; start <= path.size();) {
        // For "a/b" the end is 1, then 3, and start runs 0, 2, 4, which stops the loop. A missing
        // key leads to the shared null, whose own lookups give null again, so the walk needs no
        // early exit.
        const size_t end = std::min(path.find('/', start), path.size());
        value = &(*value)[path.substr(start, end - start)];
        start = end + 1;
    }
    return *value;
}

bool Json::operator==(const Json& other) const {
    // The kinds must agree first, so an integer 1 and a float 1.0 are different.
    return m_kind == other.m_kind && m_flag == other.m_flag && m_number == other.m_number && m_text == other.m_text &&
           m_items == other.m_items && m_members == other.m_members;
}

}  // namespace json98
