#pragma once
// The folder the game's data files live in (the shipped content, or --data-dir), and the one way
// a relative name becomes a path in it: a name that would climb out of the folder is refused.
#include <cstddef>
#include <string>

class DataFolder {
  public:
    // Empty: the content folder of the source tree the build came from.
    static inline std::string root;
    static std::string Root();

    // `relative` may use backslashes or slashes. False, with `error` saying why, when the name is
    // absolute, holds a ".." segment or a NUL, or leads (through links) outside the folder.
    static bool Resolve(const std::string& relative, std::string& path, std::string& error);

    // Reads a whole UTF-8 text file, dropping a leading byte-order mark. Refuses files over
    // `maxBytes`, files holding NUL bytes and invalid UTF-8, naming the line and byte.
    static inline size_t maxBytes = size_t(4) << 20;
    static bool ReadText(const std::string& path, std::string& text, std::string& error);
};
