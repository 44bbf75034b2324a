#pragma once
// A calendar date and time of day (proleptic Gregorian, years 1 to 9999, no zone of its own),
// with the conversions to and from Unix seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    int32_t year = 1, month = 1, day = 1;
    int32_t hour = 0, minute = 0, second = 0;

    // 0001-01-01 00:00:00, what a failed conversion gives.
    static constexpr DateTime MinValue() { return {}; }
    static DateTime FromUnixSeconds(int64_t seconds);
    // Whole seconds since 1970-01-01 00:00:00 (negative before it).
    int64_t ToUnixSeconds() const;
    // 0 Sunday ... 6 Saturday.
    int32_t DayOfWeek() const;
    bool IsValid() const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    constexpr bool operator==(const DateTime&) const = default;

    static int32_t DaysInMonth(int32_t year, int32_t month);
};

namespace kit {
// The usual HTTP date "ddd, dd MMM yyyy HH:mm:ss GMT" (English names, the weekday must match
// the date), or with a numeric zone "... +hh:mm" / "+hhmm" in place of GMT; the result in UTC.
std::optional<DateTime> ParseHttpDate(std::string_view text, bool numericZone, std::string& error);
// A lenient parse of the common forms: the HTTP forms above (also with "UTC" or "Z"), ISO 8601
// "yyyy-MM-dd[THH:mm[:ss][Z|+hh:mm]]" and "yyyy/MM/dd[ HH:mm[:ss]]"; without a zone the time is
// taken as UTC.
std::optional<DateTime> ParseDateGeneral(std::string_view text, std::string& error);
}  // namespace kit
