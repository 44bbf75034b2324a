/*
 * Offers static readers for short table texts and formatters that turn numbers into display text.
 * The two-part readers rest on the NumberSymbolNumber overloads, which are told apart by the types
 * of their output arguments. The wrappers return a record or point instead, and the hyphen forms
 * only fix the separator to "-". Callers who must tell a malformed entry from real zeros need the
 * overloads, since the wrappers do not pass on the bool.
 */
#pragma once
// Numbers read out of table texts (3-0.5, +12, >5, 15%), number-type classification, display
// forms (Chinese numerals, signs, percentages, W for ten thousand), multi-line splitting and
// Chinese-character tests. Digits are ASCII digits; lengths and characters are code points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "kit/tools/cd_records.h"
#include "kit/tools/int_point.h"

class StringAnalysis {
  public:
    // Each percent kind is its plain counterpart plus 10: Int 1 and IntPercent 11, Float 2 and
    // FloatPercent 12.
    enum class String_Number_Type : int32_t {
        Text = 0,
        Int = 1,
        Float = 2,
        IntPercent = 11,
        FloatPercent = 12,
    };

    // ---- number texts
    static String_Number_Type GetStringNumberType(const std::string& str);
    // Reads unsigned forms; a text with a leading sign counts as Text and gives 0.
    static float GetParam_By_String(const std::string& str);
    // The default for an empty text or one that does not read (logged).
    static int32_t SafelyToInt(const std::string& str, int32_t defaultInt);
    static float SafelyToFloat(const std::string& str, float defaultFloat);

    // Two parts: both read; one part: the form's single-value rule; more: zeros and false.
    static bool NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                   int32_t& int_1, int32_t& int_2);
    // Here a lone number is paired with the float 1.
    static bool NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                   int32_t& intValue, float& floatValue);
    // Here a lone number fills both outputs, as in the int pair.
    static bool NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                   float& float_1, float& float_2);
    // The first part stays text; if it stands alone, the number is 0.
    static bool NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                   std::string& stringValue, int32_t& intValue);
    static bool NumberSymbolNumber(const std::string& str, const std::string& symbol,
                                   std::string& stringValue, float& floatValue);

    static CD_Int_Float NumberSymbolNumberToIntAndFloat(const std::string& str,
                                                        const std::string& symbol);
    // A minus sign counts as the separator here, so the hyphen forms suit unsigned numbers.
    static CD_Int_Float NumberHyphenNumberToIntAndFloat(const std::string& str) {
        return NumberSymbolNumberToIntAndFloat(str, "-");
    }
    static IntPoint NumberSymbolNumberToIntPoint(const std::string& str, const std::string& symbol);
    static IntPoint NumberHyphenNumberToIntPoint(const std::string& str) {
        return NumberSymbolNumberToIntPoint(str, "-");
    }
    static engine::Vec2 NumberSymbolNumberToPoint(const std::string& str,
                                                  const std::string& symbol);
    static engine::Vec2 NumberHyphenNumberToPoint(const std::string& str) {
        return NumberSymbolNumberToPoint(str, "-");
    }
    // An empty text gives a default record.
    static CD_String_Int NumberSymbolNumberToStringAndInt(const std::string& str,
                                                          const std::string& symbol);
    static CD_String_Int NumberHyphenNumberToStringAndInt(const std::string& str) {
        return NumberSymbolNumberToStringAndInt(str, "-");
    }
    static CD_String_Float NumberSymbolNumberToStringAndFloat(const std::string& str,
                                                              const std::string& symbol);
    static CD_String_Float NumberHyphenNumberToStringAndFloat(const std::string& str) {
        return NumberSymbolNumberToStringAndFloat(str, "-");
    }

    // Takes one optional + or - before the digits; other shapes give 0.
    static int32_t PositiveOrNegativeNumber(const std::string& str);
    // operation receives >, = or <, and is empty when the text has none or does not read.
    static int32_t GreaterOrLessThanNumber(const std::string& str, std::string& operation);
    static int32_t SumDigit(const std::string& numStr);

    // ---- display texts
    static std::string GetSymbolString(int32_t number);
    static std::string FormatAttributeValue(int32_t num);
    // Expects a ratio, 1 being 100%, with digit as the number of decimals. The argument's type
    // picks the overload, so a double must be cast: it converts equally well to int and float, and
    // the call would be ambiguous.
    static std::string NumberToPercentage(int32_t num, int32_t digit);
    static std::string NumberToPercentage(float num, int32_t digit);
    // Covers 0 to 999; other values give an empty text.
    static std::string GetChineseNumber(int32_t index);
    // Covers 1 to 10 only, with an empty text otherwise.
    static std::string GetChineseNumber_Traditional(int32_t index);
    static std::vector<std::string> MultiLineStringToArray(const std::string& str);
    static bool isChineseCharacter(char32_t c);
    // True for an empty text as well.
    static bool isStringAllChineseCharacter(const std::string& str);
    static std::vector<std::string> getCharactersInString_NotChinese(const std::string& str);
};
