/*
 * Draws from the shared static generator after seeding it in each test, so results do not depend
 * on test order. Integer ranges leave out the upper bound, float ranges are only held within both,
 * and an empty or reversed integer range gives its first argument.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"

using engine::Random;

TEST(Random, IntegerDrawExcludesMaxAndCoversTheRange) {
    Random::InitState(1);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[Random::Range(-2, 4)];
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    // 6000 draws over six values average 1000 each, so 800 allows for chance but catches a skewed
    // mapping.
    for (auto& [v, n] : seen)
        EXPECT_GT(n, 800) << v;
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatDrawStaysInsideBothBounds) {
    Random::InitState(2);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::Range(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.999f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i)
        a.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 1000), a[i]);
}
