/*
 * Pins down what json98 accepts, what it writes and how its values behave when asked for something
 * they are not. Texts go in through parse() and are judged by dump(), a getter or a path. A failed
 * parse still returns a Json: a string holding the message if the outermost value failed, or null
 * if the failure lay in a nested value. A caller who expects an object must therefore check the
 * kind of the result, since a message looks like any parsed string.
 */
#include "Classes/core/formats/Json.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>

using json98::Json;

namespace {

struct Case {
    std::string text;
    std::string expected;
};

// Members come out sorted by key, the later of two equal keys wins, and text after the first
// complete value is ignored. Fractions and exponents are written with six decimals, as is a whole
// number of sixteen digits. The two halves of a surrogate pair join into one character; a half on
// its own is kept as three bytes.
TEST(Json, WritesBackWhatItRead) {
    const Case cases[] = {
        {"{}", "{}"},
        {" [ ] ", "[]"},
        {R"({"zeta": null, "alpha": [true, false, -7]} and more)", R"({"alpha":[true,false,-7],"zeta":null})"},
        {R"({"a": 1, "a": 2})", R"({"a":2})"},
        {"[0.25, 1e2, -0]", "[0.250000,100.000000,0]"},
        {"1125899906842624", "1125899906842624.000000"},
        {R"("\"\\\/\b\f\n\r\t\u0001\u2028")", R"("\"\\/\b\f\n\r\t\u0001\u2028")"},
        {R"("\u00e9\ud83d\uDE00")", "\"\u00e9\U0001F600\""},
        {R"("\ud83dx\ude00")", "\"\xED\xA0\xBDx\xED\xB8\x80\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Json::parse(text).dump(), expected) << text;
}

// The number in brackets is the character's code as a signed char, so byte 0xC3 gives 195 - 256 =
// -61. Code 0 stands for the end of the text.
TEST(Json, AFailingStepYieldsItsMessage) {
    const Case cases[] = {
        {"1.", "at least one digit required in fractional part"},
        {"1e+", "at least one digit required in exponent"},
        {"01", "leading 0s not permitted in numbers"},
        {"+1", "expected value, got '+' (43)"},
        {"-", "invalid (0) in number"},
        {"\xC3", "expected value, got (-61)"},
        {"[1 2]", "expected ',' in list, got '2' (50)"},
        {"[1", "expected ',' in list, got (0)"},
        {"{1", "expected '\"' in object, got '1' (49)"},
        {R"({"a" 1})", "expected ':' in object, got '1' (49)"},
        {R"({"a":1;)", "expected ',' in object, got ';' (59)"},
        {"tru", "parse error: expected true, got tru"},
        {"\"ab\\", "unexpected end of input in string"},
        {"\"a\n\"", "unescaped (10) in string"},
        {R"("\u12g4")", "bad \\u escape: 12g4"},
        {R"("\x")", "invalid escape character 'x' (120)"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Json::parse(text).string_value(), expected) << text;
}

// The leading zero in the last text has a message of its own in the test above, but inside a list
// it is lost and the whole result is null.
TEST(Json, AFailureInsideOrAnEarlyEndYieldsNull) {
    for (const char* text : {"", "[", "[1,]", R"({"a":})", R"({"a":[01]})"}) {
        EXPECT_TRUE(Json::parse(text).is_null()) << text;
    }
}

TEST(Json, NestsAHundredLevelsDeep) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(100)).is_array());
    EXPECT_TRUE(Json::parse(nested(101)).is_null());
}

TEST(Json, GettersFallBackForOtherKindsAndSaturate) {
    // The fallback serves only values of another kind. A number is cut towards zero, so -2.9 gives
    // -2, and one too large for the type stops at its limit, even the infinite 1e999. Index 6 is
    // one past the end and gives null, which can be indexed again.
    const Json json = Json::parse(R"([true, "7", -2.9, 99999999999, -1e30, 1e999])");
    EXPECT_EQ(json[0].int_value(5), 5);
    EXPECT_EQ(json[1].int_value(5), 5);
    EXPECT_TRUE(json[2].bool_value(true));
    EXPECT_EQ(json[2].int_value(5), -2);
    EXPECT_EQ(json[3].int_value(), INT_MAX);
    EXPECT_EQ(json[4].int_value(), INT_MIN);
    EXPECT_EQ(json[5].long_value(), INT64_MAX);
    EXPECT_EQ(json[6]["a"].int_value(5), 5);
}

TEST(Json, WritesThatHaveNoPlaceAreDiscarded) {
    Json text = "word";
    text["a"] = 1;
    EXPECT_EQ(text.dump(), "\"word\"");

    // A list does not grow through an index: place 3 of a list of one takes the write and forgets
    // it.
    Json list = Json::array{1};
    list[3] = 2;
    EXPECT_TRUE(list[3].is_null());
    EXPECT_EQ(list.dump(), "[1]");
}

// A device whose numbers read "1.234.567,25" still reads and writes the files of every other device.
TEST(Json, NumbersIgnoreTheLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it. The global locale holds for the whole process,
    // so it is put back before the checks, whose output would otherwise use it too.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string dumped = Json::parse("[0.25, 1234567, -1.5e3]").dump();
    const std::string built = Json(Json::array{0.5, 7000}).dump();
    std::locale::global(before);

    EXPECT_EQ(dumped, "[0.250000,1234567,-1500.000000]");
    EXPECT_EQ(built, "[0.500000,7000]");
}

TEST(Json, FollowsPaths) {
    // Two slashes in a row name the member with the empty key, but an empty path finds nothing,
    // even though such a member exists at the top.
    const Json json = Json::parse(R"({"a": {"": {"b": 3}}, "": 4})");
    EXPECT_EQ(json.JsonAtPath("a//b").int_value(), 3);
    EXPECT_TRUE(json.JsonAtPath("a/b").is_null());
    EXPECT_TRUE(json.JsonAtPath("").is_null());
}

}  // namespace
