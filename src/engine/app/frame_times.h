#pragma once
// The frame-time record behind --stats: a fixed set of buckets, each 1 % wider than the one
// before, so an hour's run or a week's costs the same few kilobytes and a percentile is within
// 1 % of the exact one.
#include <array>
#include <cstdint>

namespace engine {

class FrameTimes {
  public:
    void Add(double ms);
    // The value at quantile q (0..1) of all added; 0 when none was added.
    double Percentile(double q) const;
    int64_t count() const { return count_; }

  private:
    static constexpr double kLowestMs = 0.001;  // below: counted in the first bucket
    static constexpr double kGrowth = 1.01;
    static constexpr int kBuckets = 2000;  // up to about 440 s a frame
    std::array<int64_t, kBuckets> buckets_{};
    int64_t count_ = 0;
};

}  // namespace engine
