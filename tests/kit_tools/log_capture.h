/*
 * Holding a LogCapture redirects engine::Log into its own list, and destroying it turns stderr
 * back on.
 */
#pragma once
// Collects the developer log lines a test causes, quietly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::SetStderrEnabled(false);
        engine::Log::SetCapture(
            [this](engine::Log::Level, std::string_view msg) { lines.emplace_back(msg); });
    }
    ~LogCapture() {
        // The callback holds this object's address, so it must go before the list does.
        engine::Log::SetCapture({});
        engine::Log::SetStderrEnabled(true);
    }
    // A copy's destructor would end the capture while the first object still relied on it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
