#pragma once
// The developer log: lines go to stderr and, once a file is opened, to the log file. Never shown
// to the player.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    enum class Level { Debug, Warning, Error };
    static void Debug(std::string_view msg) { Write(Level::Debug, msg); }
    static void Warning(std::string_view msg) { Write(Level::Warning, msg); }
    static void Error(std::string_view msg) { Write(Level::Error, msg); }
    static void Write(Level level, std::string_view msg);

    // Appends to `path` from now on; false (and a line on stderr) when it cannot be opened or is
    // no regular file (a FIFO, a device, a link out of its folder). A write that fails later
    // closes it with one line on stderr, which then gets every line.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static const std::string& filePath();
    // Quiet stderr (tests keep their output readable); the file still gets every line.
    static void SetStderrEnabled(bool on);
    // Lets a test capture lines. Replaces any previous capture; empty function to stop.
    static void SetCapture(std::function<void(Level, std::string_view)> fn);
};

}  // namespace engine
