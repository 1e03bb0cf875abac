/*
 * Feeds small pieces of markup to the template engine and compares the text that comes out. The
 * expression test calls interpolate directly with a fixed set of variables; the others go through
 * expand(), which parses a shared and an own document, expands the own one and writes the result
 * back as text. Faults surface as an Error whose message carries the file name and line given to
 * the parser.
 */
#include "tools/pack/markup/Template.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Shares the macros and tables before expanding the body that uses them. Templates is new on each
// call, so no definition carries over, and the svg wrapper around the result is left out.
std::string expand(const std::string& body, const std::string& shared = "") {
    Templates templates;
    templates.share(parseXml("<svg>" + shared + "</svg>", "shared.svg"));
    std::string text;
    for (const XmlNode& node : templates.expand(parseXml("<svg>" + body + "</svg>", "own.svg")).children) {
        text += writeXml(node);
    }
    return text;
}

TEST(Expression, Evaluates) {
    // The variable c holds "red", so c.base is looked up as red.base and yields #f00. Indexes into
    // a list wrap around: with n = 4, item 4 of three is item 1, "b", and item -1 is the last.
    const Variables variables{nullptr, {{"n", "4"}, {"c", "red"}, {"red.base", "#f00"}}};
    const std::pair<const char*, const char*> cases[] = {
        {"M{n} {1+n*2}", "M4 9"},
        {"{10-n-3} {-(n-4)} {7%n} {1/3}", "3 0 3 0.33333"},
        {"{n>=4 and c=='red' ? 'yes' : 'no'} {n>9 or !n}", "yes 0"},
        {"{mix(c.base, #00f, .5)} {alpha(#123456, 0)}", "#800080ff #12345600"},
        {"{item('a b c', n)}{item('a b c', -1)}{count('a, b')}", "bc2"},
        {"{cos(60)} {atan2(1, 0)}", "0.5 90"},
    };
    for (const auto& [source, value] : cases) EXPECT_EQ(interpolate(source, variables), value) << source;
}

TEST(Template, LoopsInStepAndBranches) {
    // i and w advance together: -1 takes a, 0 is false and writes itself through the else branch,
    // 1 takes c.
    EXPECT_EQ(expand("<for i='-1..1' w='a b c'><if test='i'>{w}</if><else>{i}</else></for>"), "a0c");
}

TEST(Template, TableDefaultsSeeTheirRow) {
    // Row a has no value for twice and gets the default from its own x, 1 * 2 = 2. Row b brings
    // its own 9.
    EXPECT_EQ(expand("<for r='{t}'>{r.twice};</for>",
                     "<table name='t' twice='{row.x*2}'><row name='a' x='1'/><row name='b' x='2' twice='9'/></table>"),
              "2;9;");
}

TEST(Template, MacroTakesParametersAndChildrenAndGroupsOtherAttributes) {
    const std::string box = "<macro name='box' w='2' h='{w*2}'><b s='{w}x{h}'><slot/></b></macro>";
    // The outer box has w = 3 and so h = 6. The inner one falls back to the default 2 and 4
    // instead of inheriting 3, while its content {w} takes the 7 from where it was written. The
    // attribute at is no parameter, so it goes on a surrounding group.
    EXPECT_EQ(expand("<let w='7'/><box w='3' at='1'><box>{w}</box></box>", box),
              R"(<g at="1"><b s="3x6"><b s="2x4">7</b></b></g>)");
}

TEST(Template, FaultsNameFileLineAndReason) {
    // Leading line breaks move the fault to a later line, to show that the number is counted and
    // not fixed. The loop case shows that a macro body does not see the variables of its caller.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<a x='{nope}'/>", "own.svg:2: unknown name 'nope'"},
        {"<a x='{1/0}'/>", "own.svg:1: the result is not a usable number"},
        {"<a x='{min(1)}'/>", "min takes 2 arguments"},
        {"<for a='1 2' b='1'/>", "b has too few values"},
        {"<macro name='m'><m/></macro><m/>", "calls itself without end"},
        {"<macro name='m'>{i}</macro><for i='1'><m/></for>", "unknown name 'i'"},
        {"\n\n<a>", "own.svg:3: mismatched tag"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { expand(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace pack
