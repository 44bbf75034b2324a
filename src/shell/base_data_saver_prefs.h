#pragma once
// Static wrappers round the preference store; each Save writes and flushes at once.
#include <cstdint>
#include <string>

#include "kit/tools/base_node.h"

class BaseDataSaver_Prefs : public BaseNode {
    INKBLADE_COMPONENT(BaseDataSaver_Prefs)
  public:
    static void Save(const std::string& key, int32_t value);
    static void Save(const std::string& key, float value);
    static void Save(const std::string& key, const std::string& value);
    static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
    static bool HasKey(const std::string& key);
    // The store's defaults for absent keys: 0, 0 and the empty string.
    static int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);

  protected:
    bool WantsUpdate() const override { return false; }
};
