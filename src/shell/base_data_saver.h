#pragma once
// A file-backed text store with a cache: each key is one file in the save folder. Keys are file
// names, so a key that would leave the folder (a path separator, NUL, empty) is refused with a
// log line.
#include <map>
#include <string>

#include "kit/tools/base_node.h"

class BaseDataSaver : public BaseNode {
    INKBLADE_COMPONENT(BaseDataSaver)
  public:
    // True until the component is created, so a saver made in code (tests, tools) keeps its
    // files in the data folder.
    bool testSaveMode = true;
    std::map<std::string, std::string> cache;

    // Test mode: <data folder>/SaveData/; otherwise <per-user folder>/FileDatas/.
    std::string SavePath_In_Assets() const;
    std::string GetSavePath(const std::string& fileName) const;

    // Replaces the key's file with `value` and caches it; returns `value`.
    std::string Save(const std::string& key, const std::string& value);
    // The cached value, else the file's text (a missing file is created empty); `defaultStr`
    // when that text is empty.
    std::string Load(const std::string& key, const std::string& defaultStr);

    static bool IsUsableKey(const std::string& key);

    // Empty: the preference store's folder (the per-user folder of the app).
    static inline std::string persistentDataPath;

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    bool CheckKey(const std::string& key, const char* op) const;
};
