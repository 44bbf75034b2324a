/*
 * Runs one program many times with different arguments, a limited number at once, and collects
 * each run's standard output and how it ended. RunChildren keeps the free slots filled through
 * Start, gathers output from all the pipes with a single poll, and calls Reap once a pipe has
 * reached its end. Where processes are not available, the same functions report that instead.
 */
#include "engine/app/child_processes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#define INKBLADE_HAS_PROCESSES 1
extern char** environ;
#endif

namespace engine {

#if INKBLADE_HAS_PROCESSES

std::string SelfExecutable(const char* argv0) {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return std::string(buf, static_cast<size_t>(n));
    // A bare name was found through PATH; realpath would look for it in the current folder, so it
    // gives an empty result.
    if (!argv0 || !std::strchr(argv0, '/')) return {};
    char* real = realpath(argv0, nullptr);
    if (!real) return {};
    std::string path = real;
    std::free(real);
    return path;
}

namespace {
struct Running {
    size_t index = 0;
    pid_t pid = -1;
    int fd = -1;  // the read end of its output pipe; -1 once it reached its end
};

bool Start(const std::string& program, const std::vector<std::string>& args, Running& r,
           ChildOutcome& o) {
    int fds[2];
    // Close-on-exec keeps this pipe's ends out of other children. An inherited write end would
    // hold the pipe open after its own child had exited. The dup2 copy on the child's stdout does
    // not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        o.error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    std::vector<std::string> own;
    own.reserve(args.size() + 1);
    own.push_back(program);
    own.insert(own.end(), args.begin(), args.end());
    // These pointers lead into the strings of `own`, so they are taken only after it is complete,
    // and it must live until the spawn returns.
    std::vector<char*> argv;
    for (std::string& a : own)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or reading would never reach the end of the output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        o.error = "cannot start " + program + ": " + std::strerror(rc);
        return false;
    }
    o.started = true;
    r.pid = pid;
    r.fd = fds[0];
    return true;
}

void Reap(Running& r, ChildOutcome& o) {
    int status = 0;
    while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
}
}  // namespace

// Outcomes keep the order of argLists, while `done` is called in the order the runs finish. A
// `jobs` below 1 counts as 1.
std::vector<ChildOutcome> RunChildren(
    const std::string& program, const std::vector<std::vector<std::string>>& argLists, int jobs,
    const std::function<void(size_t, const ChildOutcome&)>& done) {
    std::vector<ChildOutcome> outcomes(argLists.size());
    const size_t most = static_cast<size_t>(std::max(1, jobs));
    std::vector<Running> running;
    size_t next = 0;
    for (;;) {
        // With 5 lists and 2 jobs, runs 0 and 1 start first and run 2 waits for a free slot. A run
        // that fails to start takes no slot and is reported at once.
        while (running.size() < most && next < argLists.size()) {
            Running r;
            r.index = next;
            if (Start(program, argLists[next], r, outcomes[next]))
                running.push_back(r);
            else if (done)
                done(next, outcomes[next]);
            ++next;
        }
        if (running.empty()) break;
        std::vector<pollfd> polls;
        for (const Running& r : running)
            polls.push_back({r.fd, POLLIN, 0});
        // An interrupted poll leaves revents at 0, so this pass reads nothing and the loop polls
        // again.
        if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
        // polls[i] belongs to running[i] only while `running` is unchanged, so finished entries
        // are erased in a separate loop afterwards.
        for (size_t i = 0; i < running.size(); ++i) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Running& r = running[i];
            char buf[4096];
            // One read per ready pipe and pass, so a child with much output does not hold up the
            // others; what remains makes the next poll return at once.
            const ssize_t n = read(r.fd, buf, sizeof buf);
            if (n > 0) {
                outcomes[r.index].out.append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(r.fd);
                r.fd = -1;
            }
        }
        // Those whose output ended have exited, or are about to: wait for them.
        for (auto it = running.begin(); it != running.end();) {
            if (it->fd >= 0) {
                ++it;
                continue;
            }
            Reap(*it, outcomes[it->index]);
            if (done) done(it->index, outcomes[it->index]);
            it = running.erase(it);
        }
    }
    return outcomes;
}

#else

std::string SelfExecutable(const char*) {
    return {};
}

// Every run gets an error and is still passed to `done`, so callers that count finished runs reach
// the full number.
std::vector<ChildOutcome> RunChildren(
    const std::string&, const std::vector<std::vector<std::string>>& argLists, int,
    const std::function<void(size_t, const ChildOutcome&)>& done) {
    std::vector<ChildOutcome> outcomes(argLists.size());
    for (size_t i = 0; i < outcomes.size(); ++i) {
        outcomes[i].error = "this build cannot start other processes";
        if (done) done(i, outcomes[i]);
    }
    return outcomes;
}

#endif

}  // namespace engine
