/*
 * Points the process's standard error at an unnamed temporary file for the object's lifetime, then
 * restores it and logs what was caught line by line. Outside Linux it does nothing.
 */
#include "engine/audio/quiet_stderr.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::audio {

#if defined(__linux__)
QuietStderr::QuietStderr() {
    // Flushed first so that text buffered earlier still reaches the real standard error.
    std::fflush(stderr);
    scratch_ = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (scratch_ < 0) return;  // no scratch file: the chatter shows, nothing else is lost
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(scratch_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        ::close(scratch_);
        // Both go back to -1, so the destructor can tell from saved_ alone that nothing was
        // redirected.
        saved_ = scratch_ = -1;
    }
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::string text;
    char buf[4096];
    ::lseek(scratch_, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(scratch_, buf, sizeof buf)) > 0 && text.size() < 65536;)
        text.append(buf, static_cast<size_t>(n));
    ::close(scratch_);
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        // A last line without a newline is still logged.
        if (end == std::string::npos) end = text.size();
        if (end > from) Log::Debug("sound library: " + text.substr(from, end - from));
        from = end + 1;
    }
}
#else
QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;
#endif

}  // namespace engine::audio
