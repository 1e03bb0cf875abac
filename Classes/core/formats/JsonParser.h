// The recursive-descent parser behind Json::parse. A step that fails yields its message as a string value; the
// levels around it yield null.
#pragma once

#include <string>
#include <string_view>

#include "Classes/core/formats/Json.h"

namespace json98 {

class JsonParser {
public:
    // The text must outlive the parser.
    explicit JsonParser(std::string_view text) : m_text(text) {}

    // The value at the read position, `depth` levels below the top value.
    Json parse_json(int depth);

    bool failed() const { return m_failed; }
    // The first error's message.
    const std::string& error() const { return m_error; }
    size_t position() const { return m_position; }

private:
    Json parse_array(int depth);
    Json parse_object(int depth);
    Json parse_number();
    Json parse_string();
    Json expect(std::string_view word, Json value);
    char get_next_token();
    char peek() const { return m_position < m_text.size() ? m_text[m_position] : '\0'; }
    bool skip_digits();
    Json fail(std::string message);

    static std::string esc(char byte);
    static void encode_utf8(long codePoint, std::string& out);

    std::string_view m_text;
    size_t m_position = 0;
    std::string m_error;
    bool m_failed = false;
};

}  // namespace json98
