// The JSON value of every save, settings, level and tuning file. Readers ask for members with a default and never
// test kinds; writers assign members to a null value and dump it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace json98 {

class Json {
public:
    enum Kind { NUL, INTEGER, FLOAT, BOOL, STRING, ARRAY, OBJECT };
    using array = std::vector<Json>;
    using object = std::map<std::string, Json>;

    Json() = default;
    Json(int value) : m_kind(INTEGER), m_number(value) {}
    Json(double value) : m_kind(FLOAT), m_number(value) {}
    Json(bool value) : m_kind(BOOL), m_flag(value) {}
    Json(std::string value) : m_kind(STRING), m_text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(array values) : m_kind(ARRAY), m_items(std::move(values)) {}
    Json(object members) : m_kind(OBJECT), m_members(std::move(members)) {}
    Json(const void*) = delete;  // a pointer would silently become a boolean

    // The first complete value of the text. A syntax error gives a value that is not an object.
    static Json parse(const std::string& text);
    // One line without spaces, members in key order.
    std::string dump() const;

    Kind kind() const { return m_kind; }
    bool is_null() const { return m_kind == NUL; }
    bool is_number() const { return m_kind == INTEGER || m_kind == FLOAT; }
    bool is_bool() const { return m_kind == BOOL; }
    bool is_string() const { return m_kind == STRING; }
    bool is_array() const { return m_kind == ARRAY; }
    bool is_object() const { return m_kind == OBJECT; }

    // A value of another kind gives the fallback. Whole numbers are truncated toward zero and saturate.
    int int_value(int fallback = 0) const;
    int64_t long_value(int64_t fallback = 0) const;
    float float_value(float fallback = 0.f) const;
    double double_value(double fallback = 0.0) const { return is_number() ? m_number : fallback; }
    bool bool_value(bool fallback = false) const { return is_bool() ? m_flag : fallback; }
    const std::string& string_value() const { return m_text; }
    const std::string& string_value(const std::string& fallback) const { return is_string() ? m_text : fallback; }
    const array& array_items() const { return m_items; }
    const object& object_items() const { return m_members; }

    // A member or element that is not there is the shared null.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](size_t index) const;
    // Follows keys separated by "/" through nested objects.
    const Json& JsonAtPath(const std::string& path) const;

    // Turns a null into an object and adds a missing member. What is assigned through these two to a value of
    // another kind, or past the last element, is discarded.
    Json& operator[](const std::string& key);
    Json& operator[](size_t index);

    bool operator==(const Json& other) const;

private:
    void DumpTo(std::string& out) const;

    Kind m_kind = NUL;
    bool m_flag = false;
    double m_number = 0.0;
    std::string m_text;
    array m_items;
    object m_members;
};

// The quoted and escaped form of a string.
std::string encode(const std::string& text);

}  // namespace json98
