/*
 * Pins down the exact text that BaseLog writes and which of it LogPool keeps. BaseLog::Log writes
 * to the engine log and, while poolSwitch returns true, to the pool as well, whereas Print reaches
 * the engine log alone. Both the pool and the switch are global, so the fixture resets them around
 * each test. Its LogCapture member lives longer than SetUp and TearDown and sees each line written
 * in between.
 */
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "kit/tools/base_log.h"
#include "log_capture.h"

namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LogPool::GetInstance().Clear();
        BaseLog::poolSwitch = [] { return true; };
    }
    void TearDown() override {
        BaseLog::poolSwitch = nullptr;
        LogPool::GetInstance().Clear();
    }
    LogCapture log;
};

TEST_F(LogTest, PoolKeepsTheLatestLinesAfterOverflow) {
    for (int i = 1; i <= 89; ++i)
        BaseLog::Log("line " + std::to_string(i));
    const auto& queue = LogPool::GetInstance().logQueue();
    ASSERT_EQ(queue.size(), 88u);
    EXPECT_EQ(queue.front(), "line 2");
    EXPECT_EQ(queue.back(), "line 89");
    std::string all = LogPool::GetInstance().GetLog();
    // Searching backwards from position 0 can match only at the start, which makes this a
    // starts-with test.
    EXPECT_EQ(all.rfind("line 2\r\nline 3\r\n", 0), 0u);
    EXPECT_TRUE(all.ends_with("line 89\r\n"));
}

TEST_F(LogTest, PoolTakesLinesOnlyWhileTheSwitchIsOn) {
    // An unset switch counts as off: the line still reaches the engine log but not the pool.
    BaseLog::poolSwitch = nullptr;  // no settings component
    BaseLog::Log("unpooled");
    BaseLog::poolSwitch = [] { return false; };
    BaseLog::Log("switched off");
    BaseLog::poolSwitch = [] { return true; };
    // The switch is on here, so an empty pool shows that Print bypasses it.
    BaseLog::Print("printed");
    EXPECT_TRUE(LogPool::GetInstance().logQueue().empty());
    EXPECT_EQ(LogPool::GetInstance().GetLog(), "");
    EXPECT_TRUE(log.Contains("unpooled"));
    EXPECT_TRUE(log.Contains("printed"));
}

TEST_F(LogTest, FormsWriteTheirExactText) {
    Array2D<int> grid(2, 3);  // 2 along the first dimension, 3 lines
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            grid(i, j) = i * 10 + j;
    std::vector<std::map<std::string, std::string>> maps = {{{"a", "1"}, {"b", "2"}}, {}};
    std::vector<std::vector<int>> nested = {{1, 2}, {3}};

    // The forms differ in their separators: a vector has no line break after its last item, while
    // a std::array does. Passing false puts the items on one line with a comma after each, and for
    // nested lists true gives each inner list its own line.
    BaseLog::Log(std::vector<int>{1, 2, 3});
    BaseLog::Log(std::vector<int>{});
    BaseLog::Log(std::array<int, 2>{4, 5});
    BaseLog::Log(grid);
    BaseLog::Log(std::vector<int>{1, 2}, false);
    BaseLog::Log(nested, true);
    BaseLog::Log(maps);
    BaseLog::Log(42);
    BaseLog::Log(2.5f);

    std::vector<std::string> expected = {
        "1\r\n2\r\n3",
        "",
        "4\r\n5\r\n",
        "0 , 10 , \r\n1 , 11 , \r\n2 , 12 , \r\n",
        "1,2,",
        "1,2,\r\n3,\r\n",
        "0 - a : 1 , b : 2 , \r\n1 - \r\n",
        "42",
        "2.5",
    };
    EXPECT_EQ(log.lines, expected);
    // One call makes one pool entry, even for the empty vector, whose text is "".
    EXPECT_EQ(LogPool::GetInstance().logQueue().size(), expected.size());
}

// A null list pointer writes no line at all, unlike an empty list, which writes an empty one.
TEST_F(LogTest, AbsentListLogsNothing) {
    const std::vector<int>* absent = nullptr;
    BaseLog::Log(absent);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(LogPool::GetInstance().logQueue().empty());
}

TEST_F(LogTest, PrintFormsStayOutOfThePool) {
    auto a = engine::Node::New("a");
    a->anchoredPosition = {12.34f, -3.5f};
    std::vector<engine::Node*> nodes = {a.get(), nullptr};

    BaseLog::Print({"x", "y"});
    BaseLog::Print(std::array<int, 3>{1, 2, 3});
    // The number picks the layout: 1 lists a flat vector, 2 runs nested vectors together into one
    // line, and 3 yields an empty text for this flat vector.
    BaseLog::Print(std::vector<int>{1, 2}, 1);
    BaseLog::Print(std::vector<std::vector<int>>{{1}, {2, 3}}, 2);
    BaseLog::Print(std::vector<int>{1, 2}, 3);
    // Coordinates keep one decimal, so 12.34 becomes 12.3, and a null node leaves a comment line
    // in its place.
    BaseLog::PrintAnchoredPosition(nodes);

    std::vector<std::string> expected = {
        " , x , y",     "1,2,3", "1 , 2 , ",
        "1 , 2 , 3 , ", "",      "{\r\n    engine::Vec2(12.3f, -3.5f),\r\n    // absent node\r\n}",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(LogPool::GetInstance().logQueue().empty());
}

}  // namespace
