#pragma once
// The player's own settings beside the battle's: sound levels, motion, text size, colour-safe
// cues, the frame-rate readout and the on-screen joystick's feel. Each scene keeps the settings
// in force (`Of`); the setting window changes them there and stores them (SaveController), and
// whoever draws or plays something reads them when it does.
#include <cstdint>

#include "engine/core/event.h"

namespace engine {
class Scene;
}

struct PlayerSettings {
    // A few discrete sizes, so text caches keyed by size stay small.
    enum class Text_Size : int32_t { Normal = 0, Large = 1, Larger = 2 };

    static constexpr int32_t kVolumeMax = 100;  // percent
    static constexpr int32_t kVolumeStep = 10;
    static constexpr int32_t kDeadZoneMax = 60;  // percent of the joystick's radius
    static constexpr int32_t kDeadZoneStep = 5;

    int32_t musicVolume = 100;
    int32_t effectsVolume = 100;
    bool bMute = false;
    bool bReduceMotion = false;
    Text_Size textSize = Text_Size::Normal;
    bool bColourSafe = false;
    bool bShowFps = false;
    // 0 keeps the joystick as it always was: any displacement steers.
    int32_t joystickDeadZone = 0;
    // True: the joystick appears where the drag begins; false: it stands in one place.
    bool bJoystickFloating = true;

    // The one factor every enlarged text takes: pop-up numbers and windows.
    static float TextScale(Text_Size size);
    float TextScale() const { return TextScale(textSize); }
    // Music and effect gains (0..1) after the mute.
    float MusicGain() const;
    float EffectsGain() const;

    // The settings in force in a scene (defaults until loaded).
    static const PlayerSettings& Of(engine::Scene& scene);
    static const PlayerSettings& Current();
    // Puts `settings` in force in the scene and tells every listener of Changed at once, so a
    // running battle, its windows and the sound follow the change in the same frame.
    static void Apply(engine::Scene& scene, const PlayerSettings& settings);
    static engine::Event<>& Changed(engine::Scene& scene);

    bool operator==(const PlayerSettings&) const = default;
};
