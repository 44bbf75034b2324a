#pragma once
// The game's logging front: every line goes to the developer log and, when the settings switch
// it on, into the pool of the latest lines.
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

class LogPool {
  public:
    static inline int capacity = 88;
    static LogPool& GetInstance();
    void Push(const std::string& log);
    std::string GetLog() const;
    const std::deque<std::string>& logQueue() const { return logQueue_; }
    void Clear() { logQueue_.clear(); }

  private:
    std::deque<std::string> logQueue_;
};

class BaseLog {
  public:
    static void Log(const std::string& log);
    static void Log(const char* log) { Log(std::string(log)); }
    template <class T>
    static void Log(const T& obj) {
        Log(TextOf(obj));
    }
    // Debug log only, never the pool.
    static void Print(const std::string& op);

    // Whether the pool takes lines: answered by the settings component while it exists
    // (unset: no settings in the scene, nothing is pooled).
    static inline std::function<bool()> poolSwitch;

    template <class T>
    static std::string TextOf(const T& v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};
