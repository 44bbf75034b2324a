/*
 * Checks what an Event does when its listeners change the listener list while Invoke is running,
 * and how Set and Clear treat what was registered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"

using engine::Event;

TEST(Event, ListenersMayAddAndRemoveDuringInvoke) {
    Event<int> e;
    std::vector<int> calls;
    // Declared before Add, because the lambda reads it by reference when it runs, after Add's
    // result has been stored.
    Event<int>::Id self = 0;
    self = e.Add([&](int v) {
        calls.push_back(v);
        e.Remove(self);                                   // removes itself while running
        e.Add([&](int w) { calls.push_back(100 + w); });  // first called next time
    });
    e.Add([&](int v) { calls.push_back(10 + v); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    // The second listener gives 10 + 2 = 12, then the late one 100 + 2 = 102.
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
    EXPECT_EQ(e.size(), 2u);
}

TEST(Event, SetReplacesAndClearDuringInvokeStopsTheRest) {
    Event<> e;
    int a = 0, b = 0;
    e.Add([&] {
        ++a;
        e.Clear();
    });
    e.Add([&] { ++b; });
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(e.empty());
    e.Set([&] { ++b; });
    e.Set([&] { b += 10; });
    e.Invoke();
    EXPECT_EQ(b, 10);
}
