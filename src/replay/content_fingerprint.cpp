/*
 * Folds the table files into one 64-bit number, byte by byte, each file's name first and then its
 * text. The files are sorted beforehand, because the folder lists them in no set order and the
 * result depends on the order of mixing.
 */
#include "replay/content_fingerprint.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/regular_file.h"

namespace replay {

namespace {
// Larger than any table the game accepts.
constexpr size_t kMaxTableBytes = 16u << 20;

void Mix(uint64_t& h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
}
}  // namespace

uint64_t ContentFingerprint(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(fs::path(dataDir) / "Text" / "Editor", ec), end;
         !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    uint64_t h = 1469598103934665603ull;
    bool any = false;
    for (const fs::path& f : files) {
        const engine::FileRead read = engine::ReadRegularFile(f.string(), kMaxTableBytes);
        // A file that is unreadable or too large is left out, name and all.
        if (read.status != engine::ReadStatus::Ok) continue;
        any = true;
        Mix(h, f.filename().string());
        // The zero byte parts name from text, so "ab" with "c" differs from "a" with "bc".
        Mix(h, std::string_view("\0", 1));
        Mix(h, read.text);
    }
    return any ? h : 0;
}

}  // namespace replay
