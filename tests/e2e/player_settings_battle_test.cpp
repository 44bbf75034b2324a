// The player's own settings change how a battle looks, sounds and is steered, never what
// happens in it: a seeded battle with every one of them changed ends in the same state.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "data/player_settings.h"

TEST(PlayerSettingsBattle, EverySettingChangedLeavesTheBattleAsItWas) {
    BattleHarness plain(7);
    ASSERT_EQ(plain.rc, 0);
    plain.Run(30);

    BattleHarness changed(7);
    ASSERT_EQ(changed.rc, 0);
    PlayerSettings s;
    s.musicVolume = 30;
    s.effectsVolume = 0;
    s.bMute = true;
    s.bReduceMotion = true;
    s.textSize = PlayerSettings::Text_Size::Larger;
    s.bColourSafe = true;
    s.bShowFps = true;
    s.joystickDeadZone = 40;
    s.bJoystickFloating = false;
    PlayerSettings::Apply(changed.scene, s);
    changed.Run(15);
    PlayerSettings::Apply(changed.scene, PlayerSettings{});  // and changed back mid-battle
    changed.Run(5);
    PlayerSettings::Apply(changed.scene, s);
    changed.Run(10);

    EXPECT_EQ(changed.map->StateHash(), plain.map->StateHash());
}
