// The frame-time record answers percentiles within 1 % of the exact ones, whatever the spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/frame_times.h"

using engine::FrameTimes;

namespace {
double Exact(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(std::min<double>(v.size() - 1, q * (v.size() - 1) + 0.5))];
}
}  // namespace

TEST(FrameTimes, PercentilesAreWithinOnePercentOfTheExactOnes) {
    FrameTimes empty;
    EXPECT_EQ(empty.Percentile(0.5), 0);

    // Steady frames with a few long ones, a spread over three orders, and one value only.
    std::vector<std::vector<double>> sets(3);
    for (int i = 0; i < 10000; ++i) {
        sets[0].push_back(i % 100 == 0 ? 40.0 : 2.0 + (i % 7) * 0.01);
        sets[1].push_back(0.05 * std::pow(1.0007, i));
    }
    sets[2] = {16.6};
    for (const auto& set : sets) {
        FrameTimes t;
        for (double ms : set)
            t.Add(ms);
        EXPECT_EQ(t.count(), static_cast<int64_t>(set.size()));
        for (double q : {0.0, 0.5, 0.99, 1.0})
            EXPECT_NEAR(t.Percentile(q), Exact(set, q), Exact(set, q) * 0.01) << q;
    }
}
