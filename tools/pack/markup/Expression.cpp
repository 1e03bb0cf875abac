/*
 * Works out the {expressions} inside a text. interpolate cuts out what lies between a pair of
 * braces and hands it to an Evaluator, which computes values while it reads and builds no tree.
 * Values stay texts from one operation to the next: arithmetic reads them with toNumber and writes
 * them with toText, which rounds each intermediate result. Names are looked up in a Variables
 * scope and then in the scopes around it, and calls go to callFunction.
 */
#include "tools/pack/markup/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "tools/pack/markup/Functions.h"

namespace pack {
namespace {

using Text = const std::string&;

std::string truth(bool value) {
    return value ? "1" : "0";
}

struct Operator {
    std::string_view symbol;
    // A larger number binds tighter: * has 5 and + has 4, so 1 + 2 * 3 gives 7.
    int precedence;
    // Both operands are already evaluated when this is called. So "or" and "and" choose between
    // two values but skip no work: an unknown name to the right of "or" throws even if the left
    // side is true.
    std::string (*apply)(Text, Text);
};

// A symbol comes before any that it starts with.
constexpr Operator kOperators[] = {
    {"or", 1, [](Text a, Text b) { return isTrue(a) ? a : b; }},
    {"and", 2, [](Text a, Text b) { return isTrue(a) ? b : a; }},
    {"==", 3, [](Text a, Text b) { return truth(a == b); }},
    {"!=", 3, [](Text a, Text b) { return truth(a != b); }},
    {">=", 3, [](Text a, Text b) { return truth(toNumber(a) >= toNumber(b)); }},
    {">", 3, [](Text a, Text b) { return truth(toNumber(a) > toNumber(b)); }},
    {"+", 4, [](Text a, Text b) { return toText(toNumber(a) + toNumber(b)); }},
    {"-", 4, [](Text a, Text b) { return toText(toNumber(a) - toNumber(b)); }},
    {"*", 5, [](Text a, Text b) { return toText(toNumber(a) * toNumber(b)); }},
    {"/", 5, [](Text a, Text b) { return toText(toNumber(a) / toNumber(b)); }},
    {"%", 5, [](Text a, Text b) { return toText(std::fmod(toNumber(a), toNumber(b))); }},
};

// Evaluates while it parses, by precedence climbing.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables) : rest_(source), variables_(variables) {}

    // A text left over after a complete expression is a fault, so "1 2" throws instead of giving
    // 1.
    std::string evaluate() {
        std::string value = choice();
        skipSpaces();
        if (!rest_.empty()) throw std::invalid_argument("unexpected '" + std::string(rest_) + "'");
        return value;
    }

private:
    // The loosest level, which parentheses and arguments start again. Both branches are evaluated
    // because parsing is evaluating, so a fault in the branch not chosen still throws. Each branch
    // is a choice itself, which makes a ? b : c ? d : e group to the right.
    std::string choice() {
        std::string condition = binary(1);
        if (!accept("?")) return condition;
        std::string yes = choice();
        expect(":");
        std::string no = choice();
        return isTrue(condition) ? yes : no;
    }

    // Takes only operators at least as strong as `precedence` and reads the right operand one
    // level higher, so that equal operators group from the left. In 10 - 4 - 3 the first right
    // operand is read at level 5, stops before the second minus with 4, and the loop goes on with
    // 6 - 3 = 3.
    std::string binary(int precedence) {
        std::string left = unary();
        while (const Operator* op = acceptOperator(precedence)) left = op->apply(left, binary(op->precedence + 1));
        return left;
    }

    std::string unary() {
        if (accept("-")) return toText(-toNumber(unary()));
        if (accept("!")) return truth(!isTrue(unary()));
        // A dot joins the value found so far, not the written name, to the next word. If foe holds
        // "orc", foe.hp looks up "orc.hp"; this is how a loop variable reaches the cells of a
        // table. Dots are followed before a sign applies, so -foe.hp negates the cell.
        std::string value = primary();
        while (accept(".")) value = lookUp(value + "." + word());
        return value;
    }

    std::string primary() {
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // The text runs to the next quote and keeps its spaces; a quote inside it cannot be
            // written.
            std::string text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        if (accept("#")) return "#" + word();
        // Digits are tried before names, so a name cannot start with one. Going through toText
        // gives a number one spelling, 1.50 becoming 1.5, which matters because == compares texts.
        const std::string number = takeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        if (!number.empty()) return toText(toNumber(number));
        const std::string name = word();
        return accept("(") ? callFunction(name, arguments()) : lookUp(name);
    }

    // The opening parenthesis is already taken. At least one argument must follow: for "f()" the
    // first choice finds no value and throws.
    std::vector<std::string> arguments() {
        std::vector<std::string> values{choice()};
        while (accept(",")) values.push_back(choice());
        expect(")");
        return values;
    }

    std::string lookUp(const std::string& name) const {
        if (const std::string* value = variables_.find(name)) return *value;
        throw std::invalid_argument("unknown name '" + name + "'");
    }

    // Skips no spaces itself. In primary the failed calls of accept have already done so, while
    // after a dot or # a space is a fault.
    std::string word() {
        std::string text = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (text.empty()) throw std::invalid_argument("expected a value at '" + std::string(rest_) + "'");
        return text;
    }

    // The test takes unsigned char because isdigit and isalnum are undefined for the negative
    // values that a plain char may have.
    std::string takeWhile(bool (*belongs)(unsigned char)) {
        size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length])) ++length;
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return text;
    }

    // An operator weaker than `precedence` stays in the text, for a caller further up to take.
    const Operator* acceptOperator(int precedence) {
        for (const Operator& op : kOperators) {
            if (op.precedence >= precedence && accept(op.symbol)) return &op;
        }
        return nullptr;
    }

    bool accept(std::string_view symbol) {
        skipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) throw std::invalid_argument("expected " + std::string(symbol));
    }

    void skipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

// The innermost scope that has the name wins, so an inner value hides an outer one. Null means
// that no scope has it.
const std::string* Variables::find(std::string_view name) const {
    if (const auto entry = values.find(name); entry != values.end()) return &entry->second;
    return outer ? outer->find(name) : nullptr;
}

std::string interpolate(std::string_view text, const Variables& variables) {
    std::string out;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first closing brace ends the expression, even one inside quotes.
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("{ without }");
        const std::string_view source = text.substr(open + 1, close - open - 1);
        out += text.substr(0, open);
        try {
            // Results go straight to the output and are not searched again, so braces in a value
            // stay as they are.
            out += Evaluator(source, variables).evaluate();
        } catch (const std::invalid_argument& fault) {
            throw std::invalid_argument(fault.what() + (" in {" + std::string(source) + "}"));
        }
        text.remove_prefix(close + 1);
    }
    return out += text;
}

// This compares text: a quoted '0.0' is true, whereas a computed zero is written as "0" and is
// false.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

// The whole text must be a number. from_chars accepts no leading space or plus sign, and the check
// of the end refuses a rest, as in "12px".
double toNumber(std::string_view value) {
    double number = 0;
    const auto [end, failure] = std::from_chars(value.begin(), value.end(), number);
    if (failure != std::errc() || end != value.end()) {
        throw std::invalid_argument("'" + std::string(value) + "' is not a number");
    }
    return number;
}

std::string toText(double number) {
    constexpr double kSteps = 1e5;  // five decimals
    constexpr double kLargest = 1e15;
    // The negated comparison also catches NaN, which compares false with everything. So 1 / 0 and
    // 0 / 0 end here, and what passes fits into the buffer below.
    if (!(std::abs(number) < kLargest)) throw std::invalid_argument("the result is not a usable number");
    char text[32];
    // 10 / 3 becomes 3.33333. Without the added zero, a tiny negative number would be written as
    // "-0", which isTrue takes for true.
    const double rounded = std::round(number * kSteps) / kSteps + 0.0;  // adding zero turns -0 into 0
    return {text, std::to_chars(std::begin(text), std::end(text), rounded, std::chars_format::fixed).ptr};
}

// Separators in a row count as one, so no word is empty and "a,,b" gives a and b. At the last word
// `end` is npos: substr then cuts at the end of the list, and the next search from npos finds
// nothing, which ends the loop.
std::vector<std::string> splitList(std::string_view list, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = list.find_first_not_of(separators); start != list.npos;) {
        const size_t end = list.find_first_of(separators, start);
        words.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<double> toNumbers(std::string_view list) {
    std::vector<double> numbers;
    for (const std::string& word : splitList(list)) numbers.push_back(toNumber(word));
    return numbers;
}

std::pair<double, double> toPair(const std::string& text) {
    const std::vector<double> numbers = toNumbers(text);
    if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument("'" + text + "' is not one or two numbers");
    // With a single number front and back are the same element, so "3" gives 3 and 3.
    return {numbers.front(), numbers.back()};
}

}  // namespace pack
