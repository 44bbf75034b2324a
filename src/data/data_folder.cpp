/*
 * Keeps data file names within one folder and reads text files with checks. Resolve turns a
 * relative name into a full path, judging first the name itself and then where its links lead.
 * ReadText opens the path as given, so a relative name has to go through Resolve first. Both
 * return false with a reason in error and then leave their other output untouched.
 */
#include "data/data_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/text/utf8.h"

namespace fs = std::filesystem;

std::string DataFolder::Root() {
    return root.empty() ? std::string(INKBLADE_SOURCE_CONTENT_DIR) : root;
}

namespace {

bool IsInside(const fs::path& base, const fs::path& p) {
    auto b = base.begin(), be = base.end();
    auto i = p.begin(), ie = p.end();
    // Whole path segments are compared, so /data2 is not inside /data; a path that ends before the
    // base does is outside too.
    for (; b != be; ++b, ++i) {
        if (b->empty()) continue;  // a trailing separator of the base
        if (i == ie || *i != *b) return false;
    }
    return true;
}

// Byte offset of the first invalid UTF-8 sequence, or npos.
size_t FirstInvalidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const engine::text::Utf8Char c = engine::text::DecodeUtf8At(s, i);
        if (!c.valid) return i;
        i += c.length;
    }
    return std::string::npos;
}

std::string LineAndByte(const std::string& s, size_t offset) {
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (s[i] == '\n') ++line, lineStart = i + 1;
    std::ostringstream o;
    o << "line " << line << ", byte " << (offset - lineStart + 1);
    return o.str();
}

}  // namespace

bool DataFolder::Resolve(const std::string& relative, std::string& path, std::string& error) {
    std::string rel = relative;
    // Must come before the split into segments: on POSIX systems a backslash is an ordinary
    // character, and "a\..\b" would count as one segment.
    for (char& c : rel)
        if (c == '\\') c = '/';
    if (rel.find('\0') != std::string::npos) {
        error = "the name holds a NUL character";
        return false;
    }
    fs::path r(rel);
    if (rel.empty() || r.is_absolute() || r.has_root_name() || r.has_root_directory()) {
        error = "\"" + relative + "\" is not a name inside the data folder";
        return false;
    }
    // The segment is refused wherever it stands, even in a/../b, which would stay inside.
    for (const auto& part : r) {
        if (part == "..") {
            error = "\"" + relative + "\" climbs out of the data folder";
            return false;
        }
    }
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(Root()), ec);
    if (ec) base = fs::path(Root()).lexically_normal();
    fs::path full = (base / r).lexically_normal();
    // Links are resolved on both sides for the comparison only; the caller receives the unresolved
    // full path.
    fs::path real = fs::weakly_canonical(full, ec);
    if (!ec && !IsInside(base, real)) {
        error = "\"" + relative + "\" leads outside the data folder";
        return false;
    }
    path = full.string();
    return true;
}

bool DataFolder::ReadText(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "the file is missing";
        return false;
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        error = "the file cannot be read (" + ec.message() + ")";
        return false;
    }
    // Tested before the read, so an oversized file is refused without loading it.
    if (size > maxBytes) {
        error = "the file holds " + std::to_string(size) + " bytes, more than the limit of " +
                std::to_string(maxBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "the file cannot be read";
        return false;
    }
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
    if (size_t z = s.find('\0'); z != std::string::npos) {
        error = LineAndByte(s, z) + ": a NUL byte (is this a text file?)";
        return false;
    }
    if (size_t bad = FirstInvalidUtf8(s); bad != std::string::npos) {
        error = LineAndByte(s, bad) + ": invalid UTF-8 (save the file as UTF-8)";
        return false;
    }
    text = std::move(s);
    return true;
}
