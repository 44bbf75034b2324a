/*
 * Keeps preferences as typed values in one process-wide store and moves them between memory and a
 * JSON file. Open resets the store and loads the file; getters and setters then touch memory
 * alone, and a change only raises a dirty flag that Flush turns into a write. Load decides whether
 * the file is used, set aside or left untouched, and that last verdict blocks later writes. The
 * store takes no lock, so calls must not overlap across threads.
 */
#include "engine/core/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace engine {

namespace {
// Preferences are a few hundred bytes; anything far past that is not ours.
constexpr size_t kMaxFileBytes = 1 << 20;
using Value = std::variant<int32_t, float, std::string>;

// Open and Reset clear the folder, values and both flags but leave the two hooks installed. One
// map holds all three types, so a key has a single type at a time.
struct Store {
    std::string folder;
    std::map<std::string, Value> values;
    bool dirty = false;
    std::function<bool(Prefs::WriteStep)> fault;
    std::function<void()> written;
    bool keepOff = false;  // the file there could not be read: never write over it
};
Store& S() {
    static Store s;
    return s;
}

bool Faulted(Prefs::WriteStep step) {
    return S().fault && S().fault(step);
}

// A broken file is kept for whoever wants to look at it, never over an older one.
void SetAside(const std::string& path, const std::string& why) {
    std::error_code ec;
    std::string target = path + ".corrupt";
    // Tries ".corrupt", then ".corrupt.2" up to ".corrupt.9"; with .9 taken too, n has reached 10
    // and the search gives up. symlink_status does not follow links, so a dangling link also
    // counts as taken.
    for (int n = 2; std::filesystem::symlink_status(target, ec).type() !=
                    std::filesystem::file_type::not_found;
         ++n) {
        if (n > 9) {
            Log::Warning("preferences: " + path + " " + why + "; defaults apply, and it stays in " +
                         "place: " + path + ".corrupt to .corrupt.9 are all taken");
            return;
        }
        target = path + ".corrupt." + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        Log::Warning("preferences: " + path + " " + why + "; defaults apply, but it could not " +
                     "be moved aside to " + target + ": " + std::strerror(errno));
        return;
    }
    Log::Warning("preferences: " + path + " " + why + "; moved aside to " + target +
                 ", defaults apply");
}

// The rename is recorded in the folder, not in the file, so it needs this second fsync to survive
// a power loss. Best effort: a folder that cannot be opened is passed over.
void SyncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
}  // namespace

void Prefs::Open(const std::string& folder) {
    // Changes not yet flushed to the previous folder are dropped here, so Flush must come before a
    // switch.
    S().folder = folder;
    S().values.clear();
    S().dirty = false;
    S().keepOff = false;
    if (folder.empty()) return;
    std::string error;
    if (!MakePrivateFolder(folder, error)) {
        Log::Warning("preferences: cannot make the folder " + folder + " (" + error +
                     "); defaults apply and nothing is saved");
        // With no folder, filePath is empty and Flush returns true without writing, while gets and
        // sets go on working in memory.
        S().folder.clear();
        return;
    }
    Load();
}

void Prefs::Reset() {
    S().folder.clear();
    S().values.clear();
    S().dirty = false;
    S().keepOff = false;
}

const std::string& Prefs::folder() {
    return S().folder;
}

std::string Prefs::filePath() {
    return S().folder.empty() ? std::string{}
                              : (std::filesystem::path(S().folder) / "prefs.json").string();
}

void Prefs::Load() {
    const std::string path = filePath();
    if (path.empty()) return;
    // A temporary left by an interrupted write is never read: the rename is what commits.
    std::error_code ec;
    std::filesystem::remove(path + ".tmp", ec);
    FileRead read = ReadRegularFile(path, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) return;  // first start
    if (read.status == ReadStatus::Refused || read.status == ReadStatus::Failed) {
        // Not ours to replace: what cannot be read is kept, and nothing is saved over it.
        S().keepOff = true;
        Log::Warning("preferences: cannot read " + path + " (" + read.error +
                     "); defaults apply and nothing is saved this run");
        return;
    }
    auto setAside = [&](const std::string& why) { SetAside(path, why); };
    if (read.status == ReadStatus::TooLarge) return setAside(read.error);
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    nlohmann::json j = nlohmann::json::parse(read.text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return setAside("is not valid JSON");
    if (!j.contains("format") || !j["format"].is_number_integer())
        return setAside("has no format version");
    if (j["format"].get<int>() > kFormatVersion)
        Log::Warning("preferences: " + path + " has a newer format " +
                     std::to_string(j["format"].get<int>()) + "; reading what is known");
    // The JSON object iterates in key order and the sections share one map, so a key in both
    // "floats" and "ints" ends up as the int.
    for (auto& [section, entries] : j.items()) {
        if (section == "format") continue;
        if (section != "ints" && section != "floats" && section != "strings") {
            Log::Warning("preferences: unknown section \"" + section + "\" ignored");
            continue;
        }
        if (!entries.is_object()) {
            Log::Warning("preferences: section \"" + section + "\" is not an object; ignored");
            continue;
        }
        for (auto& [key, v] : entries.items()) {
            // The range is checked before narrowing: 3000000000 is a JSON integer but exceeds
            // INT32_MAX (2147483647), so it is logged and skipped, not wrapped.
            if (section == "ints" && v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                v.get<int64_t>() <= INT32_MAX) {
                S().values[key] = static_cast<int32_t>(v.get<int64_t>());
            } else if (section == "floats" && v.is_number()) {
                // Whole numbers count as well: an entry of 2 loads as 2.0f.
                S().values[key] = v.get<float>();
            } else if (section == "strings" && v.is_string()) {
                S().values[key] = v.get<std::string>();
            } else {
                Log::Warning("preferences: \"" + key + "\" in \"" + section +
                             "\" has a value of the wrong type; ignored");
            }
        }
    }
}

// True whatever the stored type, so a getter of another type can still return its default for this
// key.
bool Prefs::HasKey(const std::string& key) {
    return S().values.count(key) > 0;
}

namespace {
template <class T>
T Get(const std::string& key, T def) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;  // stored under another type: the caller's default, as for a missing key
}
void Put(const std::string& key, Value v) {
    auto it = S().values.find(key);
    // Variants compare type as well as value: setting int 1 over float 1.0 is a change, setting
    // int 1 over int 1 leaves the file alone.
    if (it != S().values.end() && it->second == v) return;
    S().values[key] = std::move(v);
    S().dirty = true;
}
}  // namespace

int32_t Prefs::GetInt(const std::string& key, int32_t d) {
    return Get<int32_t>(key, d);
}
float Prefs::GetFloat(const std::string& key, float d) {
    return Get<float>(key, d);
}
std::string Prefs::GetString(const std::string& key, const std::string& d) {
    return Get<std::string>(key, d);
}
void Prefs::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}
void Prefs::DeleteKey(const std::string& key) {
    if (S().values.erase(key)) S().dirty = true;
}
void Prefs::DeleteAll() {
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

void Prefs::SetFaultHook(std::function<bool(WriteStep)> hook) {
    S().fault = std::move(hook);
}

void Prefs::SetWrittenHook(std::function<void()> hook) {
    S().written = std::move(hook);
}

// The dirty flag falls only after the last step, so a write that fails earlier stays pending and
// the next Flush tries it again.
bool Prefs::Flush() {
    if (!S().dirty) return true;
    if (S().folder.empty()) return true;  // no store folder (tests, --prefs-dir not usable)
    if (S().keepOff) return false;        // said once, when the file could not be read
    nlohmann::json j;
    j["format"] = kFormatVersion;
    j["ints"] = nlohmann::json::object();
    j["floats"] = nlohmann::json::object();
    j["strings"] = nlohmann::json::object();
    for (auto& [k, v] : S().values) {
        if (auto* i = std::get_if<int32_t>(&v)) j["ints"][k] = *i;
        if (auto* f = std::get_if<float>(&v)) j["floats"][k] = *f;
        if (auto* s = std::get_if<std::string>(&v)) j["strings"][k] = *s;
    }
    const std::string text = j.dump(2) + "\n";
    const std::string path = filePath();
    const std::string tmp = path + ".tmp";
    // Real errors remove the temporary; the fault-hook exits leave it behind, as a dead process
    // would, for Load to delete.
    auto fail = [&](const char* what) {
        Log::Error(std::string("preferences: not saved, cannot ") + what + " " + tmp + ": " +
                   std::strerror(errno));
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return false;
    };
    if (Faulted(WriteStep::OpenTemp)) return false;
    // O_TRUNC reuses a leftover temporary, O_NOFOLLOW refuses a link under that name, and 0600
    // keeps a new file private to the user.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("create");
    // Written in two parts so the WriteHalf step can leave a truncated temporary: 101 bytes go out
    // as 50, then 51.
    size_t half = text.size() / 2;
    bool ok = WriteAllToFd(fd, text.data(), half);
    if (ok && Faulted(WriteStep::WriteHalf)) {
        ::close(fd);
        return false;
    }
    ok = ok && WriteAllToFd(fd, text.data() + half, text.size() - half);
    if (ok && Faulted(WriteStep::WriteAll)) {
        ::close(fd);
        return false;
    }
    if (!ok) {
        ::close(fd);
        return fail("write");
    }
    // The data must be on disk before the rename, or a crash could leave the final name pointing
    // at incomplete contents.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("sync");
    }
    ::close(fd);
    if (Faulted(WriteStep::SyncTemp)) return false;
    if (Faulted(WriteStep::Rename)) return false;
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("preferences: not saved, cannot rename " + tmp + " to " + path + ": " +
                   std::strerror(errno));
        return false;
    }
    // The new file is already in place here, yet stopping returns false and keeps the store dirty,
    // so the next Flush rewrites the same values.
    if (Faulted(WriteStep::SyncFolder)) return false;
    SyncFolder(S().folder);
    S().dirty = false;
    // Runs after the flag is cleared, so a Flush from inside the hook returns at once unless the
    // hook has changed a value.
    if (S().written) S().written();
    return true;
}

}  // namespace engine
