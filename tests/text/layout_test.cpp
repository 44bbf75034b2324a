/*
 * Checks how text is broken into lines, measured and placed. Most cases pass a LayoutRequest to
 * BuildLayout and inspect the lines and runs it returns; expected sizes mostly come from laying
 * out a simpler text, so they hold for whichever font is found. The alignment cases hand the
 * layout on to LineOrigin, and others reach the same layout through a Text component's preferred
 * size or through Measure, whose cache counts they check.
 */
#include "engine/text/layout.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"
#include "support/param_name.h"

using namespace engine;
using namespace engine::text;

namespace {

constexpr float kSize = 40;

// A width of zero or less means no wrapping, so the default lays the text out with only its own
// line breaks.
LayoutRequest Request(std::string_view text, float maxWidth = -1) {
    LayoutRequest r;
    r.text = text;
    r.fontSize = kSize;
    r.maxWidth = maxWidth;
    return r;
}

// The lines' texts joined by "/".
std::string LineTexts(const TextLayout& l) {
    // An empty line adds nothing between its separators, so it would show as "//". Runs within a
    // line are joined without a mark, which hides where the style changes.
    std::string out;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (i) out += '/';
        for (const PlacedRun& r : l.lines[i].runs)
            out += r.text;
    }
    return out;
}

struct WrapCase {
    const char* text;
    const char* fits;  // the box is as wide as this text (plus a hair)
    const char* lines;
};
// Texts with line breaks and CJK make poor test names; the index names the case.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << "fits " << std::string(c.fits).size() << " bytes";
}

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereAllowed) {
    const WrapCase& c = GetParam();
    // The half unit keeps rounding from wrapping a text that just fits. With "一二三" at size 40 the
    // box is about 3 * 40 + 0.5 = 120.5 units, so a fourth character has to wrap.
    float width = BuildLayout(Request(c.fits)).width + 0.5f;
    TextLayout l = BuildLayout(Request(c.text, width));
    EXPECT_EQ(LineTexts(l), c.lines);
    for (const LaidLine& line : l.lines)
        EXPECT_LE(line.width, width) << LineTexts(l);
}

// In the last row the text's own break ends "一二" early and the count starts afresh: "三四五" fills
// the next line and "六" is left over. In the row with the bold tag, "ab" and "cd" are separate
// runs but one word, so the only place to break is the space before "ef".
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(WrapCase{"一二三四五六七八九十", "一二三", "一二三/四五六/七八九/十"},
                    WrapCase{"一二三，四", "一二三", "一二/三，四"},  // "，" never starts a line
                    WrapCase{"一二三。」四", "一二三", "一二/三。」/四"},  // nor a run of closers
                    WrapCase{"一（二三", "一（", "一/（二/三"},            // "（" never ends one
                    WrapCase{"alpha beta gamma", "alpha beta", "alpha beta/gamma"},
                    WrapCase{"Hello 世界你好", "Hello 世界", "Hello 世界/你好"},
                    WrapCase{"<b>ab</b>cd ef", "<b>ab</b>cd", "abcd/ef"},  // a word spans runs
                    WrapCase{"1234567890", "1234",
                             "1234/5678/90"},  // too wide a word breaks anywhere
                    WrapCase{"一二\r\n三四五六", "一二三", "一二/三四五/六"}),
    test_support::CaseIndexName());

TEST(Layout, SpacesAtAWrapDoNotCount) {
    float width = BuildLayout(Request("alpha beta")).width + 0.5f;
    // The line breaks at the three spaces. Its width must hold the single space inside "alpha
    // beta" but none of the three at its end, or centred and right-aligned lines would sit too far
    // left.
    TextLayout l = BuildLayout(Request("alpha beta   gamma", width));
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_FLOAT_EQ(l.lines[0].width, BuildLayout(Request("alpha beta")).width);
}

TEST(Layout, NoWrappingWithoutAWidth) {
    for (float w : {-1.f, 0.f})
        EXPECT_EQ(BuildLayout(Request("一二三 四五六", w)).lines.size(), 1u);
}

TEST(Layout, HeightGrowsWithEveryLine) {
    const struct {
        const char* text;
        size_t lines;
    } cases[] = {{"", 0},      {"a", 1},        {"a\r\nb", 2},
                 {"a\r\n", 2}, {"\r\n\r\n", 3}, {"a\nb\nc\nd", 4}};
    // Each break opens a line even when nothing follows it, so two breaks alone make three lines,
    // while an empty text has no lines and no height. "\r\n" counts as one break.
    float lineHeight = BuildLayout(Request("a")).height;
    ASSERT_GT(lineHeight, kSize);  // ascent and descent of a CJK face exceed the em
    for (auto& c : cases) {
        TextLayout l = BuildLayout(Request(c.text));
        EXPECT_EQ(l.lines.size(), c.lines) << c.text;
        EXPECT_NEAR(l.height, lineHeight * c.lines, 0.01f) << c.text;
    }
}

TEST(Layout, LineSpacingStretchesTheGapsOnly) {
    LayoutRequest r = Request("a\r\nb\r\nc");
    float one = BuildLayout(Request("a")).height;
    r.lineSpacing = 1.5f;
    // The first line keeps its plain height and the two steps below it are stretched: 1 + 2 * 1.5
    // = 4 line heights, where stretching all three lines would give 4.5.
    EXPECT_NEAR(BuildLayout(r).height, one * (1 + 2 * 1.5f), 0.01f);
}

TEST(Layout, MixedSizesShareTheBaseline) {
    // The first run is twice the base size, 80 against 40. The line takes its ascent from the
    // taller run, the small run starts where the big one ends, and the whole is as tall as two
    // lines at the base size.
    TextLayout mixed = BuildLayout(Request("<size=80>大</size>小"));
    ASSERT_EQ(mixed.lines.size(), 1u);
    const LaidLine& line = mixed.lines[0];
    ASSERT_EQ(line.runs.size(), 2u);
    EXPECT_GT(line.runs[0].ascent, line.runs[1].ascent);
    EXPECT_FLOAT_EQ(line.ascent, line.runs[0].ascent);
    EXPECT_FLOAT_EQ(line.baseline, line.runs[0].ascent);
    EXPECT_FLOAT_EQ(line.runs[1].x, line.runs[0].width);
    EXPECT_NEAR(mixed.height, 2 * BuildLayout(Request("小")).height, 0.5f);
}

TEST(Layout, EmptyLineTakesTheSizeInForce) {
    float small = BuildLayout(Request("a\r\nb")).height;
    // The second break lies inside the size tag, so the empty line it ends takes size 80. That
    // makes 1 + 2 + 1 = 4 line heights against the 2 of the text without it.
    float big = BuildLayout(Request("a\r\n<size=80>\r\n</size>b")).height;
    float line = BuildLayout(Request("a")).height;
    EXPECT_NEAR(big - small, 2 * line, 0.5f);  // the empty line is twice as tall
}

TEST(Layout, MalformedBytesAndControlsAreHarmless) {
    // The control byte vanishes and the tab becomes a space. The last two bytes begin a three-byte
    // character that never ends, so each is replaced separately.
    TextLayout l = BuildLayout(Request("\xff\xfe一\x01二\t三\xe4\xb8"));
    ASSERT_EQ(l.lines.size(), 1u);
    // One replacement per bad byte, the truncated sequence at the end included.
    EXPECT_EQ(LineTexts(l), "\uFFFD\uFFFD一二 三\uFFFD\uFFFD");
}

struct AlignCase {
    Text::Alignment alignment;
    char horizontal;  // L, C, R: the block's edge or centre that meets the box's
    char vertical;    // T, M, B
};
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.horizontal << c.vertical;
}

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheBox) {
    const AlignCase& c = GetParam();
    // The lines hold two characters and one, so their widths differ. Aligning the block as a whole
    // would put the second line's centre or right edge in the wrong place.
    TextLayout l = BuildLayout(Request("一二\r\n三"));
    Rect box{-100, -50, 200, 150};
    Vec2 first = LineOrigin(l, 0, c.alignment, box);
    Vec2 second = LineOrigin(l, 1, c.alignment, box);
    // LineOrigin returns the left end of a line's baseline. With y up, the block's top is that
    // baseline plus the first line's ascent, and its bottom lies the layout's height below the
    // top.
    float top = first.y + l.lines[0].ascent;
    float bottom = top - l.height;
    switch (c.vertical) {
        case 'T':
            EXPECT_NEAR(top, box.yMax(), 0.01f);
            break;
        case 'M':
            EXPECT_NEAR((top + bottom) / 2, box.center().y, 0.01f);
            break;
        case 'B':
            EXPECT_NEAR(bottom, box.yMin(), 0.01f);
            break;
    }
    // Each line is aligned on its own.
    for (auto [origin, line] : {std::pair{first, &l.lines[0]}, std::pair{second, &l.lines[1]}}) {
        switch (c.horizontal) {
            case 'L':
                EXPECT_NEAR(origin.x, box.xMin(), 0.01f);
                break;
            case 'C':
                EXPECT_NEAR(origin.x + line->width / 2, box.center().x, 0.01f);
                break;
            case 'R':
                EXPECT_NEAR(origin.x + line->width, box.xMax(), 0.01f);
                break;
        }
    }
    EXPECT_LT(second.y, first.y);  // y is up: the second line is lower
}

INSTANTIATE_TEST_SUITE_P(All, Alignment,
                         testing::Values(AlignCase{Text::Alignment::TopLeft, 'L', 'T'},
                                         AlignCase{Text::Alignment::Top, 'C', 'T'},
                                         AlignCase{Text::Alignment::TopRight, 'R', 'T'},
                                         AlignCase{Text::Alignment::Left, 'L', 'M'},
                                         AlignCase{Text::Alignment::Center, 'C', 'M'},
                                         AlignCase{Text::Alignment::Right, 'R', 'M'},
                                         AlignCase{Text::Alignment::BottomLeft, 'L', 'B'},
                                         AlignCase{Text::Alignment::Bottom, 'C', 'B'},
                                         AlignCase{Text::Alignment::BottomRight, 'R', 'B'}),
                         [](const auto& p) {
                             // The two letters name the case, such as "LT" for top left. They must
                             // differ for each row, since test names within a suite have to be
                             // unique.
                             return std::string(1, p.param.horizontal) + p.param.vertical;
                         });

TEST(Layout, PreferredSizeFollowsTheNodeWidth) {
    auto node = Node::New("label");
    Text* t = node->AddComponent<Text>();
    // These 28 full-width characters take about 28 * 40 = 1120 units. They fit on one line in a
    // node 2000 wide, but at 300 only seven fit on a line, which makes at least four lines.
    t->text = "江南百草乡，烟雨花草长。此本安宁祥和之地，而今天下大乱。";
    t->fontSize = kSize;
    node->sizeDelta = {2000, 100};
    float oneLine = t->preferredHeight();
    node->sizeDelta = {300, 100};
    float narrow = t->preferredHeight();
    EXPECT_GT(narrow, 3 * oneLine);
    // The node is still 300 wide here: the preferred width is that of the unwrapped text, whatever
    // the node's size.
    EXPECT_FLOAT_EQ(t->preferredWidth(), BuildLayout(Request(t->text)).width);
    t->wrap = false;
    EXPECT_FLOAT_EQ(t->preferredHeight(), oneLine);
}

TEST(Layout, MeasuringTheSameTextAgainIsALookup) {
    Text t;
    // Resetting the statistics zeroes the counts but leaves cached layouts in place. The single
    // miss expected below therefore needs a text that no other case has laid out before.
    t.text = "<u>再测一次</u>";
    ResetCacheStats();
    Vec2 first = Measure(t, 100);
    Vec2 again = Measure(t, 100);
    EXPECT_EQ(first, again);
    EXPECT_EQ(GetCacheStats().layoutMisses, 1);
    EXPECT_EQ(GetCacheStats().layoutHits, 1);
    t.fontSize = 20;  // a different size is a different layout
    EXPECT_NE(Measure(t, 100), first);
    EXPECT_EQ(GetCacheStats().layoutMisses, 2);
}

}  // namespace

TEST(Layout, DigitsAreRunsOfTheirOwnAndKeepTheirPlace) {
    // A countdown's digits are drawn from cached characters; laid one by one they sit where the
    // whole string would put them.
    for (Text::Font font : {Text::Font::Sans, Text::Font::Serif}) {
        LayoutRequest r = Request("商人将至：08:15");
        r.font = font;
        const TextLayout l = BuildLayout(r);
        ASSERT_EQ(l.lines.size(), 1u);
        const std::vector<PlacedRun>& runs = l.lines[0].runs;
        ASSERT_EQ(runs.size(), 6u);  // the words, 0, 8, :, 1, 5
        EXPECT_EQ(runs[0].text, "商人将至：");
        EXPECT_EQ(runs[3].text, ":");
        // Width measures the string in one piece, while the layout adds up six runs, so a small
        // difference from rounding is allowed. Checking the last run's right edge as well proves
        // that the runs' positions add up, not just the line's total.
        const float whole = Width(font, 0, kSize, "商人将至：08:15");
        EXPECT_NEAR(l.width, whole, 1.5f);
        EXPECT_NEAR(runs[5].x + runs[5].width, whole, 1.5f);
    }
}
