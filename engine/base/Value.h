// A parsed property list or JSON document: sheets, particle descriptions and skeletons are read through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Value {
public:
    enum class Kind { Null, Number, Text, List, Dictionary };

    Value() = default;
    explicit Value(Kind kind) : kind_(kind) {}
    explicit Value(double number) : kind_(Kind::Number), number_(number) {}
    explicit Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

    // Null when the text is malformed. Booleans read as 0 and 1.
    static Value parseJson(std::string_view text);
    static Value parsePropertyList(std::string_view text);
    // Null, and reported, when the file is missing.
    static Value loadPropertyList(const std::string& file);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool empty() const { return items_.empty(); }
    float number(float fallback = 0) const { return kind_ == Kind::Number ? static_cast<float>(number_) : fallback; }
    const std::string& text() const { return text_; }
    // A text of the form "rrggbbaa".
    Color color(Color fallback = kWhite) const;

    // The entries of a list or dictionary in the document's order; an entry of a dictionary has a key.
    const std::vector<Value>& items() const { return items_; }
    const std::string& key() const { return key_; }
    // A null value when there is no such entry.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

    void append(Value value, std::string key = {});

private:
    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::string key_;
    std::vector<Value> items_;
};

}  // namespace engine
