/*
 * Feeds short texts to StringAnalysis and StringConverter and compares the numbers or display
 * strings that come back. Most tests are tables in which one text goes through several related
 * functions, so the rows show where those functions part ways. Text that cannot be read gives a
 * default such as 0 or an empty string instead of an exception, and some of these failures also
 * leave a log line, which a LogCapture picks up. Non-ASCII inputs check that whole characters are
 * handled, not single bytes.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/tools/string_analysis.h"
#include "kit/tools/string_converter.h"
#include "log_capture.h"

namespace {

using SA = StringAnalysis;
using Type = SA::String_Number_Type;

// A number here is digits, optionally a point with digits on both sides, and optionally one
// percent sign at the end. Signs are not part of it, so "-3" is Text with value 0. Percent values
// are divided by 100, which turns "12.5%" into 0.125.
TEST(StringAnalysisTest, NumberTypesAndValues) {
    struct Case {
        const char* text;
        Type type;
        float value;
    };
    const Case cases[] = {
        {"15", Type::Int, 15},
        {"12.5", Type::Float, 12.5f},
        {"15%", Type::IntPercent, 0.15f},
        {"12.5%", Type::FloatPercent, 0.125f},
        {"-3", Type::Text, 0},
        {"+3", Type::Text, 0},
        {"1.", Type::Text, 0},
        {".5", Type::Text, 0},
        {"%", Type::Text, 0},
        {"", Type::Text, 0},
        {"5%%", Type::Text, 0},
        {"１２", Type::Text, 0},  // full-width digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SA::GetStringNumberType(c.text), c.type) << c.text;
        EXPECT_FLOAT_EQ(SA::GetParam_By_String(c.text), c.value) << c.text;
    }
    LogCapture log;
    // The text has the shape of an Int, but the value does not fit, so the result is 0 and the
    // text is logged.
    EXPECT_EQ(SA::GetParam_By_String("99999999999"), 0);  // too large to be an int
    EXPECT_TRUE(log.Contains("99999999999"));
}

// The second argument is returned for empty or unreadable text. Unlike GetParam_By_String, these
// functions accept a minus sign, and the float form also accepts blanks around the number.
TEST(StringAnalysisTest, SafeConversions) {
    LogCapture log;
    EXPECT_EQ(SA::SafelyToInt("", 7), 7);
    EXPECT_EQ(SA::SafelyToInt("-12", 7), -12);
    EXPECT_EQ(SA::SafelyToInt("twelve", 7), 7);
    EXPECT_TRUE(log.Contains("twelve"));
    EXPECT_EQ(SA::SafelyToFloat("", 0.5f), 0.5f);
    EXPECT_EQ(SA::SafelyToFloat(" 2.25 ", 0.5f), 2.25f);
}

// Splits the text at the symbol and reads each side by the type of its output. Without a symbol
// the missing second value depends on the form: "7" gives 7 and 7 for the pairs, 1 for the float
// after an int, and 0 for the int after a text. Three parts make the call return false and set the
// outputs to 0 or an empty name. A side that is not a number, such as 火, reads as 0.
TEST(StringAnalysisTest, SymbolJoinedNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t i1, i2;  // the int pair
        int32_t iv;
        float fv;          // the int-and-float form
        float f1, f2;      // the float pair
        const char* name;  // the text-and-int form
        int32_t ni;
    };
    const Case cases[] = {
        {"3-5", true, 3, 5, 3, 5, 3, 5, "3", 5},         {"7", true, 7, 7, 7, 1, 7, 7, "7", 0},
        {"3-0.5", true, 3, 0, 3, 0.5f, 3, 0.5f, "3", 0}, {"1-2-3", false, 0, 0, 0, 0, 0, 0, "", 0},
        {"火-4", true, 0, 4, 0, 4, 0, 4, "火", 4},
    };
    LogCapture quiet;
    for (const auto& c : cases) {
        // Odd starting values, so an output that the call leaves untouched cannot pass for a
        // result.
        int32_t a = -9, b = -9, iv = -9, ni = -9;
        float fv = -9, f1 = -9, f2 = -9;
        std::string name = "x";
        EXPECT_EQ(SA::NumberSymbolNumber(c.text, "-", a, b), c.ok) << c.text;
        EXPECT_EQ(SA::NumberSymbolNumber(c.text, "-", iv, fv), c.ok) << c.text;
        EXPECT_EQ(SA::NumberSymbolNumber(c.text, "-", f1, f2), c.ok) << c.text;
        EXPECT_EQ(SA::NumberSymbolNumber(c.text, "-", name, ni), c.ok) << c.text;
        EXPECT_EQ(a, c.i1) << c.text;
        EXPECT_EQ(b, c.i2) << c.text;
        EXPECT_EQ(iv, c.iv) << c.text;
        EXPECT_EQ(fv, c.fv) << c.text;
        EXPECT_EQ(f1, c.f1) << c.text;
        EXPECT_EQ(f2, c.f2) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(ni, c.ni) << c.text;
    }
    CD_Int_Float r = SA::NumberHyphenNumberToIntAndFloat("7");
    EXPECT_EQ(r.intValue, 7);
    EXPECT_EQ(r.floatValue, 1.0f);
    EXPECT_EQ(SA::NumberSymbolNumberToIntPoint("2x9", "x"), IntPoint(2, 9));
    EXPECT_EQ(SA::NumberHyphenNumberToPoint("1.5-2"), engine::Vec2(1.5f, 2));
    EXPECT_EQ(SA::NumberHyphenNumberToStringAndInt("").stringValue, "");
    EXPECT_EQ(SA::NumberHyphenNumberToStringAndFloat("毒-0.25").floatValue, 0.25f);
}

// The two functions accept different prefixes: the signed one takes + or -, the comparing one
// takes >, = or <. A prefix that belongs to the other function gives 0, and a bare "5" is 5 for
// both, with an empty operation.
TEST(StringAnalysisTest, SignedAndComparedNumbers) {
    struct Case {
        const char* text;
        int32_t signedValue;
        int32_t compared;
        const char* operation;
    };
    const Case cases[] = {
        {"5", 5, 5, ""},   {"+12", 12, 0, ""}, {"-3", -3, 0, ""}, {">5", 0, 5, ">"},
        {"=2", 0, 2, "="}, {"<9", 0, 9, "<"},  {"≥5", 0, 0, ""},  {"5a", 0, 0, ""},
        {"", 0, 0, ""},    {"+-1", 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SA::PositiveOrNegativeNumber(c.text), c.signedValue) << c.text;
        // A leftover value shows that the operation is cleared even when the text is refused.
        std::string op = "stale";
        EXPECT_EQ(SA::GreaterOrLessThanNumber(c.text, op), c.compared) << c.text;
        EXPECT_EQ(op, c.operation) << c.text;
    }
    EXPECT_EQ(SA::SumDigit("12345"), 15);
}

TEST(StringAnalysisTest, DisplayTexts) {
    struct Case {
        int32_t n;
        const char* attribute;
        const char* symbol;
    };
    // From 10000 the attribute form counts in units of 10000, with one decimal below 100000 and
    // none from there on. The form is chosen before rounding, so 99999 is 9.9999 units and prints
    // as 10.0W, while 100000 prints as 10W. Negative numbers stay in full. The symbol form puts a
    // plus sign on positive numbers only, so 0 has none.
    const Case cases[] = {
        {123456, "12W", "+123456"},   {12345, "1.2W", "+12345"}, {100000, "10W", "+100000"},
        {99999, "10.0W", "+99999"},   {9999, "9999", "+9999"},   {0, "0", "0"},
        {-20000, "-20000", "-20000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SA::FormatAttributeValue(c.n), c.attribute) << c.n;
        EXPECT_EQ(SA::GetSymbolString(c.n), c.symbol) << c.n;
    }
    // The second argument is the number of decimals after multiplying by 100.
    EXPECT_EQ(SA::NumberToPercentage(0.125f, 1), "12.5%");
    EXPECT_EQ(SA::NumberToPercentage(0.02f, 0), "2%");
    EXPECT_EQ(SA::NumberToPercentage(3, 2), "300.00%");
}

TEST(StringAnalysisTest, ChineseNumerals) {
    struct Case {
        int32_t n;
        const char* text;
    };
    // Ten alone is 十, but after a hundred it needs its digit, so 110 is 一百一十. An empty tens place
    // is filled with 零, as in 105. Values outside 0 to 999 give an empty text.
    const Case cases[] = {
        {0, "零"},         {7, "七"},           {10, "十"},        {11, "十一"},
        {20, "二十"},      {21, "二十一"},      {99, "九十九"},    {100, "一百"},
        {101, "一百零一"}, {105, "一百零五"},   {110, "一百一十"}, {115, "一百一十五"},
        {200, "二百"},     {999, "九百九十九"}, {1000, ""},        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SA::GetChineseNumber(c.n), c.text) << c.n;
    // The formal numerals cover 1 to 10, and the neighbours 0 and 11 give an empty text.
    EXPECT_EQ(SA::GetChineseNumber_Traditional(1), "壹");
    EXPECT_EQ(SA::GetChineseNumber_Traditional(10), "拾");
    EXPECT_EQ(SA::GetChineseNumber_Traditional(0), "");
    EXPECT_EQ(SA::GetChineseNumber_Traditional(11), "");
}

TEST(StringAnalysisTest, LinesAndCharacters) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        Lines lines;
    };
    // \r\n is one break, while a lone \r or \n is a break of its own, so "\r\r\n" holds two breaks
    // and gives three empty lines. A break at the end adds an empty last line, and empty text is
    // still one line.
    const Case cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n", {"a", ""}},
        {"\r\r\n", {"", "", ""}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SA::MultiLineStringToArray(c.text), c.lines) << c.text;

    EXPECT_TRUE(SA::isStringAllChineseCharacter("侠客行"));
    EXPECT_TRUE(SA::isStringAllChineseCharacter(""));
    EXPECT_FALSE(SA::isStringAllChineseCharacter("侠客3"));
    EXPECT_FALSE(SA::isStringAllChineseCharacter("，"));  // punctuation is not an ideograph
    // Returns each remaining character whole, in order, so the three bytes of the full-width comma
    // stay together as one item.
    EXPECT_EQ(SA::getCharactersInString_NotChinese("剑a气，x"), (Lines{"a", "，", "x"}));
    // The range runs from U+4E00 to U+9FFF with both ends included.
    EXPECT_TRUE(SA::isChineseCharacter(U'\u4E00'));
    EXPECT_TRUE(SA::isChineseCharacter(U'\u9FFF'));
    EXPECT_FALSE(SA::isChineseCharacter(U'\uA000'));
}

TEST(StringConverterTest, ListsAndFloatArrays) {
    const std::array<float, 3> floats = {1, 2.5f, -0.125f};
    // Two decimals each. -0.125 is exact in binary and lies halfway between two results, so it
    // goes to the even digit, -0.12.
    EXPECT_EQ(StringConverter::ToString(std::span<const float>(floats)), "1.00,\t2.50,\t-0.12");
    std::vector<std::string> items = {"a", "", "b"};
    // The empty item is dropped together with its separator, so no blank line appears between a
    // and b.
    EXPECT_EQ(StringConverter::ToString(items), "a\r\nb");
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(StringConverter::ToString(absent), "List is null");
    std::vector<std::shared_ptr<int>> withNull = {std::make_shared<int>(1), nullptr};
    // A null element is skipped, whereas a null list gives a fixed text.
    EXPECT_EQ(StringConverter::ToString(withNull), "1");
}

}  // namespace
