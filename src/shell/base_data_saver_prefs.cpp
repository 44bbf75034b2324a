/*
 * Forwards typed reads and writes to engine::Prefs and keeps no state of its own. The Save
 * overloads differ only in the setter they call, and a run of saves costs one flush each.
 */
#include "shell/base_data_saver_prefs.h"

#include "engine/core/prefs.h"

void BaseDataSaver_Prefs::Save(const std::string& key, int32_t value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Flush();
}
void BaseDataSaver_Prefs::Save(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
    engine::Prefs::Flush();
}
void BaseDataSaver_Prefs::Save(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Flush();
}
bool BaseDataSaver_Prefs::HasKey(const std::string& key) {
    return engine::Prefs::HasKey(key);
}
// A stored 0 and an absent key read alike; HasKey tells them apart.
int32_t BaseDataSaver_Prefs::GetInt(const std::string& key) {
    return engine::Prefs::GetInt(key);
}
float BaseDataSaver_Prefs::GetFloat(const std::string& key) {
    return engine::Prefs::GetFloat(key);
}
std::string BaseDataSaver_Prefs::GetString(const std::string& key) {
    return engine::Prefs::GetString(key);
}
