/*
 * Classifies and reads number texts, splits two-part entries and builds display strings, with no
 * state kept between calls. Reading is forgiving: IntOr0 and FloatOr0 log a warning and give 0 for
 * a part that does not parse. The NumberSymbolNumber overloads share one scheme, splitting the
 * text and branching on the number of parts, and the wrappers around them return the filled record
 * without the bool. Classification looks at the shape alone; whether a value fits its type shows
 * when it is parsed.
 */
#include "kit/tools/string_analysis.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "kit/tools/number_parse.h"
#include "kit/tools/utf8.h"

using Type = StringAnalysis::String_Number_Type;

namespace {
// Splits at the first dot and wants digits on both sides: 0.5 passes, -0.5 fails on its sign and
// 1.2.3 on its second dot.
bool IsDecimal(std::string_view s) {
    size_t dot = s.find('.');
    return dot != std::string_view::npos && kit::IsDigits(s.substr(0, dot)) &&
           kit::IsDigits(s.substr(dot + 1));
}

// An empty view stands for "no percent sign" and also results from a lone "%".
std::string_view WithoutPercent(std::string_view s) {
    return !s.empty() && s.back() == '%' ? s.substr(0, s.size() - 1) : std::string_view();
}

void LogUnreadable(std::string_view what, std::string_view text) {
    engine::Log::Warning(fmt::format("StringAnalysis: 【{}】不是可读的{}，按 0 处理", text, what));
}

int32_t IntOr0(std::string_view text) {
    int32_t v = 0;
    if (!kit::ParseInt(text, v)) {
        LogUnreadable("整数", text);
        // Returns a literal 0, so whatever a failed parse left in v is not passed on.
        return 0;
    }
    return v;
}

float FloatOr0(std::string_view text) {
    float v = 0;
    if (!kit::ParseFloat(text, v)) {
        LogUnreadable("数字", text);
        return 0;
    }
    return v;
}

constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四",
                                                 "五", "六", "七", "八", "九"};

// 1..99 as the tens digit, 十 and the units digit (10..19 lead with 十 alone).
std::string TensAndUnits(int32_t n, bool bareTen) {
    // Below ten the digit stands alone, with 零 for 0.
    if (n < 10) return kDigits[size_t(n)];
    // bareTen drops the leading 一: 15 is 十五 with it and 一十五 without, the form used after a
    // hundreds digit. From 20 on the tens digit is written either way.
    std::string out = (n < 20 && bareTen) ? "" : kDigits[size_t(n / 10)];
    out += "十";
    if (n % 10 != 0) out += kDigits[size_t(n % 10)];
    return out;
}
}  // namespace

// ---------------------------------------------------------------- number texts

Type StringAnalysis::GetStringNumberType(const std::string& str) {
    // The plain shapes are tried first, then the same two on the text without its percent sign: 15
    // is Int, 0.5 Float, 15% IntPercent, 1.5% FloatPercent. A signed text such as -3 ends up as
    // Text.
    if (kit::IsDigits(str)) return Type::Int;
    if (IsDecimal(str)) return Type::Float;
    std::string_view bare = WithoutPercent(str);
    if (kit::IsDigits(bare)) return Type::IntPercent;
    if (IsDecimal(bare)) return Type::FloatPercent;
    return Type::Text;
}

float StringAnalysis::GetParam_By_String(const std::string& str) {
    switch (GetStringNumberType(str)) {
        case Type::Int:
            return static_cast<float>(IntOr0(str));
        case Type::Float:
            return FloatOr0(str);
        case Type::IntPercent:
        case Type::FloatPercent:
            // A percent becomes a fraction: 15% is read as 15 and returns 0.15.
            return FloatOr0(WithoutPercent(str)) / 100.f;
        case Type::Text:
            // Text gives 0 without a warning, unlike a number that has the right shape but fails
            // to parse.
            break;
    }
    return 0;
}

int32_t StringAnalysis::SafelyToInt(const std::string& str, int32_t defaultInt) {
    // An empty text takes the default silently; the warning is for texts that hold something
    // unreadable.
    if (str.empty()) return defaultInt;
    int32_t v = 0;
    if (kit::ParseInt(str, v)) return v;
    engine::Log::Warning(
        fmt::format("SafelyToInt: 【{}】不是整数，使用默认值 {}", str, defaultInt));
    return defaultInt;
}

float StringAnalysis::SafelyToFloat(const std::string& str, float defaultFloat) {
    if (str.empty()) return defaultFloat;
    float v = 0;
    if (kit::ParseFloat(str, v)) return v;
    engine::Log::Warning(
        fmt::format("SafelyToFloat: 【{}】不是数字，使用默认值 {}", str, defaultFloat));
    return defaultFloat;
}

// A lone number fills both outputs, so "3" gives 3 and 3 while "3-5" split at "-" gives 3 and 5.
// The result tells whether the part count fitted, not whether the parts were readable: a bad part
// becomes 0 and the call still returns true.
bool StringAnalysis::NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                        int32_t& int_1, int32_t& int_2) {
    auto parts = kit::Split(str, symbol);
    if (parts.size() == 2) {
        int_1 = IntOr0(parts[0]);
        int_2 = IntOr0(parts[1]);
    } else if (parts.size() == 1) {
        int_1 = int_2 = IntOr0(parts[0]);
    } else {
        // The outputs are overwritten on failure too, so values the caller set beforehand do not
        // survive.
        int_1 = int_2 = 0;
        return false;
    }
    return true;
}

bool StringAnalysis::NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                        int32_t& intValue, float& floatValue) {
    auto parts = kit::Split(str, symbol);
    if (parts.size() == 2) {
        intValue = IntOr0(parts[0]);
        floatValue = FloatOr0(parts[1]);
    } else if (parts.size() == 1) {
        intValue = IntOr0(parts[0]);
        // A lone part leaves the float at 1, not 0: "3" gives 3 and 1, "3-0.5" gives 3 and 0.5.
        floatValue = 1;
    } else {
        intValue = 0;
        floatValue = 0;
        return false;
    }
    return true;
}

bool StringAnalysis::NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                        float& float_1, float& float_2) {
    auto parts = kit::Split(str, symbol);
    if (parts.size() == 2) {
        float_1 = FloatOr0(parts[0]);
        float_2 = FloatOr0(parts[1]);
    } else if (parts.size() == 1) {
        float_1 = float_2 = FloatOr0(parts[0]);
    } else {
        float_1 = float_2 = 0;
        return false;
    }
    return true;
}

bool StringAnalysis::NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                        std::string& stringValue, int32_t& intValue) {
    auto parts = kit::Split(str, symbol);
    if (parts.size() == 2) {
        // The text part is taken as split, with no parsing and no warning: "abc-4" gives abc and
        // 4, "abc" alone gives abc and 0.
        stringValue = parts[0];
        intValue = IntOr0(parts[1]);
    } else if (parts.size() == 1) {
        stringValue = parts[0];
        intValue = 0;
    } else {
        stringValue.clear();
        intValue = 0;
        return false;
    }
    return true;
}

bool StringAnalysis::NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                        std::string& stringValue, float& floatValue) {
    auto parts = kit::Split(str, symbol);
    if (parts.size() == 2) {
        stringValue = parts[0];
        floatValue = FloatOr0(parts[1]);
    } else if (parts.size() == 1) {
        stringValue = parts[0];
        floatValue = 0;
    } else {
        stringValue.clear();
        floatValue = 0;
        return false;
    }
    return true;
}

CD_Int_Float StringAnalysis::NumberSymbolNumberToIntAndFloat(const std::string& str,
                                                             const std::string& symbol) {
    int32_t i = 0;
    float f = 0;
    // The types of i and f pick the overload and with it the rule for a lone part. The bool is
    // dropped, so too many parts look the same as "0-0".
    NumberSymbolNumber(str, symbol, i, f);
    return {i, f};
}

IntPoint StringAnalysis::NumberSymbolNumberToIntPoint(const std::string& str,
                                                      const std::string& symbol) {
    IntPoint p;
    // A single number sets both coordinates: "4" becomes (4, 4).
    NumberSymbolNumber(str, symbol, p.x, p.y);
    return p;
}

engine::Vec2 StringAnalysis::NumberSymbolNumberToPoint(const std::string& str,
                                                       const std::string& symbol) {
    engine::Vec2 p;
    NumberSymbolNumber(str, symbol, p.x, p.y);
    return p;
}

CD_String_Int StringAnalysis::NumberSymbolNumberToStringAndInt(const std::string& str,
                                                               const std::string& symbol) {
    CD_String_Int out;
    // An empty text returns the record's own defaults before any splitting; the int and point
    // wrappers have no such early exit.
    if (str.empty()) return out;
    NumberSymbolNumber(str, symbol, out.stringValue, out.intValue);
    return out;
}

CD_String_Float StringAnalysis::NumberSymbolNumberToStringAndFloat(const std::string& str,
                                                                   const std::string& symbol) {
    CD_String_Float out;
    if (str.empty()) return out;
    NumberSymbolNumber(str, symbol, out.stringValue, out.floatValue);
    return out;
}

int32_t StringAnalysis::PositiveOrNegativeNumber(const std::string& str) {
    std::string_view s = str;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A wrong shape gives 0 silently, while digits that are out of range are logged below.
    if (!kit::IsDigits(s)) return 0;
    int64_t v = 0;
    // The size is parsed in 64 bits and capped before the sign is applied, so the cast cannot
    // overflow. The cap is the same for both signs: -2147483647 is the lowest value read, and
    // -2147483648 is logged and gives 0.
    if (!kit::ParseInt64(s, v) || v > INT32_MAX) {
        LogUnreadable("整数", str);
        return 0;
    }
    return static_cast<int32_t>(negative ? -v : v);
}

int32_t StringAnalysis::GreaterOrLessThanNumber(const std::string& str, std::string& operation) {
    operation.clear();
    std::string_view s = str;
    std::string op;
    if (!s.empty() && (s.front() == '>' || s.front() == '=' || s.front() == '<')) {
        op = std::string(1, s.front());
        s.remove_prefix(1);
    }
    // One comparison sign is removed at most, so ">=5" leaves "=5" here and gives 0.
    if (!kit::IsDigits(s)) return 0;
    int32_t v = 0;
    if (!kit::ParseInt(s, v)) {
        LogUnreadable("整数", str);
        return 0;
    }
    // Set only after the number has parsed, so a failed read leaves operation empty. ">5" gives 5
    // and ">", a plain "5" gives 5 and an empty operation.
    operation = op;
    return v;
}

// Signs, dots and other characters are skipped: "-1.25" gives 1 + 2 + 5 = 8.
int32_t StringAnalysis::SumDigit(const std::string& numStr) {
    int32_t sum = 0;
    for (char c : numStr)
        if (c >= '0' && c <= '9') sum += c - '0';
    return sum;
}

// ---------------------------------------------------------------- display texts

std::string StringAnalysis::GetSymbolString(int32_t number) {
    // Zero is handled apart because the {:+} format would write "+0"; 5 becomes "+5" and -5 stays
    // "-5".
    if (number == 0) return "0";
    return fmt::format("{:+}", number);
}

std::string StringAnalysis::FormatAttributeValue(int32_t num) {
    // Integer division drops the rest: 123456 becomes 12W.
    if (num > 99999) return std::to_string(num / 10000) + "W";
    // From 10000 to 99999 one rounded decimal is kept, so 12345 becomes 1.2W. Smaller and negative
    // numbers are written in full.
    if (num > 9999) return fmt::format("{:.1f}W", num / 10000.0);
    return std::to_string(num);
}

std::string StringAnalysis::NumberToPercentage(int32_t num, int32_t digit) {
    // The number is a ratio, so 2 with one decimal gives 200.0%. Widening to 64 bits comes before
    // the multiplication, which could overflow in 32. A negative digit is raised to 0, as fmt does
    // not accept a negative precision.
    return fmt::format("{:.{}f}%", static_cast<double>(int64_t(num) * 100), digit < 0 ? 0 : digit);
}

std::string StringAnalysis::NumberToPercentage(float num, int32_t digit) {
    return fmt::format("{:.{}f}%", static_cast<double>(num * 100.f), digit < 0 ? 0 : digit);
}

std::string StringAnalysis::GetChineseNumber(int32_t index) {
    if (index < 0 || index > 999) return "";
    if (index < 100) return TensAndUnits(index, true);
    // 300 is 三百; 105 is 一百零五, where 零 marks the empty tens place; 115 is 一百一十五, with the 一 kept.
    std::string out = std::string(kDigits[size_t(index / 100)]) + "百";
    int32_t r = index % 100;
    if (r == 0) return out;
    if (r < 10) return out + "零" + kDigits[size_t(r)];
    return out + TensAndUnits(r, false);
}

std::string StringAnalysis::GetChineseNumber_Traditional(int32_t index) {
    static constexpr std::array<const char*, 10> kUpper = {"壹", "贰", "叁", "肆", "伍",
                                                           "陆", "柒", "捌", "玖", "拾"};
    if (index < 1 || index > 10) return "";
    // The table starts at 壹 for 1, hence the shift by one.
    return kUpper[size_t(index - 1)];
}

std::vector<std::string> StringAnalysis::MultiLineStringToArray(const std::string& str) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before the next line
            // starts.
            current.clear();
            // Skips the second half of a \r\n pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < str.size() && str[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // The last line is added even when empty: "a\n" gives "a" and "", and an empty text gives one
    // empty line.
    lines.push_back(std::move(current));
    return lines;
}

bool StringAnalysis::isChineseCharacter(char32_t c) {
    // This is the basic CJK ideograph block; Chinese punctuation such as 。 (U+3002) and the
    // extension blocks fall outside.
    return c >= 0x4E00 && c <= 0x9FFF;
}

bool StringAnalysis::isStringAllChineseCharacter(const std::string& str) {
    for (const auto& cp : kit::DecodeUtf8(str))
        if (!isChineseCharacter(cp.value)) return false;
    // No counterexample was found, which also holds for a text without characters.
    return true;
}

std::vector<std::string> StringAnalysis::getCharactersInString_NotChinese(const std::string& str) {
    std::vector<std::string> out;
    // Takes the character's bytes rather than its code point, so each entry is a whole character:
    // "a中b" gives "a" and "b". Order and duplicates are kept.
    for (const auto& cp : kit::DecodeUtf8(str))
        if (!isChineseCharacter(cp.value)) out.emplace_back(cp.bytes);
    return out;
}
