/*
 * Covers weighted and uniform picks, random positions and the Odds table. Where the boundaries
 * matter, the draw is passed in as a number through IndexForDraw or ValueForDraw, so the mapping
 * from draw to element is tested without chance. The tests that rely on real draws seed
 * engine::Random first, which makes their results repeatable. Picks differ in what they do to the
 * input: the plain selection from a vector removes what it picks, while the array and no-repeat
 * forms leave their source alone.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "kit/tools/base_log.h"
#include "kit/tools/cd_records.h"
#include "kit/tools/odds.h"
#include "kit/tools/random_tools.h"
#include "log_capture.h"

namespace {

// Names the records "a", "b", "c" and so on in order of weight, so a test can work out the index
// of a pick from its name.
std::vector<CD_String_Float> Weights(std::initializer_list<float> ws) {
    std::vector<CD_String_Float> out;
    char name = 'a';
    for (float w : ws)
        out.emplace_back(std::string(1, name++), w);
    return out;
}

// Weights are added up in order, and the first element whose running total is at least r wins. For
// {1, 0, 1} the totals are 1, 1, 2: a draw of 1 gives index 0, and 1.5 gives index 2. An empty
// list gives -1.
TEST(RandomToolsTest, DrawLandsOnTheFirstRangeHoldingIt) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0},  // all weights zero: the first element
        {{1, 0, 1}, 1, 0},  // a shared bound goes to the earlier element
        {{1, 0, 1}, 0.5f, 0}, {{1, 0, 1}, 1.5f, 2}, {{1, 0, 1}, 2, 2},  // the top of the total
        {{2, 3}, 2.0001f, 1}, {{}, 0, -1},
    };
    for (const auto& c : cases) {
        std::vector<CD_String_Float> list;
        for (float w : c.weights)
            list.emplace_back("x", w);
        EXPECT_EQ(RandomTools::IndexForDraw(list, c.r), c.expected) << "r = " << c.r;
    }
}

TEST(RandomToolsTest, WeightedPicksFollowTheWeights) {
    engine::Random::InitState(7);
    auto list = Weights({1, 0, 3});
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) {
        auto pick = RandomTools::RandomGetElement_ByRate(list);
        // Turns the one-letter name back into an index, 'c' into 2.
        counts[pick.stringValue[0] - 'a']++;
    }
    EXPECT_EQ(counts[1], 0);
    // With 4000 draws the standard deviation of a share is about 0.007, so 0.03 leaves more than
    // four deviations of room.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(RandomToolsTest, WeightedPickThroughSharedRecords) {
    engine::Random::InitState(3);
    std::vector<std::shared_ptr<CD_Int_Float>> list = {std::make_shared<CD_Int_Float>(1, 0.f),
                                                       std::make_shared<CD_Int_Float>(2, 5.f)};
    // Compares pointers, so the pick must be the record from the list and not an equal copy.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomTools::RandomGetElement_ByRate(list), list[1]);
}

TEST(RandomToolsTest, EmptyWeightedPickGivesDefaultAndLogsOutsideThePool) {
    LogCapture log;
    LogPool::GetInstance().Clear();
    // The pool is switched on so that finding it empty proves the message went around it.
    BaseLog::poolSwitch = [] { return true; };
    std::vector<CD_String_Float> empty;
    auto pick = RandomTools::RandomGetElement_ByRate(empty);
    BaseLog::poolSwitch = nullptr;
    EXPECT_EQ(pick.stringValue, "");
    EXPECT_TRUE(log.Contains("RandomGetElement_ByRate：异常"));
    EXPECT_TRUE(LogPool::GetInstance().logQueue().empty());
    // Asking for zero elements gives an empty list even when there is something to pick.
    EXPECT_TRUE(RandomTools::RandomSelectElement_ByRate(Weights({1}), 0).empty());
}

// An empty source yields a value-initialised element, 0 for int and null for a shared pointer.
TEST(RandomToolsTest, UniformPickOfEmptyIsTheDefault) {
    EXPECT_EQ(RandomTools::RandomGetElement(std::vector<int>{}), 0);
    std::vector<std::shared_ptr<int>> none;
    EXPECT_EQ(RandomTools::RandomGetElement(none), nullptr);
}

TEST(RandomToolsTest, PlainSelectionConsumesTheCallersList) {
    engine::Random::InitState(11);
    std::vector<int> list = {1, 2, 3, 4, 5};
    // Picked elements are taken out of the caller's vector: 5 minus 2 leaves 3.
    auto picked = RandomTools::RandomSelectElement(list, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(list.size(), 3u);
    // What is left and what was picked must together make up the original five, so nothing is lost
    // or doubled.
    std::vector<int> all = list;
    all.insert(all.end(), picked.begin(), picked.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5}));

    // The array form leaves its input alone; asking for everything copies it whole.
    const std::array<int, 3> array = {7, 8, 9};
    EXPECT_EQ(RandomTools::RandomSelectElement(array, 2).size(), 2u);
    std::vector<int> small = {1, 2};
    // Asking for 5 of 2 returns both in order, and in this case the caller's vector is not
    // emptied.
    EXPECT_EQ(RandomTools::RandomSelectElement(small, 5), (std::vector<int>{1, 2}));
    EXPECT_EQ(small.size(), 2u);
}

TEST(RandomToolsTest, NoRepeatPicksLeaveTheInputAndDrawDistinctPlaces) {
    engine::Random::InitState(5);
    const std::vector<int> list = {10, 20, 30, 40};
    EXPECT_EQ(RandomTools::RandomSelectElement_NoRepeated(list, 4), list);  // order unchanged
    for (int round = 0; round < 20; ++round) {
        auto picked = RandomTools::RandomSelectElement_NoRepeated(list, 3);
        // Sorting puts equal values side by side, so adjacent_find finds a repeat if there is one.
        // The four values differ, so distinct values also mean distinct places.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
        EXPECT_EQ(picked.size(), 3u);
    }
    auto weighted = Weights({1, 1, 0.5f});
    EXPECT_EQ(RandomTools::RandomSelectElement_ByRate_NoRepeated(weighted, 3).size(), 3u);
    auto two = RandomTools::RandomSelectElement_ByRate_NoRepeated(weighted, 2);
    EXPECT_NE(two[0].stringValue, two[1].stringValue);
}

// No repeat applies to places in the list, not to values: the two 1s sit at different places and
// may both be picked. Seeds are tried until that happens, and the test fails if none of the 200
// shows it.
TEST(RandomToolsTest, ElementListedTwiceCanComeUpTwice) {
    const std::vector<int> list = {1, 1, 2};
    bool twice = false;
    for (uint64_t seed = 0; seed < 200 && !twice; ++seed) {
        engine::Random::InitState(seed);
        auto picked = RandomTools::RandomSelectElement_NoRepeated(list, 2);
        twice = picked == std::vector<int>{1, 1};
    }
    EXPECT_TRUE(twice);
}

TEST(RandomToolsTest, PositionsStayInTheirAreas) {
    engine::Random::InitState(9);
    struct Case {
        engine::Vec2 pivot, lo, hi;
    };
    const engine::Rect rect{100, 100, 40, 20};  // its x and y are not used
    // The result is an offset from the pivot, running from -pivot * size to (1 - pivot) * size.
    // For a width of 40 and a pivot of 0.5 that is -20 to 20.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {40, 20}},
        {{0.5f, 0.5f}, {-20, -10}, {20, 10}},
        {{1, 1}, {-40, -20}, {0, 0}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) {
            engine::Vec2 p = RandomTools::RandomGetPosition_By_RectAndPivot(rect, c.pivot);
            // A fatal check, so a wrong range stops at the first bad point instead of reporting
            // hundreds.
            ASSERT_TRUE(p.x >= c.lo.x && p.x <= c.hi.x && p.y >= c.lo.y && p.y <= c.hi.y)
                << p.x << "," << p.y;
        }
    for (int i = 0; i < 200; ++i) {
        // Tests the square around the circle, 5 - 2 to 5 + 2 on each axis.
        engine::Vec2 p = RandomTools::RandomGetPosition_By_Center_And_Radius({5, 5}, 2);
        ASSERT_TRUE(p.x >= 3 && p.x <= 7 && p.y >= 3 && p.y <= 7);
        // Unlike the pivot form, this one starts from the rect's own corner, so x runs from 100 to
        // 140.
        engine::Vec2 q = RandomTools::RandomGetPosition_By_Rect(rect);
        ASSERT_TRUE(q.x >= 100 && q.x <= 140 && q.y >= 100 && q.y <= 120);
    }
}

TEST(OddsTest, RegionsAndDraws) {
    std::vector<OddsElement> elements = {{10, 2}, {20, 0}, {30, 3}};
    Odds odds(elements);
    EXPECT_EQ(odds.sum, 5);
    // The table writes into the caller's elements.
    EXPECT_EQ(elements[0].region, 2);
    // The regions are running totals 2, 2, 5. The element with weight 0 repeats the total before
    // it and so covers no draws.
    EXPECT_EQ(elements[1].region, 2);
    EXPECT_EQ(elements[2].region, 5);
    struct Case {
        float r;
        int32_t value;
    };
    // Here a draw must be below the region's bound, so 2 already belongs to 30, the reverse of
    // IndexForDraw, where a shared bound goes to the earlier element. A draw equal to the total
    // lies below no bound and falls back to the first value.
    for (auto c : {Case{0, 10}, Case{1.99f, 10}, Case{2, 30}, Case{4.99f, 30}, Case{5, 10}})
        EXPECT_EQ(odds.ValueForDraw(c.r), c.value) << "r = " << c.r;
    engine::Random::InitState(1);
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(odds.GetRamdomValue(), 20);
}

}  // namespace
