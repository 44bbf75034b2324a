/*
 * Checks the clock formatting, calendar arithmetic and HTTP date parsing of TimeTools with tables
 * of inputs and expected results. Wall turns a UTC+8 clock time into the timestamp that the
 * functions take, so the calendar tables read as local times, while the HTTP dates are compared in
 * UTC. Loops feed the rows through the functions under test. LogCapture lets a test confirm that
 * bad input is also reported in the log.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/tools/time_tools.h"
#include "log_capture.h"

namespace {

using HMS = TimeTools::TimeHMS;

// The timestamp of a wall-clock (UTC+8) time on day `day` after 1970-01-01.
int64_t Wall(int h, int m, int s, int day = 0) {
    // Subtracting the offset undoes the shift that LongTime2Date applies, so Wall(8, 0, 0) is
    // timestamp 0. Widening day first keeps the product out of int arithmetic.
    return int64_t(day) * 86400 + h * 3600 + m * 60 + s - TimeTools::kWallClockOffset;
}

TEST(TimeToolsTest, ClockTexts) {
    struct Case {
        float seconds;
        const char* hms;
        const char* ms;
    };
    // TimeToHMS drops the fraction while ToMS rounds it up, so 59.2 seconds reads 00:59 in one and
    // 01:00 in the other. Negative time shows as zero. TimeToHMS omits the hours while they are
    // zero; ToMS has no hours field and lets the minutes run on, as in 100:00 for 6000 seconds.
    const Case cases[] = {
        {59.9f, "00:59", "01:00"},        {59.2f, "00:59", "01:00"},   {60, "01:00", "01:00"},
        {0.1f, "00:00", "00:01"},         {0, "00:00", "00:00"},       {-5, "00:00", "00:00"},
        {3599.5f, "59:59", "60:00"},      {3600, "01:00:00", "60:00"}, {6000, "01:40:00", "100:00"},
        {360000, "100:00:00", "6000:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeTools::TimeToHMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(TimeTools::ToMS(c.seconds), c.ms) << c.seconds;
    }
    EXPECT_EQ(HMS(0, 5, 7).GetHMS(), "05:07");
    EXPECT_EQ(HMS(2, 5).GetHMS(), "02:05:00");
    // The parameters are the earlier end: from 9:30:30 to 10:00:00 is 29 minutes 30 seconds, or
    // 1770.
    EXPECT_EQ(HMS(10, 0, 0).Span_ParamsToThis(9, 30, 30), 1770);
}

TEST(TimeToolsTest, WallClockIsUtcPlusEight) {
    DateTime d = TimeTools::LongTime2Date(0);
    EXPECT_EQ(d, (DateTime{1970, 1, 1, 8, 0, 0}));
    // Timestamp 0 is 08:00 on the wall clock, which leaves 16 hours, or 57600 seconds, until local
    // midnight.
    EXPECT_EQ(TimeTools::HowManySecondsToNextDay(0), 57600);
    EXPECT_EQ(TimeTools::HowManySecondsNextHour(Wall(10, 59, 59)), 1);
    EXPECT_EQ(TimeTools::LongTime2Date(Wall(23, 59, 59, 365)), (DateTime{1971, 1, 1, 23, 59, 59}));
}

TEST(TimeToolsTest, HoursApart) {
    struct Case {
        int64_t pre, after;
        int32_t hours;
    };
    // The result counts clock-hour boundaries, not elapsed hours: 10:59:59 to 13:00:00 lasts just
    // over two hours but reaches 11, 12 and 13, giving 3.
    const Case cases[] = {
        {Wall(10, 30, 0), Wall(11, 10, 0), 1},   {Wall(10, 30, 0), Wall(10, 50, 0), 0},
        {Wall(10, 59, 59), Wall(13, 0, 0), 3},   {Wall(10, 0, 0), Wall(11, 0, 0), 1},
        {Wall(23, 30, 0), Wall(0, 30, 0, 1), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTools::HowManyHoursApart(c.pre, c.after), c.hours);
    LogCapture log;
    // Arguments in reverse order still give a positive count, but the call also logs a message.
    EXPECT_EQ(TimeTools::HowManyHoursApart(Wall(13, 0, 0), Wall(10, 59, 59)), 3);
    EXPECT_TRUE(log.Contains("早晚时间倒错"));
}

TEST(TimeToolsTest, DayAndHourBoundaries) {
    struct Case {
        int64_t pre, after;
        bool differentDay, nextDay, differentHour;
    };
    // isNextDay needs more than the following date: 25 hours after noon gives false, while exactly
    // 24 hours gives true. isDifferentHour takes the date into account, so 1:00 on two successive
    // days differs.
    const Case cases[] = {
        {Wall(12, 0, 0), Wall(12, 0, 0) + 25 * 3600, true, false, true},  // more than a day
        {Wall(23, 30, 0), Wall(0, 30, 0, 1), true, true, true},
        {Wall(1, 0, 0), Wall(2, 0, 0), false, false, true},
        {Wall(1, 0, 0), Wall(1, 59, 59), false, false, false},
        {Wall(1, 0, 0), Wall(1, 0, 0, 1), true, true, true},      // same hour, the next day
        {Wall(0, 30, 0, 1), Wall(23, 30, 0), true, false, true},  // backwards
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeTools::isDifferentDay(c.pre, c.after), c.differentDay) << c.pre;
        EXPECT_EQ(TimeTools::isNextDay(c.pre, c.after), c.nextDay) << c.pre;
        EXPECT_EQ(TimeTools::isDifferentHour(c.pre, c.after), c.differentHour) << c.pre;
    }
}

TEST(TimeToolsTest, RefreshTimes) {
    EXPECT_TRUE(TimeTools::isTwoPointCrossHMS(Wall(9, 0, 0), Wall(12, 0, 0), 10, 0, 0));
    // The start of the span is excluded and the end included, so back-to-back checks at 9:00,
    // 10:00 and 12:00 report the 10:00 crossing once.
    EXPECT_TRUE(TimeTools::isTwoPointCrossHMS(Wall(9, 0, 0), Wall(10, 0, 0), 10, 0, 0));
    EXPECT_FALSE(TimeTools::isTwoPointCrossHMS(Wall(10, 0, 0), Wall(12, 0, 0), 10, 0, 0));
    EXPECT_FALSE(TimeTools::isTwoPointCrossHMS(Wall(9, 0, 0), Wall(9, 59, 59), 10, 0, 0));

    const std::vector<HMS> times = {HMS(6), HMS(12), HMS(18)};
    struct Case {
        int64_t pre, after;
        std::optional<HMS> crossed;
    };
    const Case cases[] = {
        {Wall(23, 0, 0), Wall(1, 0, 0, 1), HMS(0, 0, 0)},  // a new day refreshes anyway
        {Wall(7, 0, 0), Wall(19, 0, 0), HMS(12)},          // the first passed entry
        {Wall(7, 0, 0), Wall(11, 0, 0), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTools::isTwoPointDifferentDayOrCrossSomeHMS(c.pre, c.after, times),
                  c.crossed);

    // Midnight counts as a refresh besides the listed times: at 23:00 the wait is 3600 seconds,
    // not the seven hours to 6:00. Standing exactly on an entry gives 0.
    EXPECT_EQ(TimeTools::HowManySecondsToRefresh_WillRefreshWhenCrossDay(Wall(11, 0, 0), times),
              3600);
    EXPECT_EQ(TimeTools::HowManySecondsToRefresh_WillRefreshWhenCrossDay(Wall(12, 0, 0), times), 0);
    EXPECT_EQ(TimeTools::HowManySecondsToRefresh_WillRefreshWhenCrossDay(Wall(23, 0, 0), times),
              3600);
    // This one is signed and does not roll over to tomorrow, so a time already passed gives a
    // negative result.
    EXPECT_EQ(TimeTools::HowManySecondsTo_Designated_HMS(Wall(12, 0, 0), 11, 0, 0), -3600);
}

TEST(TimeToolsTest, HttpDates) {
    struct Case {
        const char* text;
        std::optional<DateTime> utc;
    };
    const DateTime when{2015, 10, 21, 7, 28, 0};
    const Case cases[] = {
        {"Wed, 21 Oct 2015 07:28:00 GMT", when},
        {"wed, 21 oct 2015 07:28:00 gmt", when},    // names compare without case
        {"Wed, 21 Oct 2015 15:28:00 +0800", when},  // a numeric zone
        {"Wed, 21 Oct 2015 15:28:00 GMT+08:00", when},
        {"Wed, 21 Oct 2015 07:28:00 +0000", when},
        {"Thu, 01 Jan 1970 00:00:00 GMT", DateTime{1970, 1, 1, 0, 0, 0}},
        {"2015-10-21T05:28:00-02:00", when},          // neither form: the general parse
        {"2015-10-21T09:28:00+02:00", std::nullopt},  // "+0" picks the exact numeric-zone form
        {"2015-10-21 07:28:00", when},
        {"Thu, 21 Oct 2015 07:28:00 GMT", std::nullopt},  // wrong weekday
        {"Wed, 21 Oct 2015 07:28 GMT", std::nullopt},
        {"Wed, 1 Oct 2015 07:28:00 GMT", std::nullopt},   // the exact form has two-digit days
        {"Sat, 29 Feb 2015 07:28:00 GMT", std::nullopt},  // no such day
        {"Wed, 21 Oct 2015 07:28:00 GMT trailing", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
    };
    LogCapture log;
    for (const auto& c : cases) {
        // Without this, a message from an earlier bad row would still be found for a later good
        // one.
        log.lines.clear();
        DateTime got = TimeTools::GMT2DateTime(c.text);
        // A text that can't be parsed yields MinValue, so the caller gets a sentinel instead of an
        // exception.
        EXPECT_EQ(got, c.utc.value_or(DateTime::MinValue())) << c.text;
        EXPECT_EQ(log.Contains("时间转换有误 : "), !c.utc) << c.text;
    }
    EXPECT_EQ(TimeTools::GMT2DateTime("Wed, 21 Oct 2015 07:28:00 GMT").ToUnixSeconds(), 1445412480);
    EXPECT_EQ(DateTime::MinValue().ToUnixSeconds(), -62135596800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
    // Times before 1970 must round down to the earlier day; truncating toward zero would put -1 on
    // the wrong date.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

}  // namespace
