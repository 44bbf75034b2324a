/*
 * Keeps the player's choices in the preference store as integers. The single setters go through
 * Write, which flushes each time, while SavePlayerSettings sets its whole group and flushes once.
 * Reads differ in strictness: GetGender and MapViewSize return what is stored, IsOne takes
 * anything but 1 as off, and Stored checks a range and falls back to the default with a warning.
 * Loading puts nothing in force; PlayerSettings::Apply does that.
 */
#include "data/save_controller.h"

#include "engine/core/log.h"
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
    // No range check here: a stored 7 comes back as a Player_Gender without a name, so code that
    // switches over it must allow for that.
    return static_cast<Player_Gender>(engine::Prefs::GetInt(key_playerGender, 0));
}

void SaveController::SetMapViewAdaptive(bool bEnable) {
    // The bool becomes 1 or 0, the form IsOne reads back.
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
    // Writes 0 rather than removing the key; IsOne reads both as not done.
    Write(key_levelReduceTeaching, 0);
}

namespace {
// A stored integer in [lo, hi], else the default (with one line when it is there but wrong).
int32_t Stored(const std::string& key, int32_t lo, int32_t hi, int32_t fallback) {
    // An absent key is the normal case before the first save, so it gives no warning.
    if (!engine::Prefs::HasKey(key)) return fallback;
    const int32_t v = engine::Prefs::GetInt(key, fallback);
    if (v >= lo && v <= hi) return v;
    // Reached only for a value out of range: a music volume of 150 is logged as outside 0..100,
    // and 100 is used. The store is not corrected here, so the warning comes back at each load
    // until the key is rewritten.
    const std::string where = engine::Prefs::filePath();
    engine::Log::Warning("preferences" + (where.empty() ? std::string() : " " + where) + ": \"" +
                         key + "\" holds " + std::to_string(v) + ", outside " + std::to_string(lo) +
                         ".." + std::to_string(hi) + "; the default " + std::to_string(fallback) +
                         " applies");
    return fallback;
}
bool StoredSwitch(const std::string& key, bool fallback) {
    return Stored(key, 0, 1, fallback ? 1 : 0) == 1;
}
}  // namespace

PlayerSettings SaveController::LoadPlayerSettings() {
    using S = PlayerSettings;
    const S d;
    S s;
    s.musicVolume = Stored(key_musicVolume, 0, S::kVolumeMax, d.musicVolume);
    s.effectsVolume = Stored(key_effectsVolume, 0, S::kVolumeMax, d.effectsVolume);
    s.bMute = StoredSwitch(key_mute, d.bMute);
    s.bReduceMotion = StoredSwitch(key_reduceMotion, d.bReduceMotion);
    // The range is checked before the cast, so the result is one of the named sizes. Larger is the
    // upper bound; a size added above it needs this limit raised, or it would load as the default.
    s.textSize = static_cast<S::Text_Size>(Stored(key_textSize, 0,
                                                  static_cast<int32_t>(S::Text_Size::Larger),
                                                  static_cast<int32_t>(d.textSize)));
    s.bColourSafe = StoredSwitch(key_colourSafe, d.bColourSafe);
    s.bShowFps = StoredSwitch(key_showFps, d.bShowFps);
    s.joystickDeadZone = Stored(key_joystickDeadZone, 0, S::kDeadZoneMax, d.joystickDeadZone);
    s.bJoystickFloating = StoredSwitch(key_joystickFloating, d.bJoystickFloating);
    return s;
}

void SaveController::SavePlayerSettings(const PlayerSettings& s) {
    using engine::Prefs;
    // Values go out without a range check, and one outside its limits is rejected at the next
    // load. Every key is written whichever setting changed, so a default that stood in for a bad
    // stored value is stored as well.
    Prefs::SetInt(key_musicVolume, s.musicVolume);
    Prefs::SetInt(key_effectsVolume, s.effectsVolume);
    Prefs::SetInt(key_mute, s.bMute);
    Prefs::SetInt(key_reduceMotion, s.bReduceMotion);
    Prefs::SetInt(key_textSize, static_cast<int32_t>(s.textSize));
    Prefs::SetInt(key_colourSafe, s.bColourSafe);
    Prefs::SetInt(key_showFps, s.bShowFps);
    Prefs::SetInt(key_joystickDeadZone, s.joystickDeadZone);
    Prefs::SetInt(key_joystickFloating, s.bJoystickFloating);
    Prefs::Flush();
}
