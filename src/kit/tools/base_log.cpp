/*
 * Sends lines to the developer log and, if poolSwitch is set and answers true, also to one shared
 * pool that drops its oldest lines.
 */
#include "kit/tools/base_log.h"

#include "engine/core/log.h"

LogPool& LogPool::GetInstance() {
    static LogPool pool;
    return pool;
}

void LogPool::Push(const std::string& log) {
    logQueue_.push_back(log);
    // A loop, since capacity may have been lowered by more than one line; the empty() test ends it
    // if capacity is negative.
    while (static_cast<int>(logQueue_.size()) > capacity && !logQueue_.empty())
        logQueue_.pop_front();
}

std::string LogPool::GetLog() const {
    std::string out;
    for (auto& l : logQueue_)
        out += l + BaseLog::kLineBreak;
    return out;
}

void BaseLog::Log(const std::string& log) {
    engine::Log::Debug(log);
    if (poolSwitch && poolSwitch()) LogPool::GetInstance().Push(log);
}

void BaseLog::Print(const std::string& op) {
    engine::Log::Debug(op);
}

void BaseLog::Print(std::initializer_list<std::string> strs) {
    Print(std::vector<std::string>(strs));
}

void BaseLog::Print(const std::vector<std::string>& strs) {
    std::string out;
    for (auto& s : strs)
        out += " , " + s;
    Print(out);
}
