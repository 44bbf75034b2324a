// The one number parser. Table cells take the number whole, the string tools allow blanks around
// it and a plus sign; everything else (digits, the decimal point, what is refused) is shared.
#include "kit/tools/number_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using kit::NumberText;

// Folds the parser's bool and output parameter into an optional, so a refusal and a value can be
// compared in a single check. After a refusal the content of v is ignored.
template <class T>
std::optional<T> Parsed(bool (*parse)(std::string_view, T&, NumberText), std::string_view text,
                        NumberText form) {
    T v{};
    if (!parse(text, v, form)) return std::nullopt;
    return v;
}

// Padded strips blanks and one plus sign, and what remains must be a complete number. So "+-5" and
// "5 5" fail in both forms, and text holding only blanks counts as empty.
TEST(NumberParse, TablesTakeTheNumberWholeTheStringToolsAllowPadding) {
    struct Case {
        std::string_view text;
        // The expected result for each form, where nullopt means the text must be refused.
        std::optional<int32_t> whole, padded;
    };
    // 2147483648 is one more than the largest int32_t and must be refused, not wrapped or clamped.
    // "1.0" is refused as well, although its value is whole.
    const std::vector<Case> cases = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {" 5", std::nullopt, 5},
        {"5 ", std::nullopt, 5},
        {"\t5\r\n", std::nullopt, 5},
        {"+5", std::nullopt, 5},
        {"+-5", std::nullopt, std::nullopt},
        {"5 5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parsed<int32_t>(kit::ParseInt, c.text, NumberText::Whole), c.whole)
            << "'" << c.text << "' whole";
        EXPECT_EQ(Parsed<int32_t>(kit::ParseInt, c.text, NumberText::Padded), c.padded)
            << "'" << c.text << "' padded";
    }
}

TEST(NumberParse, FloatsAreFiniteDecimalsInTheFloatRange) {
    struct Case {
        std::string_view text;
        std::optional<float> whole, padded;
    };
    const std::vector<Case> cases = {
        {"1.5", 1.5f, 1.5f},
        {"-2", -2.f, -2.f},
        {"3e-2", 0.03f, 0.03f},
        {" 0.5", std::nullopt, 0.5f},
        {"+0.25", std::nullopt, 0.25f},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parsed<float>(kit::ParseFloat, c.text, NumberText::Whole), c.whole)
            << "'" << c.text << "' whole";
        EXPECT_EQ(Parsed<float>(kit::ParseFloat, c.text, NumberText::Padded), c.padded)
            << "'" << c.text << "' padded";
    }
}

}  // namespace
