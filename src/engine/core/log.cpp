/*
 * Sends each log line first to the capture function, then to stderr, then to the log file,
 * skipping whichever is not in force. The variables below hold this routing for the whole process,
 * and opening or closing a file changes it: while a file is open, debug lines go there and not to
 * the terminal. A failed write drops the file and turns stderr back on.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/regular_file.h"

namespace engine {

namespace {
// -1 stands for no open file; g_path is empty then too.
int g_file = -1;
std::string g_path;
bool g_stderr = true;
std::function<void(Log::Level, std::string_view)> g_capture;

const char* Tag(Log::Level l) {
    switch (l) {
        case Log::Level::Debug:
            return "debug";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Write(Level level, std::string_view msg) {
    if (g_capture) g_capture(level, msg);
    // With a log file the terminal keeps to what a player should read: developer lines go to
    // the file only.
    const bool toTerminal =
        level == Level::Error || (g_stderr && (level != Level::Debug || g_file < 0));
    // With stderr on and a file open, Debug skips the terminal and Warning reaches both; with
    // stderr off, only Error is printed here.
    if (toTerminal)
        std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(msg.size()), msg.data());
    if (g_file >= 0) {
        std::string line = std::string("[") + Tag(level) + "] ";
        line.append(msg.data(), msg.size());
        line += '\n';
        if (!WriteAllToFd(g_file, line.data(), line.size())) {
            // Said once; the lines go on to stderr, which the player's run never lacks.
            std::fprintf(stderr,
                         "[error] the log file %s cannot be written (%s); log lines go to "
                         "stderr only from now\n",
                         g_path.c_str(), std::strerror(errno));
            // Must follow the message above, because closing clears g_path.
            CloseFile();
            g_stderr = true;
        }
    }
}

bool Log::OpenFile(const std::string& path) {
    // The old file is closed before the new one is tried, so a failed open leaves no log file at
    // all.
    CloseFile();
    FileOpen f = OpenRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
    if (f.fd < 0) {
        std::fprintf(stderr, "[error] cannot open the log file %s: %s\n", path.c_str(),
                     f.error.c_str());
        return false;
    }
    g_file = f.fd;
    g_path = path;
    return true;
}

void Log::CloseFile() {
    if (g_file >= 0) ::close(g_file);
    g_file = -1;
    g_path.clear();
}

const std::string& Log::filePath() {
    return g_path;
}
void Log::SetStderrEnabled(bool on) {
    g_stderr = on;
}
void Log::SetCapture(std::function<void(Level, std::string_view)> fn) {
    g_capture = std::move(fn);
}

}  // namespace engine
