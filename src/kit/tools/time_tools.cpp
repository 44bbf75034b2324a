/*
 * Calendar questions shift a Unix timestamp by one fixed offset, break it into date fields and
 * compare or subtract those, so they agree on where a day or an hour begins. Server time runs
 * across frames instead: GetServerTime queues a request with its callbacks, Update polls the queue
 * and lifts out what has finished, and Complete turns the Date header into a result. Awake
 * publishes the component as the shared instance; OnDestroy empties the queue and withdraws it.
 */
#include "kit/tools/time_tools.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {
// Rounds towards minus infinity, where C++ division truncates towards zero: -2400 / 3600 is 0 with
// a remainder and the signs differ, so the result is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int32_t SecondsOfDay(const DateTime& d) {
    return d.hour * 3600 + d.minute * 60 + d.second;
}

bool SameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
}  // namespace

TimeTools::~TimeTools() = default;

// ---------------------------------------------------------------- frame clock

float TimeTools::DeltaTime() {
    return engine::Time::deltaTime();
}
float TimeTools::TimeSinceLevelLoad() {
    return engine::Time::timeSinceLevelLoad();
}

// ---------------------------------------------------------------- clock texts

std::string TimeTools::TimeHMS::GetHMS() const {
    if (hour > 0) return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
    return fmt::format("{:02}:{:02}", minute, second);
}

// Drops the fraction, so 59.9 reads 00:59, and 3725 reads 01:02:05. Negative and NaN input read
// 00:00.
std::string TimeTools::TimeToHMS(float time) {
    // Clamped to what 64 bits hold, so a huge or broken number cannot overflow the cast.
    double clamped = std::clamp(std::isnan(time) ? 0.0 : double(time), 0.0, 9.0e15);
    auto t = static_cast<int64_t>(std::trunc(clamped));
    if (t < 3600) return fmt::format("{:02}:{:02}", t / 60, t % 60);
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, t % 3600 / 60, t % 60);
}

// Rounds up, so a countdown shows 00:01 until it reaches zero. Minutes run on past an hour: 3725
// reads 62:05.
std::string TimeTools::ToMS(float tc) {
    double clamped = std::clamp(std::isnan(tc) ? 0.0 : double(tc), 0.0, 9.0e15);
    auto n = static_cast<int64_t>(std::ceil(clamped));
    return fmt::format("{:02}:{:02}", n / 60, n % 60);
}

// ---------------------------------------------------------------- calendar

DateTime TimeTools::LongTime2Date(int64_t longTime) {
    return DateTime::FromUnixSeconds(longTime + kWallClockOffset);
}

// Ranges from 1 to 86400: exactly at midnight it gives a whole day, not 0.
int32_t TimeTools::HowManySecondsToNextDay(int64_t longTime) {
    return 86400 - SecondsOfDay(LongTime2Date(longTime));
}

int32_t TimeTools::HowManySecondsNextHour(int64_t longTime) {
    DateTime d = LongTime2Date(longTime);
    return 3600 - (d.minute * 60 + d.second);
}

bool TimeTools::isDifferentDay(int64_t preTime, int64_t afterTime) {
    return !SameDay(LongTime2Date(preTime), LongTime2Date(afterTime));
}

// A gap of at most 86400 seconds that changes the date can only join adjacent days, so month and
// year ends need no special case. Equal or reversed times give false.
bool TimeTools::isNextDay(int64_t preTime, int64_t afterTime) {
    int64_t gap = afterTime - preTime;
    return gap > 0 && gap <= 86400 && isDifferentDay(preTime, afterTime);
}

bool TimeTools::isDifferentHour(int64_t preTime, int64_t afterTime) {
    // The day is compared too, because the same hour number comes round again the next day.
    return isDifferentDay(preTime, afterTime) ||
           LongTime2Date(preTime).hour != LongTime2Date(afterTime).hour;
}

int32_t TimeTools::HowManyHoursApart(int64_t preTime, int64_t afterTime) {
    if (afterTime < preTime) {
        engine::Log::Debug(
            fmt::format("PreTime：{0} 大于 AfterTime：{1}，早晚时间倒错，将交换两者再进行判断",
                        preTime, afterTime));
        std::swap(preTime, afterTime);
    }
    // Counts the full hours passed, not the time elapsed. From 10:59:30 to 11:00:10 the rest is 40
    // - 30 = 10, giving 0 + 1 = 1. From 10:10 to 10:20 it is 600 - 3000 = -2400, which must floor
    // to -1 to give 0.
    int64_t rest = afterTime - preTime - HowManySecondsNextHour(preTime);
    return static_cast<int32_t>(FloorDiv(rest, 3600) + 1);
}

// Measured within the day of longTime and signed: at 10:00:00 the mark 09:30:00 gives -1800.
int32_t TimeTools::HowManySecondsTo_Designated_HMS(int64_t longTime, int32_t h, int32_t m,
                                                   int32_t s) {
    DateTime d = LongTime2Date(longTime);
    return (h - d.hour) * 3600 + (m - d.minute) * 60 + (s - d.second);
}

// The mark itself belongs to the later side, so back-to-back intervals report it once. Each time
// is measured against its own day, so both must lie on the same day.
bool TimeTools::isTwoPointCrossHMS(int64_t preTime, int64_t afterTime, int32_t h, int32_t m,
                                   int32_t s) {
    return HowManySecondsTo_Designated_HMS(preTime, h, m, s) > 0 &&
           HowManySecondsTo_Designated_HMS(afterTime, h, m, s) <= 0;
}

std::optional<TimeTools::TimeHMS> TimeTools::isTwoPointDifferentDayOrCrossSomeHMS(
    int64_t preTime, int64_t afterTime, const std::vector<TimeHMS>& HMSs) {
    // Tested first because the crossing test holds within one day only. A listed 00:00:00 can't
    // match there, so this value always means a date change.
    if (isDifferentDay(preTime, afterTime)) return TimeHMS(0, 0, 0);
    // List order decides which passed mark is returned, not the time of day.
    for (const auto& t : HMSs)
        if (isTwoPointCrossHMS(preTime, afterTime, t.hour, t.minute, t.second)) return t;
    return std::nullopt;
}

int32_t TimeTools::HowManySecondsToRefresh_WillRefreshWhenCrossDay(
    int64_t longTime, const std::vector<TimeHMS>& HMSs) {
    // The end of the day is the fallback. At 23:00 with marks 05:00 and 23:30, 3600 is the start,
    // the passed mark is skipped as negative, and 1800 wins. A mark due this very second gives 0.
    int32_t best = HowManySecondsToNextDay(longTime);
    for (const auto& t : HMSs) {
        int32_t s = HowManySecondsTo_Designated_HMS(longTime, t.hour, t.minute, t.second);
        if (s >= 0) best = std::min(best, s);
    }
    return best;
}

// ---------------------------------------------------------------- server time

std::optional<DateTime> TimeTools::TryGMT2DateTime(const std::string& gmt, std::string& error) {
    // Taken as the sign of a numeric zone such as +0800. GMT is cut out first, so "GMT+0800"
    // reaches the parser as "+0800".
    if (gmt.find("+0") != std::string::npos) {
        std::string text = gmt;
        for (size_t at; (at = text.find("GMT")) != std::string::npos;)
            text.erase(at, 3);
        return kit::ParseHttpDate(text, true, error);
    }
    std::string upper = gmt;
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("GMT") != std::string::npos) return kit::ParseHttpDate(gmt, false, error);
    return kit::ParseDateGeneral(gmt, error);
}

DateTime TimeTools::GMT2DateTime(const std::string& gmt) {
    std::string error;
    if (auto d = TryGMT2DateTime(gmt, error)) return *d;
    engine::Log::Error("时间转换有误 : " + error + "（" + gmt + "）");
    return DateTime::MinValue();
}

// Nothing is polled here, so no callback runs inside this call, even when the request has failed
// on creation; a later Update delivers the outcome.
void TimeTools::GetServerTime(SuccessCallback successedCallback, FailureCallback failedCallback) {
    Pending p;
    p.request = std::make_unique<ServerTimeRequest>(serverTimeUrl, serverTimeTimeoutSeconds);
    p.success = std::move(successedCallback);
    p.failure = std::move(failedCallback);
    requests_.push_back(std::move(p));
}

void TimeTools::Complete(Pending& p) {
    const ServerTimeRequest& req = *p.request;
    if (req.failed()) {
        if (p.failure) p.failure(req.error());
        return;
    }
    auto date = req.Header("Date");
    if (!date || date->empty()) {
        engine::Log::Error("未获取到时间");
        return;
    }
    std::string error;
    auto utc = TryGMT2DateTime(*date, error);
    if (!utc) {
        // A date that does not read is a failed request, not a time in year 1.
        engine::Log::Error("时间转换有误 : " + error + "（" + *date + "）");
        if (p.failure) p.failure("时间转换有误 : " + error);
        return;
    }
    // Success receives UTC, without the shift that LongTime2Date applies.
    if (p.success) p.success(*utc, utc->ToUnixSeconds());
}

void TimeTools::Awake() {
    instance = this;
}

void TimeTools::Update(float) {
    std::vector<Pending> done;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (it->request->Poll()) {
            // Moved out before the erase, so the request and its callbacks live on until Complete
            // has used them.
            done.push_back(std::move(*it));
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the list is settled: they may start new requests or destroy us.
    for (auto& p : done)
        Complete(p);
}

void TimeTools::OnDestroy() {
    // Requests still waiting end without a callback.
    requests_.clear();
    // Withdrawn only while it is ours, so destroying an older component leaves a newer one in
    // place.
    if (instance == this) instance = nullptr;
}
