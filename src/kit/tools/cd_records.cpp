/*
 * Reads table texts such as "name-number-number" into records and formats records as text. The
 * parsers share one path: split at "-", build the record from the first part and the caller's
 * defaults, then overwrite a default only where the number of parts allows it and the part reads
 * as a number. A malformed text therefore still yields a record, and at most a log line tells of
 * the problem.
 */
#include "kit/tools/cd_records.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "kit/tools/number_parse.h"

namespace {
// A number part that does not read keeps the default, with a line naming the text.
template <class T>
T PartOr(const std::string& part, T fallback, const std::string& whole) {
    // The type of the default picks the parser: float goes to ParseFloat, the int32_t callers to
    // ParseInt.
    T value{};
    bool ok;
    if constexpr (std::is_same_v<T, float>)
        ok = kit::ParseFloat(part, value);
    else
        ok = kit::ParseInt(part, value);
    if (ok) return value;
    engine::Log::Warning(fmt::format("解析字符串：【{}】中的数字【{}】无法读取，使用默认值 {}",
                                     whole, part, fallback));
    return fallback;
}

void LogTooManyParts(size_t parts, const std::string& str) {
    engine::Log::Debug(fmt::format("解析字符串段数超长：【{}】 ，【{}】", parts, str));
}
}  // namespace

CD_Int_Float::CD_Int_Float(int32_t iv, float fv)
    : name(fmt::format("{} - {}", iv, fv)), intValue(iv), floatValue(fv) {}

std::string CD_Int_Float::ToString() const {
    return fmt::format("({} , {})", intValue, floatValue);
}

std::string CD_Int_Long::ToString() const {
    return fmt::format("{}\t{}", intValue, longValue);
}

CD_String_Float CD_String_Float::Analysis_String_Float(const std::string& str, float defaultFloat) {
    // Taking parts[0] needs Split to return at least one part. With default 1, "a-0.5" gives 0.5,
    // while "a-0.5-2" has three parts and keeps 1 without a log line.
    auto parts = kit::Split(str, "-");
    CD_String_Float out{parts[0], defaultFloat};
    if (parts.size() == 2) out.floatValue = PartOr(parts[1], defaultFloat, str);
    return out;
}

CD_String_Int_Float CD_String_Int_Float::Analysis_String_Float_Int(const std::string& str,
                                                                   float defaultFloat,
                                                                   int32_t defaultInt) {
    auto parts = kit::Split(str, "-");
    CD_String_Int_Float out{parts[0], defaultInt, defaultFloat};
    if (parts.size() > 3) {
        LogTooManyParts(parts.size(), str);
        return out;
    }
    // The text puts the float before the int, the reverse of the constructor: "a-0.5-3" gives
    // floatValue 0.5 and intValue 3.
    if (parts.size() >= 2) out.floatValue = PartOr(parts[1], defaultFloat, str);
    if (parts.size() == 3) out.intValue = PartOr(parts[2], defaultInt, str);
    return out;
}

CD_String_Int_Int CD_String_Int_Int::Analysis_String_Int_Int(const std::string& str,
                                                             int32_t defaultIntValue_1,
                                                             int32_t defaltIntValue_2) {
    auto parts = kit::Split(str, "-");
    CD_String_Int_Int out{parts[0], defaultIntValue_1, defaltIntValue_2};
    if (parts.size() > 3) {
        LogTooManyParts(parts.size(), str);
        return out;
    }
    // Each number falls back on its own: in "a-x-7" the first keeps its default and the second
    // becomes 7.
    if (parts.size() >= 2) out.intValue_1 = PartOr(parts[1], defaultIntValue_1, str);
    if (parts.size() == 3) out.intValue_2 = PartOr(parts[2], defaltIntValue_2, str);
    return out;
}
