#include "data/save_controller.h"

#include "engine/core/prefs.h"

namespace {
void Write(const std::string& key, int32_t value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Flush();
}
// Switches are on only for exactly 1, so a stray value reads as off.
bool IsOne(const std::string& key) {
    return engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key, 0) == 1;
}
}  // namespace

void SaveController::SaveGender(Player_Gender gender) {
    Write(key_playerGender, static_cast<int32_t>(gender));
}
SaveController::Player_Gender SaveController::GetGender() {
    return static_cast<Player_Gender>(engine::Prefs::GetInt(key_playerGender, 0));
}

void SaveController::SetMapViewAdaptive(bool bEnable) {
    Write(key_mapViewAdaptive, bEnable);
}
bool SaveController::isMapViewAdaptive() {
    return IsOne(key_mapViewAdaptive);
}

void SaveController::SetMapViewSize(int32_t viewSize) {
    Write(key_mapViewSize, viewSize);
}
int32_t SaveController::MapViewSize() {
    return engine::Prefs::GetInt(key_mapViewSize, 0);
}

void SaveController::SetClickAvatarCheckDetailSetting(bool bEnable) {
    Write(key_clickAvatarCheckDetail, bEnable);
}
bool SaveController::enableClickAvatarCheckDetail() {
    return IsOne(key_clickAvatarCheckDetail);
}

void SaveController::SetEnterGame_Meet_TooManyEnemy_Probabily(bool bEnable) {
    Write(key_enterGame_Meet_TooManyEnemy_Probabily, bEnable);
}
bool SaveController::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot() {
    return IsOne(key_enterGame_Meet_TooManyEnemy_Probabily);
}

void SaveController::DoLevelReduceTeaching() {
    Write(key_levelReduceTeaching, 1);
}
bool SaveController::hasLevelReduceTeachingDone() {
    return IsOne(key_levelReduceTeaching);
}
void SaveController::Editor_ResetLevelReduceTeaching() {
    Write(key_levelReduceTeaching, 0);
}
