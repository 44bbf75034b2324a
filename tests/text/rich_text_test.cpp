/*
 * Checks the parser that turns tagged text into styled runs. Each table row is parsed at base size
 * 40 with no base style, and Describe flattens the resulting runs into one string to compare with
 * the expected one. The tables cover single tags, nesting, malformed tags that stay in the text,
 * and line breaks; the separate tests cover empty text, tags switched off, and a base style
 * beneath the tags.
 */
#include "engine/text/rich_text.h"
#include "support/param_name.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine::text;

namespace {

constexpr float kBase = 40;

// "text[#RRGGBBAA s<size> BIUS]" per run (only what differs from the base), "/" for a break,
// runs joined by "|".
std::string Describe(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& r : runs) {
        if (!out.empty()) out += '|';
        // A break is a run with a style of its own, so it can carry attributes too, as in "/[U]".
        out += r.lineBreak ? "/" : r.text;
        std::vector<std::string> attrs;
        if (r.style.hasColor) {
            // Channels are fractions of 1. Rounding brings back the byte that was written, where
            // cutting off the decimals could turn 0x66 (102) into 101.
            auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
            attrs.push_back(fmt::format("#{:02X}{:02X}{:02X}{:02X}", b(r.style.color.r),
                                        b(r.style.color.g), b(r.style.color.b),
                                        b(r.style.color.a)));
        }
        // A run back at the base size shows no size. The short number format also hides float
        // error, so 106.5% of 40 prints as 42.6.
        if (r.style.size != kBase) attrs.push_back(fmt::format("s{:g}", r.style.size));
        std::string flags;
        // The letters come in this fixed order however the tags were nested, so "<u><i><s>" is
        // expected as "IUS".
        if (r.style.flags & kBold) flags += 'B';
        if (r.style.flags & kItalic) flags += 'I';
        if (r.style.flags & kUnderline) flags += 'U';
        if (r.style.flags & kStrike) flags += 'S';
        if (!flags.empty()) attrs.push_back(flags);
        if (!attrs.empty()) out += fmt::format("[{}]", fmt::join(attrs, " "));
    }
    return out;
}

struct Case {
    const char* input;
    const char* expected;
};
// Inputs hold tags and line breaks, which make poor test names; the index names the case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::string(c.input).size() << " bytes of input";
}

class RichTextCases : public testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesToRuns) {
    EXPECT_EQ(Describe(ParseRichText(GetParam().input, kBase, 0, true)), GetParam().expected)
        << "input: " << GetParam().input;
}

// A percentage applies to the size in force, not the base: two nested 50% tags give 40, 20, then
// 10, and each closing tag steps back one. Sizes are capped at 4096, tag names ignore case, and a
// tag left open lasts to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    testing::Values(
        Case{"plain 文字", "plain 文字"}, Case{"<color=#FF0000>红</color>字", "红[#FF0000FF]|字"},
        Case{"<color=#00ff0080>a</color>", "a[#00FF0080]"},
        Case{"<#FF0000>0</color>", "0[#FF0000FF]"}, Case{"<#11223344>x</color>", "x[#11223344]"},
        Case{"<COLOR=#FF0000>a</Color>", "a[#FF0000FF]"}, Case{"<size=90%>a</size>", "a[s36]"},
        Case{"<size=120>a</size>b", "a[s120]|b"}, Case{"<size=106.5%>a", "a[s42.6]"},
        Case{"<size=50%><size=50%>a</size>b</size>c", "a[s10]|b[s20]|c"},
        Case{"<size=99999>a", "a[s4096]"},
        Case{"<u>a</u><i>b</i><s>c</s><b>d</b>", "a[U]|b[I]|c[S]|d[B]"},
        Case{"<u><i><s>a</s></i></u>", "a[IUS]"}),
    test_support::CaseIndexName());

// Neighbouring text of equal style joins into one run: after the inner "</u>" the outer underline
// still holds, so "a" and "b" come out as "ab".
INSTANTIATE_TEST_SUITE_P(
    Nesting, RichTextCases,
    testing::Values(
        // One stack per kind: closing order across kinds does not matter.
        Case{"<b><color=#FF0000>x</b>y</color>z", "x[#FF0000FF B]|y[#FF0000FF]|z"},
        Case{"<#FF0000>a<#0000FF>b</color>c</color>d", "a[#FF0000FF]|b[#0000FFFF]|c[#FF0000FF]|d"},
        Case{"<u><u>a</u>b</u>c", "ab[U]|c"}, Case{"a<b></b>c", "ac"},
        // The shop's price label leaves its colour open.
        Case{"99\r\n<size=80%><color=#666666><i>原价<s>100</s></i></size>",
             "99|/|原价[#666666FF s32 I]|100[#666666FF s32 IS]"},
        Case{"<size=120><u>百草乡</u></size>\r\n<size=80>江南</size>",
             "百草乡[s120 U]|/|江南[s80]"}),
    test_support::CaseIndexName());

// A rejected tag stays as text and changes no style, and so does a closing tag with nothing open.
// In "<<b>x</b>" only the first "<" is literal; the second still starts a real tag.
INSTANTIATE_TEST_SUITE_P(
    BrokenTagsStayLiteral, RichTextCases,
    testing::Values(Case{"a</color>b</u></size>", "a</color>b</u></size>"},
                    Case{"<colr=#FF0000>x", "<colr=#FF0000>x"}, Case{"<size=abc>x", "<size=abc>x"},
                    Case{"<size=-5>x<size=0>y<size=>z", "<size=-5>x<size=0>y<size=>z"},
                    Case{"<size=12px>x", "<size=12px>x"},
                    Case{"<#12345>x<#GGGGGG>y<color=red>z", "<#12345>x<#GGGGGG>y<color=red>z"},
                    Case{"a < b > c", "a < b > c"}, Case{"<>x< >", "<>x< >"}, Case{"x<", "x<"},
                    Case{"<b", "<b"}, Case{"<<b>x</b>", "<|x[B]"}, Case{"<b\r\n>", "<b|/|>"},
                    Case{"<x>y</x>", "<x>y</x>"}),
    test_support::CaseIndexName());

INSTANTIATE_TEST_SUITE_P(
    LineBreaks, RichTextCases,
    testing::Values(Case{"a\r\nb\nc", "a|/|b|/|c"}, Case{"\r\n", "/"}, Case{"a\r\n", "a|/"},
                    Case{"a\rb", "a|/|b"}, Case{"a\r\n\r\nb", "a|/|/|b"},
                    // A break carries the style in force, which sizes an empty line.
                    Case{"<u>a\r\nb</u>", "a[U]|/[U]|b[U]"},
                    Case{"<size=80>\r\n</size>", "/[s80]"}),
    test_support::CaseIndexName());

TEST(RichText, EmptyTextHasNoRuns) {
    EXPECT_TRUE(ParseRichText("", kBase, 0, true).empty());
}

TEST(RichText, RichTextOffKeepsTagsAsText) {
    // Line breaks still split the text when tags are off.
    EXPECT_EQ(Describe(ParseRichText("<b>a</b>\r\n<#FF0000>b", kBase, 0, false)),
              "<b>a</b>|/|<#FF0000>b");
}

TEST(RichText, BaseStyleStaysUnderTags) {
    // A bold text stays bold after "</b>", and "</b>" with only the base bold is literal.
    EXPECT_EQ(Describe(ParseRichText("<b>a</b>b</b>", kBase, kBold | kUnderline, true)),
              "ab</b>[BU]");
}

}  // namespace
