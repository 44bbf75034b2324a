#pragma once
// Opening the game's own files (preferences, the log, screenshots) without being led astray: only
// a regular file is opened, never a FIFO (which would block the start), a device or a link that
// points out of the file's folder, and a read stops at a size cap.
#include <cstddef>
#include <string>

namespace engine {

struct FileOpen {
    int fd = -1;           // open, blocking, close-on-exec; -1 when refused or failed
    bool missing = false;  // the file does not exist (and was not to be created)
    bool refused = false;  // it exists but is not a regular file, or links out of its folder
    std::string error;     // why it was refused, for one log line
};

// `flags` are those of open(2) (O_RDONLY, O_WRONLY | O_CREAT | O_APPEND, ...).
FileOpen OpenRegularFile(const std::string& path, int flags, unsigned mode = 0600);

enum class ReadStatus { Ok, Missing, Refused, TooLarge, Failed };
struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    std::string text;
    std::string error;
};
// Reads a whole regular file of at most `maxBytes`.
FileRead ReadRegularFile(const std::string& path, size_t maxBytes);

// Writes all of `data` to `fd`; false (errno set) on a short or failed write.
bool WriteAllToFd(int fd, const char* data, size_t len);

// Makes `folder` (and its parents) with the last one private to the user; false with `error`.
bool MakePrivateFolder(const std::string& folder, std::string& error);

}  // namespace engine
