#pragma once
// Time: the frame clock, clock texts for countdowns, calendar arithmetic on Unix timestamps in
// a fixed UTC+8 wall clock, and the current time read from a web server's Date header.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/tools/date_time.h"
#include "kit/tools/server_time.h"

class TimeTools : public BaseNode {
    INKBLADE_COMPONENT(TimeTools)
  public:
    class TimeHMS {
      public:
        int32_t hour = 0, minute = 0, second = 0;
        TimeHMS() = default;
        explicit TimeHMS(int32_t h, int32_t m = 0, int32_t s = 0) : hour(h), minute(m), second(s) {}
        // hh:mm:ss when there are hours, else mm:ss.
        std::string GetHMS() const;
        int32_t Span_ParamsToThis(int32_t h, int32_t m, int32_t s) const {
            return (hour - h) * 3600 + (minute - m) * 60 + (second - s);
        }
        bool operator==(const TimeHMS&) const = default;
    };

    using SuccessCallback = std::function<void(const DateTime& utc, int64_t unixSeconds)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    // The server asked for the time (any that answers with a Date header serves) and how long
    // a request may take before it counts as failed.
    static inline std::string serverTimeUrl = "https://www.example.com/";
    static inline float serverTimeTimeoutSeconds = 10.f;
    // Wall-clock offset of the calendar operations: UTC+8.
    static constexpr int64_t kWallClockOffset = 28800;

    static inline engine::Ref<TimeTools> instance;

    TimeTools() = default;
    // A copy (of a template) starts with no request of its own.
    TimeTools(const TimeTools& o) : BaseNode(o) {}
    ~TimeTools() override;

    // ---- frame clock
    static float DeltaTime();
    static float TimeSinceLevelLoad();

    // ---- clock texts
    static std::string TimeToHMS(float time);
    static std::string ToMS(float tc);

    // ---- calendar (wall clock UTC+8)
    static DateTime LongTime2Date(int64_t longTime);
    static int32_t HowManySecondsToNextDay(int64_t longTime);
    static int32_t HowManySecondsNextHour(int64_t longTime);
    static bool isDifferentDay(int64_t preTime, int64_t afterTime);
    static bool isNextDay(int64_t preTime, int64_t afterTime);
    static bool isDifferentHour(int64_t preTime, int64_t afterTime);
    static int32_t HowManyHoursApart(int64_t preTime, int64_t afterTime);
    static int32_t HowManySecondsTo_Designated_HMS(int64_t longTime, int32_t h, int32_t m,
                                                   int32_t s);
    static bool isTwoPointCrossHMS(int64_t preTime, int64_t afterTime, int32_t h, int32_t m,
                                   int32_t s);
    // (0, 0, 0) when the days differ; else the first listed time passed between the two.
    static std::optional<TimeHMS> isTwoPointDifferentDayOrCrossSomeHMS(
        int64_t preTime, int64_t afterTime, const std::vector<TimeHMS>& HMSs);
    static int32_t HowManySecondsToRefresh_WillRefreshWhenCrossDay(
        int64_t longTime, const std::vector<TimeHMS>& HMSs);

    // ---- server time
    // The HTTP date (or one with a numeric zone) in UTC; the smallest date, with an error line,
    // when it does not read.
    static DateTime GMT2DateTime(const std::string& gmt);
    // Same, reporting failure instead of a date.
    static std::optional<DateTime> TryGMT2DateTime(const std::string& gmt, std::string& error);
    // Starts a request that waits across frames; one callback runs when it ends (none when the
    // answer has no Date header, which is logged).
    void GetServerTime(SuccessCallback successedCallback, FailureCallback failedCallback);
    int32_t pendingRequests() const { return static_cast<int32_t>(requests_.size()); }

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    struct Pending {
        std::unique_ptr<ServerTimeRequest> request;
        SuccessCallback success;
        FailureCallback failure;
    };
    void Complete(Pending& p);
    std::vector<Pending> requests_;
};
