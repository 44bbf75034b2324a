// Child processes started from argument lists: their output is collected whole and in the
// lists' order whatever order they end in, arguments reach them untouched, and a failure to
// start or a non-zero exit is an outcome, not a crash.
#include "engine/app/child_processes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChildProcesses, OutputsComeBackInTheListsOrderWithTheirArgumentsUntouched) {
    std::vector<std::vector<std::string>> lists;
    for (int i = 0; i < 12; ++i)
        lists.push_back({"-c", "printf '%s|' \"$@\"; sleep 0.0$((12 - $0))", std::to_string(i),
                         "a b", "$HOME;rm", "*"});
    int heard = 0;
    const auto outcomes = engine::RunChildren(
        "/bin/sh", lists, 3, [&](size_t, const engine::ChildOutcome&) { ++heard; });
    ASSERT_EQ(outcomes.size(), lists.size());
    EXPECT_EQ(heard, 12);
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_TRUE(outcomes[i].started);
        EXPECT_EQ(outcomes[i].exitCode, 0);
        EXPECT_EQ(outcomes[i].out, "a b|$HOME;rm|*|") << i;
    }
}

TEST(ChildProcesses, AFailureIsAnOutcome) {
    const auto outcomes = engine::RunChildren(
        "/bin/sh", {{"-c", "exit 3"}, {"-c", "kill -9 $$"}, {"-c", "echo out; echo err >&2"}}, 8);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].exitCode, 3);
    EXPECT_EQ(outcomes[1].signal, 9);
    EXPECT_EQ(outcomes[1].exitCode, -1);
    EXPECT_EQ(outcomes[2].out, "out\n") << "standard error is not mixed in";
    const auto none = engine::RunChildren("/no/such/program", {{}}, 1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0].started);
    EXPECT_NE(none[0].error.find("/no/such/program"), std::string::npos) << none[0].error;
}

TEST(ChildProcesses, TheProgramFindsItself) {
    const std::string self = engine::SelfExecutable(nullptr);
    EXPECT_NE(self.find("test_engine"), std::string::npos) << self;
}

}  // namespace
