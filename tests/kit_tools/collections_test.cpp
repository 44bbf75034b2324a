/*
 * Checks the small value types and the list and array helpers, mostly through tables of input and
 * expected result. The record tests parse dash-separated text and look at which parts fall back to
 * the caller's defaults. The list and array tests concentrate on the edges: indexes out of range,
 * empty or null input, equal keys and a list passed as its own source. Where a helper reports bad
 * input, a log capture created beforehand catches the message.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "kit/tools/array_tools.h"
#include "kit/tools/cd_records.h"
#include "kit/tools/group2.h"
#include "kit/tools/list_int_point.h"
#include "kit/tools/list_tools.h"
#include "log_capture.h"

namespace {

TEST(Group2IntTest, Arithmetic) {
    struct Case {
        const char* what;
        Group2_Int got, expected;
    };
    // Division treats each component alone: (7, 3) / (0, 3) gives 0 for the zero divisor and still
    // 3 / 3 = 1 for the other. INT_MIN / -1 and INT_MAX + 1 overflow a plain int, which is
    // undefined in C++, so the operators must produce the wrapped values by other means.
    const Case cases[] = {
        {"division truncates toward zero", Group2_Int(7, -9) / 2, {3, -4}},
        {"a zero divisor gives 0 there", Group2_Int(7, 3) / Group2_Int(0, 3), {0, 1}},
        {"dividing by int zero", Group2_Int(7, 3) / 0, {0, 0}},
        {"the overflowing quotient wraps", Group2_Int(INT_MIN, 4) / -1, {INT_MIN, -4}},
        {"sum", Group2_Int(1, 2) + Group2_Int(3, -5), {4, -3}},
        {"difference", Group2_Int(1, 2) - Group2_Int(3, -5), {-2, 7}},
        {"negation", -Group2_Int(1, -2), {-1, 2}},
        {"scaled on the left", 3 * Group2_Int(1, -2), {3, -6}},
        {"component product", Group2_Int(2, 3) * Group2_Int(4, -1), {8, -3}},
        {"overflow wraps", Group2_Int(INT_MAX, 0) + Group2_Int(1, 0), {INT_MIN, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_TRUE(Group2_Int(1, 2).Equals(Group2_Int(1, 2)));
    EXPECT_NE(Group2_Int(1, 2), Group2_Int(2, 1));
    EXPECT_EQ(Group2_Int(7, -9).ToString(), "(7,-9)");
    // -2 is the sum 7 + -9; an exclusive or of the two would give -16.
    EXPECT_EQ(Group2_Int(7, -9).GetHashCode(), -2);
}

TEST(CdRecordsTest, DashTextsSplitIntoNameAndNumbers) {
    LogCapture log;
    struct Case {
        std::string text;
        std::string name;
        float f;
        int32_t i;
        bool logged;
    };
    // Missing parts keep the defaults 9 and -1 without a message. With four parts the name is
    // still taken from the first, but both numbers stay at their defaults and the text is logged.
    const Case cases[] = {
        {"火-0.5-3", "火", 0.5f, 3, false}, {"火-0.5", "火", 0.5f, -1, false},
        {"火", "火", 9.f, -1, false},       {"w-x-y-z", "w", 9.f, -1, true},
        {"", "", 9.f, -1, false},
    };
    for (const auto& c : cases) {
        // Cleared for each row, or the message of the four-part text would also count for the rows
        // after it.
        log.lines.clear();
        auto r = CD_String_Int_Float::Analysis_String_Float_Int(c.text, 9.f, -1);
        EXPECT_EQ(r.stringValue, c.name) << c.text;
        EXPECT_EQ(r.floatValue, c.f) << c.text;
        EXPECT_EQ(r.intValue, c.i) << c.text;
        EXPECT_EQ(log.Contains("解析字符串段数超长：【4】 ，【w-x-y-z】"), c.logged) << c.text;
    }
    auto ii = CD_String_Int_Int::Analysis_String_Int_Int("毒-2-7", 0, 0);
    EXPECT_EQ(ii.GetIntPoint(), IntPoint(2, 7));
    auto tooMany = CD_String_Int_Int::Analysis_String_Int_Int("a-1-2-3", 4, 5);
    // Too many parts discard even readable numbers: 1 and 2 are ignored in favour of 4 and 5.
    EXPECT_EQ(tooMany.GetIntPoint(), IntPoint(4, 5));
    // The float of a name-float text only counts with exactly two parts.
    EXPECT_EQ(CD_String_Float::Analysis_String_Float("a-1.5", 0).floatValue, 1.5f);
    EXPECT_EQ(CD_String_Float::Analysis_String_Float("a-1-2", 0.25f).floatValue, 0.25f);
    // A number part that does not read keeps the default and says so.
    log.lines.clear();
    EXPECT_EQ(CD_String_Float::Analysis_String_Float("a-x", 0.25f).floatValue, 0.25f);
    EXPECT_TRUE(log.Contains("a-x"));
}

TEST(CdRecordsTest, TextForms) {
    CD_Int_Float speed(2, 1.5f);
    // The name is built from both numbers by the constructor and has a format different from
    // ToString.
    EXPECT_EQ(speed.name, "2 - 1.5");
    EXPECT_EQ(speed.ToString(), "(2 , 1.5)");
    // These one-argument calls are setters: rate writes the float and group the int.
    speed.rate(0.5f);
    speed.group(3);
    EXPECT_EQ(speed.floatValue, 0.5f);
    EXPECT_EQ(speed.intValue, 3);
    // Ten thousand million doesn't fit in 32 bits, so a narrowed field would show here.
    EXPECT_EQ(CD_Int_Long(1, 10000000000LL).ToString(), "1\t10000000000");
}

TEST(ListIntPointTest, EndsOfAnEmptyListReadZero) {
    List_IntPoint empty;
    EXPECT_EQ(empty.FirstElement(), IntPoint());
    EXPECT_EQ(empty.LastElement(), IntPoint());
    List_IntPoint l(std::vector<IntPoint>{{1, 2}, {3, 4}});
    EXPECT_EQ(l.LastElement(), IntPoint(3, 4));
    // Set doesn't grow the list, and reading the same index yields a zero point instead of
    // failing.
    l.Set(5, {9, 9});  // out of range: nothing
    EXPECT_EQ(l[5], IntPoint());
    EXPECT_EQ(l.list.size(), 2u);
}

// A value in the second list removes each of its copies from the first: one "p" takes out both,
// and both "q" go in the second example.
TEST(ListToolsTest, MinusListKeepsOrderAndDuplicates) {
    std::vector<std::string> a = {"p", "q", "p", "r"};
    EXPECT_EQ(ListTools::MinusList(a, {"p"}), (std::vector<std::string>{"q", "r"}));
    std::vector<std::string> b = {"q", "q", "s"};
    EXPECT_EQ(ListTools::MinusList(b, a), (std::vector<std::string>{"s"}));
}

TEST(ListToolsTest, ElementMoves) {
    struct Case {
        bool forward;
        int32_t index;
        bool moved;
        std::vector<int> after;
    };
    // Forward means towards index 0: moving index 2 of {1, 2, 3} swaps it with index 1 and gives
    // {1, 3, 2}. Behind is the opposite. An element already at its end, or an index outside the
    // list, returns false and changes nothing.
    const Case cases[] = {
        {true, 0, false, {1, 2, 3}},  {true, 2, true, {1, 3, 2}},  {true, 3, false, {1, 2, 3}},
        {false, 2, false, {1, 2, 3}}, {false, 0, true, {2, 1, 3}}, {false, -1, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> list = {1, 2, 3};
        bool moved = c.forward ? ListTools::ElementMoveForward(list, c.index)
                               : ListTools::ElementMoveBehind(list, c.index);
        EXPECT_EQ(moved, c.moved) << c.forward << " " << c.index;
        EXPECT_EQ(list, c.after) << c.forward << " " << c.index;
    }
    std::vector<int> list = {1, 2};
    // Index 2 equals the size and is therefore out of range, so nothing is swapped.
    ListTools::SwapElement(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST(ListToolsTest, ExchangeSortsAreStable) {
    using P = std::pair<int, char>;
    std::vector<P> list = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
    // True means that the front element belongs after the other one. It must be false for equal
    // keys, or equal elements would swap and lose their order.
    auto greater = [](const P& front, const P& behind) { return front.first > behind.first; };
    // The letters mark the original order: b stays before e and a before c. ReverseSortList has to
    // give this same ascending result.
    const std::vector<P> sorted = {{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}};
    auto forward = list;
    ListTools::SortList(forward, greater);
    EXPECT_EQ(forward, sorted);
    auto backward = list;
    ListTools::ReverseSortList(backward, greater);
    EXPECT_EQ(backward, sorted);

    std::vector<int> keys = {3, 1, 2};
    std::vector<std::string> names = {"c", "a", "b"};
    // Only the keys are compared; each swap is repeated in the second list, so every name stays
    // with its key.
    ListTools::SortList(keys, names, [](const int& f, const int& b) { return f > b; });
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    // Lists of different lengths are left as they are.
    LogCapture log;
    std::vector<int> shorter = {1};
    keys = {2, 1};
    // Sorting would swap positions 0 and 1, and the second list has no position 1.
    ListTools::SortList(keys, shorter, [](const int& f, const int& b) { return f > b; });
    EXPECT_EQ(keys, (std::vector<int>{2, 1}));
}

TEST(ListToolsTest, ShufflesArePermutations) {
    // A fixed seed makes the shuffles repeatable.
    engine::Random::InitState(2);
    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    auto shuffled = list;
    ListTools::ShuffleList(shuffled);
    auto disarranged = list;
    ListTools::DisarrangeList(disarranged, 10);
    for (auto* v : {&shuffled, &disarranged}) {
        // Sorting back to 1 to 6 shows that no element was lost or doubled; the shuffled order
        // itself isn't checked.
        std::sort(v->begin(), v->end());
        EXPECT_EQ(*v, list);
    }
    // The cast gives the template an element type, which a bare nullptr could not.
    EXPECT_EQ(ListTools::DisarrangeList(static_cast<std::vector<int>*>(nullptr), 3), nullptr);
}

TEST(ListToolsTest, MembershipIsTheElementsOwnEquality) {
    auto a = std::make_shared<CD_String_Int>("甲", 1);
    auto twin = std::make_shared<CD_String_Int>("甲", 1);
    std::vector<std::shared_ptr<CD_String_Int>> list = {a};
    EXPECT_TRUE(ListTools::isIn(a, list));
    EXPECT_FALSE(ListTools::isIn(twin, list));  // shared records compare by identity
    // Group2_Int compares by value, so a separately built equal pair is found.
    EXPECT_TRUE(ListTools::isIn(Group2_Int(1, 2), std::vector<Group2_Int>{{1, 2}}));
}

TEST(ListToolsTest, CloneListDataSharesNothing) {
    std::vector<std::shared_ptr<CD_String_Int>> list = {std::make_shared<CD_String_Int>("甲", 1),
                                                        nullptr};
    auto copy = ListTools::CloneListData(list);
    ASSERT_EQ(copy.size(), 2u);
    // A new object with equal contents, which is why setting the copy to 5 leaves the original at
    // 1. A null entry stays null instead of being dereferenced.
    EXPECT_NE(copy[0], list[0]);
    EXPECT_EQ(copy[0]->stringValue, "甲");
    EXPECT_EQ(copy[1], nullptr);
    copy[0]->intValue = 5;
    EXPECT_EQ(list[0]->intValue, 1);
    auto shallow = ListTools::CopyList(list);
    // CopyList copies only the pointers, so both lists refer to the same records.
    EXPECT_EQ(shallow[0], list[0]);
}

TEST(ListToolsTest, JoinsAndSums) {
    std::vector<int> a = {1, 2};
    EXPECT_EQ(ListTools::toString(a), "1,2");
    EXPECT_EQ(ListTools::toString_For_Tabulation(a), "1\r\n2");
    EXPECT_EQ(ListTools::SumList(a, std::vector<int>{3}, a), (std::vector<int>{1, 2, 3, 1, 2}));
    // Source and target are the same list, so the helper must not keep reading up to a growing end
    // or through iterators that the growth invalidates.
    ListTools::AddListToAnother(a, a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 1, 2}));
}

TEST(ArrayToolsTest, IndexRemoveAndSum) {
    const std::array<int, 4> array = {5, 6, 5, 7};
    // 5 occurs at 0 and 2, and the first match wins.
    EXPECT_EQ(ArrayTools::GetIndex(5, array), 0);
    EXPECT_EQ(ArrayTools::GetIndex(7, array), 3);
    EXPECT_EQ(ArrayTools::GetIndex(8, array), -1);
    EXPECT_EQ(ArrayTools::GetIndex(1, std::vector<int>{}), -1);
    EXPECT_EQ(ArrayTools::RemoveAtArray(array, 1), (std::vector<int>{5, 5, 7}));
    LogCapture log;
    // Index 4 is one past the end: the result is a full copy and the mistake is logged.
    EXPECT_EQ(ArrayTools::RemoveAtArray(array, 4), (std::vector<int>{5, 6, 5, 7}));
    EXPECT_TRUE(log.Contains("RemoveAtArray"));
    const float floats[] = {0.5f, 1.25f};
    // Both numbers and their sum are exact in binary, so no tolerance is needed.
    EXPECT_EQ(ArrayTools::SumArray(floats), 1.75f);
    EXPECT_EQ(ArrayTools::SumArray({}), 0.f);
    EXPECT_EQ(ArrayTools::toString(array), "5,6,5,7");
}

}  // namespace
