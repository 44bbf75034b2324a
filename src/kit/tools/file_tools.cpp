/*
 * Reads and writes files named by paths relative to one data folder. Every read or write first
 * passes its path through Resolve, which logs and refuses what does not stay under root(), and
 * then works on the full path it returns. The writing methods differ in how they treat an existing
 * file, whether they add a byte order mark or a line end, and whether they create folders; all of
 * them hand the bytes to WriteBytes.
 */
#include "kit/tools/file_tools.h"

#include <cstdio>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {
// WriteFileStream puts this mark before the content in its two creating modes, and Read removes it
// again; the 3 erased there is its length.
constexpr char kBom[] = "\xEF\xBB\xBF";

void Refuse(const std::string& path, const std::string& why) {
    engine::Log::Warning("FileTools: 拒绝路径【" + path + "】：" + why);
}

// Compares whole path components, not characters: "/data/save2" is not inside "/data/save", though
// the text begins the same. The base itself counts as inside.
bool Inside(const fs::path& candidate, const fs::path& base) {
    auto c = candidate.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++c) {
        if (b->empty()) continue;  // a trailing separator of the base
        if (c == candidate.end() || *c != *b) return false;
    }
    return true;
}

bool WriteBytes(const fs::path& file, const char* mode, const std::string& bytes, bool atStart) {
    std::FILE* f = std::fopen(file.c_str(), mode);
    if (!f) {
        engine::Log::Warning("FileTools: 无法打开文件【" + file.string() + "】");
        return false;
    }
    if (atStart) std::fseek(f, 0, SEEK_SET);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts as well. It stands
    // left of && so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) engine::Log::Warning("FileTools: 写入文件失败【" + file.string() + "】");
    return ok;
}
}  // namespace

fs::path FileTools::root() {
    // The default folder is looked up on first use, unless root(folder) has set one before.
    if (!root_) root_ = fs::path(engine::App::DefaultDataDir());
    return *root_;
}

void FileTools::root(fs::path folder) {
    root_ = std::move(folder);
}

std::optional<fs::path> FileTools::Resolve(const std::string& path) {
    std::string normal = path;
    // Backslashes are turned first, so that the checks below see the components: "a\..\b" becomes
    // "a/../b" and is refused, even though it would end up inside the folder.
    for (auto& c : normal)
        if (c == '\\') c = '/';
    fs::path relative(normal);
    if (normal.empty()) {
        Refuse(path, "路径为空");
        return std::nullopt;
    }
    if (relative.has_root_path()) {
        Refuse(path, "不允许绝对路径");
        return std::nullopt;
    }
    for (const auto& part : relative)
        if (part == "..") {
            Refuse(path, "不允许“..”");
            return std::nullopt;
        }
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(root(), ec), ec);
    fs::path full = base / relative;
    // weakly_canonical follows links in the part of the path that exists and accepts a missing
    // rest, so a file still to be created can be checked too. The result serves only for this
    // comparison; the caller gets the unresolved full path.
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !Inside(real, base)) {
        Refuse(path, "指向数据目录之外");
        return std::nullopt;
    }
    // A dangling link is not resolved above, yet opening it would follow it.
    if (fs::is_symlink(fs::symlink_status(full, ec)) && !fs::exists(full, ec)) {
        Refuse(path, "指向不存在目标的符号链接");
        return std::nullopt;
    }
    return full;
}

std::optional<std::string> FileTools::Read(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::FILE* f = std::fopen(file->c_str(), "rb");
    if (!f) {
        engine::Log::Warning("FileTools: 无法读取文件【" + file->string() + "】");
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, n);
    // fread returns 0 both at the end and on an error, so the stream must be asked before it is
    // closed. Text read before an error is dropped; an empty file gives an empty string, not
    // nullopt.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        engine::Log::Warning("FileTools: 读取文件出错【" + file->string() + "】");
        return std::nullopt;
    }
    if (text.rfind(kBom, 0) == 0) text.erase(0, 3);
    return text;
}

bool FileTools::Write(const std::string& path, const std::string& content, bool bClear) {
    auto file = Resolve(path);
    if (!file) return false;
    fs::path folder = file->parent_path();
    engine::Log::Debug("1. 输出文件：" + file->string() + " ； 目录：" + folder.string());
    // The missing folders from the outermost in.
    std::vector<fs::path> missing;
    std::error_code ec;
    // Collects from the innermost folder outwards, hence the reversed loop below: for "a/b/c.txt"
    // with neither folder present it creates a, then b. The break ends the walk at a root, which
    // is its own parent.
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        engine::Log::Debug("2. 目录不存在：" + it->string());
        // create_directory also returns false, with no error set, when the folder already exists;
        // only a real error stops the write.
        if (!fs::create_directory(*it, ec) && ec) {
            engine::Log::Warning("FileTools: 无法创建目录【" + it->string() + "】：" +
                                 ec.message());
            return false;
        }
        engine::Log::Debug("3. 创建目录：" + it->string());
    }
    bool replace = bClear || !fs::exists(*file, ec);
    return WriteBytes(*file, replace ? "wb" : "ab", content + "\r\n", false);
}

bool FileTools::WriteAllText(const std::string& path, const std::string& content) {
    // Unlike Write, this adds no line end and creates no folders, so the parent folder must exist.
    auto file = Resolve(path);
    return file && WriteBytes(*file, "wb", content, false);
}

bool FileTools::WriteFileStream(const std::string& path, const std::string& content,
                                FileMode fileMode) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    bool exists = fs::exists(*file, ec);
    switch (fileMode) {
        case FileMode::CreateNew:
            if (exists) {
                engine::Log::Warning("FileTools: 文件已存在【" + file->string() + "】");
                return false;
            }
            return WriteBytes(*file, "wb", kBom + content, false);
        case FileMode::Create:
            return WriteBytes(*file, "wb", kBom + content, false);
        case FileMode::Open:
        case FileMode::Truncate:
            if (!exists) {
                engine::Log::Warning("FileTools: 文件不存在【" + file->string() + "】");
                return false;
            }
            // "r+b" overwrites from the start without shortening the file: "XY" written over
            // "abcdef" leaves "XYcdef". Truncate empties the file first.
            return WriteBytes(*file, fileMode == FileMode::Open ? "r+b" : "wb", content, true);
        case FileMode::OpenOrCreate:
            return WriteBytes(*file, exists ? "r+b" : "wb", content, true);
        case FileMode::Append:
            // "ab" creates a missing file, so Append needs no check for existence, unlike Open and
            // Truncate.
            return WriteBytes(*file, "ab", content, false);
    }
    engine::Log::Warning("FileTools: 未知的文件模式");
    return false;
}
