#pragma once
// UTF-8 text files inside the application's data folder. Every path is relative to that folder
// ("\" and "/" both separate); a path that would leave it (an absolute path, a ".." segment, a
// symbolic link pointing outside) is refused with a log line, and the operation reports failure.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class FileTools {
  public:
    enum class FileMode : int32_t {
        CreateNew = 1,     // a new file; fails when it exists
        Create = 2,        // a new or emptied file
        Open = 3,          // an existing file, written from its start
        OpenOrCreate = 4,  // as Open, creating it when missing
        Truncate = 5,      // an existing file, emptied
        Append = 6,        // written at the end, creating it when missing
    };

    // The folder every path is resolved in (unset: the application's data folder).
    static std::filesystem::path root();
    static void root(std::filesystem::path folder);

    // The whole text (a leading byte-order mark dropped); nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Creates the missing folders (logging each), then writes the content and a line break,
    // replacing the file when bClear or when it does not exist, else appending.
    static bool Write(const std::string& path, const std::string& content, bool bClear);
    // The text as it is, replacing the file.
    static bool WriteAllText(const std::string& path, const std::string& content);
    // The content in the given mode; the two create modes put a byte-order mark first.
    static bool WriteFileStream(const std::string& path, const std::string& content,
                                FileMode fileMode);
    static bool AppendFileStream(const std::string& path, const std::string& content) {
        return WriteFileStream(path, content, FileMode::Append);
    }

    // The full path of `path` inside the root, or nothing (logged) when it would leave it.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);

  private:
    static inline std::optional<std::filesystem::path> root_;
};
