/*
 * Keeps text values by key in memory and mirrors each to a file of its own. Save fills the cache
 * first and then writes the file; Load answers from the cache and reads the disk only on a miss.
 * Both derive the path from the current mode, which Awake switches from test to per-user, so the
 * same key names a different file before and after Awake. Without a per-user folder the cache
 * alone serves.
 */
#include "shell/base_data_saver.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/data_folder.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kit/tools/base_log.h"

namespace fs = std::filesystem;

namespace {

// The first non-empty choice wins: the explicit override, the preference store's folder, then the
// app's default, which may itself be empty.
std::string UserFolder() {
    if (!BaseDataSaver::persistentDataPath.empty()) return BaseDataSaver::persistentDataPath;
    if (!engine::Prefs::folder().empty()) return engine::Prefs::folder();
    return engine::App::DefaultPrefsDir();
}

std::string NoTrailingSlash(std::string s) {
    if (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

// Written next to the file and renamed over it, so a failed write keeps the old text.
bool WriteWhole(const std::string& path, const std::string& text) {
    std::error_code ec;
    // The error code is not examined here; if the folder could not be made, opening the stream
    // fails and is caught below.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace

void BaseDataSaver::Awake() {
    // Must come first: SavePath_In_Assets below depends on it and would otherwise give the test
    // folder.
    testSaveMode = false;
    if (SavePath_In_Assets().empty()) {
        engine::Log::Warning("BaseDataSaver: no per-user folder; saved data lasts this run only");
        return;
    }
    std::error_code ec;
    fs::create_directories(SavePath_In_Assets(), ec);
    if (ec) engine::Log::Warning("BaseDataSaver: cannot create " + SavePath_In_Assets());
}

std::string BaseDataSaver::SavePath_In_Assets() const {
    // No per-user folder at all: nothing is written, rather than a folder at the root.
    if (!testSaveMode && UserFolder().empty()) return {};
    // The trailing slash is dropped before one is added, so "/data/user" and "/data/user/" both
    // give "/data/user/FileDatas/".
    return testSaveMode ? NoTrailingSlash(DataFolder::Root()) + "/SaveData/"
                        : NoTrailingSlash(UserFolder()) + "/FileDatas/";
}

std::string BaseDataSaver::GetSavePath(const std::string& fileName) const {
    // With no save folder this would be a bare file name in the working directory, so Save and
    // Load test for the empty folder before calling it.
    return SavePath_In_Assets() + fileName + (testSaveMode ? ".txt" : ".data");
}

bool BaseDataSaver::IsUsableKey(const std::string& key) {
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // string would end before it.
    return !key.empty() && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool BaseDataSaver::CheckKey(const std::string& key, const char* op) const {
    if (IsUsableKey(key)) return true;
    engine::Log::Warning(std::string("BaseDataSaver: ") + op + " of key \"" + key +
                         "\" refused: a key is a file name in " + SavePath_In_Assets() +
                         " and may not be empty or hold a path separator");
    return false;
}

std::string BaseDataSaver::Save(const std::string& key, const std::string& value) {
    if (!CheckKey(key, "Save")) return value;
    // Cached before any disk work, so the value can be loaded for the rest of the run even if
    // nothing can be written.
    cache[key] = value;
    if (SavePath_In_Assets().empty()) return value;
    std::string path = GetSavePath(key);
    if (!testSaveMode) BaseLog::Log("--->>>Save：" + path);
    if (!WriteWhole(path, value)) engine::Log::Error("BaseDataSaver: cannot write " + path);
    cache[key] = value;
    return value;
}

std::string BaseDataSaver::Load(const std::string& key, const std::string& defaultStr) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (!CheckKey(key, "Load")) return defaultStr;
    if (SavePath_In_Assets().empty()) return defaultStr;
    std::string path = GetSavePath(key);
    if (!testSaveMode) BaseLog::Log("--->>>Load：" + path);
    std::string text;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (!WriteWhole(path, "")) {
        engine::Log::Warning("BaseDataSaver: cannot create " + path);
    }
    // The default is cached as well, so the first one wins: after Load("k", "a") on an empty file,
    // Load("k", "b") returns "a" until a Save. The file itself stays empty.
    std::string result = text.empty() ? defaultStr : text;
    cache[key] = result;
    return result;
}
