#pragma once
// The player's choices kept between runs, in the preference store. Every setter writes its key
// and flushes the store at once.
#include <cstdint>
#include <string>

#include "data/player_settings.h"
#include "kit/tools/base_node.h"

class SaveController : public BaseNode {
    INKBLADE_COMPONENT(SaveController)
  public:
    enum class Player_Gender : int32_t { Male = 0, Female = 1 };

    static inline const std::string key_playerGender = "gender";
    static inline const std::string key_mapViewAdaptive = "mva";
    static inline const std::string key_mapViewSize = "mvl";
    static inline const std::string key_clickAvatarCheckDetail = "cacd";
    static inline const std::string key_enterGame_Meet_TooManyEnemy_Probabily = "emtp";
    static inline const std::string key_levelReduceTeaching = "lrt";
    // The player's own settings (PlayerSettings), each an integer: volumes and the dead zone in
    // percent, the text size as its Text_Size, switches as 1 or 0.
    static inline const std::string key_musicVolume = "mvol";
    static inline const std::string key_effectsVolume = "evol";
    static inline const std::string key_mute = "mute";
    static inline const std::string key_reduceMotion = "rmo";
    static inline const std::string key_textSize = "tsz";
    static inline const std::string key_colourSafe = "csc";
    static inline const std::string key_showFps = "fps";
    static inline const std::string key_joystickDeadZone = "jdz";
    static inline const std::string key_joystickFloating = "jfl";

    static void SaveGender(Player_Gender gender);
    // The stored value as it is (even outside the enumeration); Male when absent.
    static Player_Gender GetGender();

    static void SetMapViewAdaptive(bool bEnable);
    static bool isMapViewAdaptive();
    // A Map_View_Size value; read back unchanged, 0 (Middle) when absent.
    static void SetMapViewSize(int32_t viewSize);
    static int32_t MapViewSize();

    static void SetClickAvatarCheckDetailSetting(bool bEnable);
    static bool enableClickAvatarCheckDetail();

    static void SetEnterGame_Meet_TooManyEnemy_Probabily(bool bEnable);
    static bool enterGame_Meet_TooManyEnemy_Probabily_IsOrNot();

    static void DoLevelReduceTeaching();
    static bool hasLevelReduceTeachingDone();
    // A developer aid: the lesson shows again.
    static void Editor_ResetLevelReduceTeaching();

    // The stored player settings; an absent key keeps its default, and a value outside its range
    // keeps the default with one log line naming the key and the value (the stored value stays
    // until the player changes that setting).
    static PlayerSettings LoadPlayerSettings();
    // Writes every player setting and flushes once.
    static void SavePlayerSettings(const PlayerSettings& settings);

  protected:
    bool WantsUpdate() const override { return false; }
};
