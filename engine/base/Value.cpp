/*
 * Parses JSON and XML property lists into the same tree of Values and looks entries up in it. The
 * JSON reader calls itself for nested containers, while the property list reader is driven by XML
 * events and keeps its own stack of open containers. Both attach entries through append, which
 * stores the key inside the child. A lookup that finds nothing returns a shared null Value, so
 * lookups can be chained without a check at each step.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <optional>

#include "engine/base/Xml.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Has static lifetime, so operator[] and at can return a reference to it.
const Value kNull;

// Reads the package's own JSON files, which hold no escapes beyond \" and \\.
class JsonReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit JsonReader(std::string_view text) : rest_(text) {}

    // Tries each kind of value by its first token. A failed take still drops leading white space,
    // which number relies on because from_chars does not skip any. Booleans become the numbers 1
    // and 0.
    std::optional<Value> value(int depth = 0) {
        if (depth > kMaxDepth) return std::nullopt;
        if (take("{")) return entries(Value::Kind::Dictionary, "}", depth);
        if (take("[")) return entries(Value::Kind::List, "]", depth);
        if (take("true")) return Value(1.0);
        if (take("false")) return Value(0.0);
        if (take("null")) return Value();
        if (auto string = text()) return Value(std::move(*string));
        return number();
    }

private:
    // Bounds the recursion. The outermost value is at depth 0, and a value at depth 33 makes the
    // parse fail.
    static constexpr int kMaxDepth = 32;

    bool take(std::string_view token) {
        // When only white space is left the search returns npos, and the minimum turns that into
        // removing everything.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    // Reads both dictionaries and lists; list entries simply get an empty key. A comma must be
    // followed by another entry, so "[1,]" is rejected.
    std::optional<Value> entries(Value::Kind kind, std::string_view closing, int depth) {
        Value result(kind);
        if (take(closing)) return result;
        do {
            std::optional<std::string> key = kind == Value::Kind::Dictionary ? text() : std::string();
            if (!key || (kind == Value::Kind::Dictionary && !take(":"))) return std::nullopt;
            std::optional<Value> entry = value(depth + 1);
            if (!entry) return std::nullopt;
            result.append(std::move(*entry), std::move(*key));
        } while (take(","));
        if (!take(closing)) return std::nullopt;
        return result;
    }

    std::optional<std::string> text() {
        if (!take("\"")) return std::nullopt;
        std::string result;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            if (rest_[i] == '"') {
                rest_.remove_prefix(i + 1);
                return result;
            }
            // Drops the backslash and takes the next character literally, so an escaped quote does
            // not end the string.
            if (rest_[i] == '\\' && i + 1 < rest_.size()) ++i;
            result += rest_[i];
        }
        return std::nullopt;
    }

    std::optional<Value> number() {
        double result = 0;
        // Unlike strtod, from_chars ignores the locale, so the decimal separator is a point on any
        // desktop.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), result);
        if (error != std::errc()) return std::nullopt;
        rest_.remove_prefix(end - rest_.data());
        return Value(result);
    }

    std::string_view rest_;
};

// In <dict><key>a</key><array>, the array's start moves "a" from key_ into the stack, so the
// array's items are appended without a key. Its end restores "a", and put then files the finished
// array under it in the dictionary.
class PropertyListReader final : public XmlHandler {
public:
    void startElement(const char* name, const char**) override {
        const std::string_view element = name;
        // Otherwise an empty element would take on the text of the one before it.
        text_.clear();
        if (element == "dict") open_.push_back({Value(Value::Kind::Dictionary), std::exchange(key_, {})});
        if (element == "array") open_.push_back({Value(Value::Kind::List), std::exchange(key_, {})});
    }

    void textHandler(const char* text, int length) override { text_.assign(text, length); }

    void endElement(const char* name) override {
        const std::string_view element = name;
        if (element == "key") {
            key_ = text_;
        } else if (element == "string") {
            put(Value(text_));
        } else if (element == "integer" || element == "real") {
            put(Value::parseJson(text_));
        } else if (element == "true" || element == "false") {
            put(Value(element == "true" ? 1.0 : 0.0));
        } else if (element == "dict" || element == "array") {
            // Moved out first, because pop_back destroys the stack entry.
            Open closed = std::move(open_.back());
            open_.pop_back();
            key_ = std::move(closed.key);
            put(std::move(closed.value));
        }
    }

    Value root;

private:
    struct Open {
        Value value;
        std::string key;
    };

    // Gives a finished value to the innermost open container, or makes it the root when none is
    // open. The key is used up, so it cannot stick to the next value.
    void put(Value value) {
        if (open_.empty()) {
            root = std::move(value);
        } else {
            open_.back().value.append(std::move(value), std::exchange(key_, {}));
        }
    }

    std::vector<Open> open_;
    std::string key_;
    std::string text_;
};

}  // namespace

Value Value::parseJson(std::string_view text) {
    return JsonReader(text).value().value_or(Value());
}

Value Value::parsePropertyList(std::string_view text) {
    PropertyListReader reader;
    return parseXml(text, reader) ? std::move(reader.root) : Value();
}

Value Value::loadPropertyList(const std::string& file) {
    const std::optional<std::string> text = files().read(file);
    return text ? parsePropertyList(*text) : Value();
}

// Searches in insertion order, so the first of several equal keys wins and the cost grows with the
// number of entries.
const Value& Value::operator[](std::string_view key) const {
    for (const Value& item : items_) {
        if (item.key_ == key) return item;
    }
    return kNull;
}

const Value& Value::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : kNull;
}

void Value::append(Value value, std::string key) {
    value.key_ = std::move(key);
    items_.push_back(std::move(value));
}

// Expects eight hexadecimal digits in the order red, green, blue, alpha: "ff8000ff" gives 255,
// 128, 0, 255. Text of any other length gives the fallback.
Color Value::color(Color fallback) const {
    constexpr std::size_t kDigits = 8;
    std::uint32_t rgba = 0;
    if (text_.size() != kDigits || std::from_chars(&text_[0], &text_[kDigits], rgba, 16).ec != std::errc()) {
        return fallback;
    }
    auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
