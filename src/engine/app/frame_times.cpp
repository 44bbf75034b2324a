#include "engine/app/frame_times.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(double ms) {
    int b = 0;
    if (ms > kLowestMs) b = static_cast<int>(std::log(ms / kLowestMs) / std::log(kGrowth));
    buckets_[static_cast<size_t>(std::clamp(b, 0, kBuckets - 1))] += 1;
    ++count_;
}

double FrameTimes::Percentile(double q) const {
    if (count_ == 0) return 0;
    // The same rank the exact sorted list would give.
    const auto rank = static_cast<int64_t>(std::min<double>(
        static_cast<double>(count_ - 1), q * static_cast<double>(count_ - 1) + 0.5));
    int64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += buckets_[static_cast<size_t>(b)];
        // The middle of the bucket, which is within half a step of any value in it.
        if (seen > rank) return kLowestMs * std::pow(kGrowth, b + 0.5);
    }
    return kLowestMs * std::pow(kGrowth, kBuckets);
}

}  // namespace engine
