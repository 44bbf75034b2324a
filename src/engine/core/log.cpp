#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
std::FILE* g_file = nullptr;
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
    if (g_stderr || level == Level::Error)
        std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(msg.size()), msg.data());
    if (g_file) {
        std::fprintf(g_file, "[%s] %.*s\n", Tag(level), static_cast<int>(msg.size()), msg.data());
        std::fflush(g_file);
    }
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    g_file = std::fopen(path.c_str(), "a");
    if (!g_file) {
        std::fprintf(stderr, "[error] cannot open the log file %s\n", path.c_str());
        return false;
    }
    g_path = path;
    return true;
}

void Log::CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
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
