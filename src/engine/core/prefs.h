#pragma once
// The per-user preference store: integers, floats and strings by key, kept in one JSON file
// ("prefs.json") that is replaced atomically on Flush (temporary file in the same folder, fsync,
// rename, fsync of the folder), so a crash at any point leaves the old or the new file.
//
// File: {"format": 1, "ints": {...}, "floats": {...}, "strings": {...}}. A file that does not
// parse (or is over 1 MiB) is moved aside to "prefs.json.corrupt" (".corrupt.2" and on when that
// is taken) with one log line and the defaults apply; entries of the wrong type and unknown
// sections are skipped with a log line. Only a regular file is read: a FIFO, a device, a link out
// of the folder or an unreadable file gives the defaults, one line, and is never written over.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Prefs {
  public:
    static constexpr int kFormatVersion = 1;

    // Points the store at a folder and reads its file (creating the folder, private to the user,
    // if needed). An empty folder: defaults only, nothing is stored.
    static void Open(const std::string& folder);
    // Forgets everything in memory and detaches from any folder (tests).
    static void Reset();
    static const std::string& folder();
    static std::string filePath();

    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file if anything changed; false when the write failed (logged, memory kept).
    static bool Flush();

    // The steps of a write, for fault-injection tests: returning true from the hook at a step
    // makes the write stop there as if the process had died.
    enum class WriteStep { OpenTemp, WriteHalf, WriteAll, SyncTemp, Rename, SyncFolder };
    static void SetFaultHook(std::function<bool(WriteStep)> hook);
    // Runs after each file fully written (the browser build copies the folder to the page's
    // lasting storage then); not after a write that failed.
    static void SetWrittenHook(std::function<void()> hook);

  private:
    static void Load();
};

}  // namespace engine
