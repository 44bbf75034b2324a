#pragma once
// Runs copies of a program as child processes, a few at a time, and collects what each wrote to
// its standard output. Each child is started straight from an argument list (no shell reads it),
// so nothing in an argument is ever interpreted.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ChildOutcome {
    bool started = false;  // false: it could not be started (`error` says why)
    int exitCode = -1;     // its exit code when it exited, else -1
    int signal = 0;        // the signal that ended it, else 0
    std::string out;       // everything it wrote to its standard output
    std::string error;     // why it could not be started
};

// The running program's own file, to start copies of it: /proc/self/exe where there is one, else
// `argv0` made absolute. Empty when neither can be found.
std::string SelfExecutable(const char* argv0);

// Starts `program` once per argument list (the lists leave out the program's name), at most
// `jobs` at a time, and waits for all. `done` (optional) hears each outcome as its child ends, in
// the order they end. Their standard error is discarded; the outcomes are in the lists' order.
std::vector<ChildOutcome> RunChildren(
    const std::string& program, const std::vector<std::vector<std::string>>& argLists, int jobs,
    const std::function<void(size_t index, const ChildOutcome&)>& done = {});

}  // namespace engine
