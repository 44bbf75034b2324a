/*
 * Converts between calendar fields and Unix seconds, and parses HTTP, ISO-like and slash-separated
 * date texts into UTC. Both conversions go through a day count whose day 0 is 1970-01-01. The
 * parsers walk the text with a Cursor, fill a DateTime with the fields as written, check their
 * ranges, and only then subtract the zone offset by way of Unix seconds. A form counts only if it
 * uses up the whole text.
 */
#include "kit/tools/date_time.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "kit/tools/ascii.h"

namespace {
// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    z += 719468;
    // Division truncates toward zero, so a negative count is moved down first; that keeps doe
    // within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0: doy 306 gives mp 10, which becomes January of the
    // following civil year.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

using kit::EqualsNoCase;

// A cursor over the text being parsed.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool done() const { return i >= s.size(); }
    bool Lit(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Exactly n digits.
    bool Digits(int n, int32_t& out) {
        // i and out change only when all n digits are there, so Digits12 can try two and then one
        // from the same place.
        if (i + size_t(n) > s.size()) return false;
        int32_t v = 0;
        for (int k = 0; k < n; ++k) {
            char c = s[i + size_t(k)];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i += size_t(n);
        out = v;
        return true;
    }
    // One or two digits.
    bool Digits12(int32_t& out) {
        if (Digits(2, out)) return true;
        return Digits(1, out);
    }
    template <size_t N>
    bool Name(const std::array<const char*, N>& names, int32_t& index) {
        if (i + 3 > s.size()) return false;
        for (size_t k = 0; k < N; ++k)
            if (EqualsNoCase(s.substr(i, 3), names[k])) {
                // The index is the position in the table: weekdays start at 0 for Sunday, as in
                // DayOfWeek, and months need 1 added.
                index = static_cast<int32_t>(k);
                i += 3;
                return true;
            }
        return false;
    }
    // Matches a prefix and ignores what follows; the done() check in HttpForm is what refuses
    // "GMTX".
    bool Word(std::string_view w) {
        if (i + w.size() > s.size() || !EqualsNoCase(s.substr(i, w.size()), w)) return false;
        i += w.size();
        return true;
    }
    void Blanks() {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
};

// "+hh:mm", "+hhmm", "+h:mm" as signed minutes.
bool ZoneOffset(Cursor& c, int32_t& minutes) {
    int sign = c.Lit('+') ? 1 : (c.Lit('-') ? -1 : 0);
    if (sign == 0) return false;
    int32_t h = 0, m = 0;
    size_t start = c.i;
    // Two digits are tried first: "+8:00" falls back to one and gives 480, while "+800" takes 80
    // as the hour, lacks two minute digits and is refused. "-0330" gives -210.
    if (!c.Digits(2, h)) {
        c.i = start;
        if (!c.Digits(1, h)) return false;
    }
    c.Lit(':');
    if (!c.Digits(2, m) || h > 14 || m > 59) return false;
    minutes = sign * (h * 60 + m);
    return true;
}

DateTime Shift(const DateTime& d, int64_t seconds) {
    return DateTime::FromUnixSeconds(d.ToUnixSeconds() + seconds);
}

bool TimeOfDay(Cursor& c, DateTime& d, bool secondsRequired) {
    if (!c.Digits(2, d.hour) || !c.Lit(':') || !c.Digits(2, d.minute)) return false;
    // A colon after the minutes commits to seconds, so "12:30:" fails even where they are
    // optional. Left out, they stay 0.
    if (c.Lit(':')) return c.Digits(2, d.second);
    return !secondsRequired;
}

std::optional<DateTime> Checked(const DateTime& d, std::string& error) {
    if (!d.IsValid()) {
        error = "日期或时间超出范围";
        return std::nullopt;
    }
    return d;
}

// "ddd, dd MMM yyyy HH:mm:ss" then a zone of the kinds allowed.
std::optional<DateTime> HttpForm(std::string_view text, bool numericZone, bool lenient,
                                 std::string& error) {
    Cursor c{text};
    DateTime d;
    int32_t weekday = -1, month = -1;
    if (!c.Name(kDays, weekday) || !c.Lit(',') || !c.Lit(' ')) {
        error = "星期部分无法识别";
        return std::nullopt;
    }
    bool dayOk = lenient ? c.Digits12(d.day) : c.Digits(2, d.day);
    if (!dayOk || !c.Lit(' ') || !c.Name(kMonths, month) || !c.Lit(' ') || !c.Digits(4, d.year) ||
        !c.Lit(' ') || !TimeOfDay(c, d, true) || !c.Lit(' ')) {
        error = "日期时间部分无法识别";
        return std::nullopt;
    }
    d.month = month + 1;
    if (lenient) c.Blanks();
    int32_t offset = 0;
    bool zoneOk;
    // Word leaves the cursor in place on a mismatch, so the names can be tried in turn; ZoneOffset
    // may move it and therefore stands last.
    if (numericZone)
        zoneOk = ZoneOffset(c, offset);
    else if (lenient)
        zoneOk = c.Word("GMT") || c.Word("UTC") || c.Word("Z") || ZoneOffset(c, offset);
    else
        zoneOk = c.Word("GMT");
    if (lenient) c.Blanks();
    if (!zoneOk || !c.done()) {
        error = "时区部分无法识别";
        return std::nullopt;
    }
    if (!d.IsValid()) {
        error = "日期或时间超出范围";
        return std::nullopt;
    }
    // Compared with the date as written, since the zone shift below can move it to another day.
    // IsValid has to come first, because DayOfWeek does not check its fields.
    if (d.DayOfWeek() != weekday) {
        error = "星期与日期不符";
        return std::nullopt;
    }
    return Shift(d, -int64_t(offset) * 60);
}

std::optional<DateTime> NumericForm(std::string_view text, std::string& error) {
    Cursor c{text};
    DateTime d;
    char sep = 0;
    // Syntax failures return without touching error; only a date out of range sets it.
    // ParseDateGeneral uses that difference to choose its message.
    if (!c.Digits(4, d.year)) return std::nullopt;
    if (c.Lit('-'))
        sep = '-';
    else if (c.Lit('/'))
        sep = '/';
    else
        return std::nullopt;
    if (!c.Digits12(d.month) || !c.Lit(sep) || !c.Digits12(d.day)) return std::nullopt;
    int32_t offset = 0;
    if (!c.done()) {
        if (!(c.Lit('T') || c.Lit(' ')) || !TimeOfDay(c, d, false)) return std::nullopt;
        if (c.Lit('.'))  // fractions of a second are dropped
            while (!c.done() && std::isdigit(static_cast<unsigned char>(c.s[c.i])))
                ++c.i;
        if (!c.done() && !c.Lit('Z') && !ZoneOffset(c, offset)) return std::nullopt;
        if (!c.done()) return std::nullopt;
    }
    auto checked = Checked(d, error);
    if (!checked) return std::nullopt;
    // Local time minus its offset is UTC: "2024-03-01T01:00+08:00" becomes 2024-02-29 17:00:00.
    return Shift(*checked, -int64_t(offset) * 60);
}
}  // namespace

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Floor division keeps rest within 0 to 86399 before 1970 too: -1 gives day -1 and rest 86399,
    // so 1969-12-31 23:59:59.
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    DateTime d;
    CivilFromDays(days, d.year, d.month, d.day);
    d.hour = static_cast<int32_t>(rest / 3600);
    d.minute = static_cast<int32_t>(rest % 3600 / 60);
    d.second = static_cast<int32_t>(rest % 60);
    return d;
}

int64_t DateTime::ToUnixSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + int64_t(hour) * 3600 + minute * 60 + second;
}

int32_t DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
    // days % 7 can be negative, hence the added 7; the 4 makes day 0 a Thursday. Day -1 gives 10 %
    // 7 = 3, Wednesday.
    return static_cast<int32_t>(((days % 7) + 7 + 4) % 7);
}

int32_t DateTime::DaysInMonth(int32_t y, int32_t m) {
    static constexpr int32_t kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDaysIn[m - 1];
}

bool DateTime::IsValid() const {
    // The month is tested before DaysInMonth is asked, and a second of 60 is refused.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

namespace kit {

std::optional<DateTime> ParseHttpDate(std::string_view text, bool numericZone, std::string& error) {
    return HttpForm(text, numericZone, false, error);
}

std::optional<DateTime> ParseDateGeneral(std::string_view text, std::string& error) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string ignored;
    // The HTTP error is dropped, so an HTTP date with the wrong weekday ends with the general
    // message.
    if (auto d = HttpForm(text, false, true, ignored)) return d;
    std::string numericError;
    if (auto d = NumericForm(text, numericError)) return d;
    error = numericError.empty() ? "无法识别的日期格式" : numericError;
    return std::nullopt;
}

}  // namespace kit
