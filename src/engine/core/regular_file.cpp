/*
 * Opens, reads and writes files through POSIX calls, reporting failure in return values.
 * OpenRegularFile looks at the path with lstat, chooses extra open flags from what it saw, opens,
 * and then checks the descriptor with fstat, since the path may change in between. ReadRegularFile
 * builds on it and turns its outcome into a ReadStatus. WriteAllToFd and MakePrivateFolder work
 * independently of both.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
FileOpen Refuse(const char* why) {
    FileOpen r;
    r.refused = true;
    r.error = why;
    return r;
}

// A link is followed only when it stays in its own folder (prefs.json -> prefs.v1.json).
bool LinkStaysInFolder(const fs::path& link) {
    // An error at any step counts as leaving the folder, so a link that cannot be resolved is
    // refused.
    std::error_code ec;
    const fs::path abs = fs::absolute(link, ec);
    if (ec) return false;
    const fs::path folder = fs::weakly_canonical(abs.parent_path(), ec);
    if (ec) return false;
    // Resolved by hand: a dangling link would otherwise pass as the folder's own name.
    fs::path target = fs::read_symlink(abs, ec);
    if (ec) return false;
    // A relative target starts from the link's folder, not the working directory: in /a,
    // prefs.v1.json becomes /a/prefs.v1.json and passes, ../b/x becomes /b/x and fails.
    if (target.is_relative()) target = abs.parent_path() / target;
    target = fs::weakly_canonical(target, ec);
    return !ec && target.parent_path() == folder;
}
}  // namespace

FileOpen OpenRegularFile(const std::string& path, int flags, unsigned mode) {
    FileOpen r;
    struct stat st {};
    int extra = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (!LinkStaysInFolder(path)) return Refuse("is a link out of its folder");
        } else {
            if (!S_ISREG(st.st_mode)) return Refuse("is not a regular file");
            extra |= O_NOFOLLOW;  // nothing may swap a link in between the look and the open
        }
    } else if (errno == ENOENT) {
        if (!(flags & O_CREAT)) {
            r.missing = true;
            r.error = std::strerror(ENOENT);
            return r;
        }
        // The path was absent at the look, so this call must create it: if something appears there
        // first, O_EXCL makes the open fail. A new file has nothing to truncate.
        extra |= O_NOFOLLOW | O_EXCL;
        flags &= ~O_TRUNC;
    } else {
        r.error = std::strerror(errno);
        return r;
    }
    // O_NONBLOCK: a FIFO swapped in after the look still cannot hang the open.
    int fd = ::open(path.c_str(), flags | extra, static_cast<mode_t>(mode));
    if (fd < 0) {
        if (errno == ELOOP) return Refuse("is a link out of its folder");
        r.missing = errno == ENOENT;
        r.error = std::strerror(errno);
        return r;
    }
    // The descriptor cannot be swapped as a path can. For a followed link this is also the first
    // check of the target's type.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refuse("is not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The caller now owns the descriptor and must close it.
    r.fd = fd;
    return r;
}

FileRead ReadRegularFile(const std::string& path, size_t maxBytes) {
    FileRead r;
    FileOpen f = OpenRegularFile(path, O_RDONLY);
    if (f.fd < 0) {
        r.status = f.missing   ? ReadStatus::Missing
                   : f.refused ? ReadStatus::Refused
                               : ReadStatus::Failed;
        r.error = f.error;
        return r;
    }
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The text read so far is kept here, so callers must go by the status.
            r.status = ReadStatus::Failed;
            r.error = std::strerror(errno);
            break;
        }
        if (n == 0) {
            r.status = ReadStatus::Ok;
            break;
        }
        // Checked before appending, so the text never outgrows the cap: exactly maxBytes is Ok,
        // one byte more is TooLarge.
        if (r.text.size() + static_cast<size_t>(n) > maxBytes) {
            r.status = ReadStatus::TooLarge;
            r.error = "is larger than " + std::to_string(maxBytes) + " bytes";
            r.text.clear();
            break;
        }
        r.text.append(buf, static_cast<size_t>(n));
    }
    ::close(f.fd);
    return r;
}

bool WriteAllToFd(int fd, const char* data, size_t len) {
    while (len > 0) {
        ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A write of 0 bytes sets no errno, and retrying it could loop forever.
            errno = EIO;
            return false;
        }
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool MakePrivateFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    const fs::path p(folder);
    // The error is dropped because mkdir below fails too when the parent is absent.
    if (p.has_parent_path() && p.parent_path() != p) fs::create_directories(p.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = std::strerror(errno);
        return false;
    }
    // EEXIST also comes back when a plain file has this name.
    if (!fs::is_directory(p, ec)) {
        error = "is not a folder";
        return false;
    }
    return true;
}

}  // namespace engine
