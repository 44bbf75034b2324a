// The player's own rows of the setting window: volumes, mute, motion, text size, colour-safe
// cues, the frame-rate readout and the joystick.
#include <algorithm>

#include <fmt/format.h>

#include "data/color_style.h"
#include "data/save_controller.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "kit/widgets/m_text.h"
#include "windows/setting_window.h"

using Text_Size = PlayerSettings::Text_Size;

namespace {
// Wires one stepper's two buttons to a single member function of the window, passed as a pointer
// so that the three steppers share this code. Down calls it with -1 and up with 1; a missing
// button is skipped.
void BindStepper(const SettingStepper& s, const engine::Ref<SettingWindow>& self,
                 void (SettingWindow::*step)(int32_t)) {
    if (s.down)
        s.down->SetClickEvent([self, step] {
            if (self) ((*self).*step)(-1);
        });
    if (s.up)
        s.up->SetClickEvent([self, step] {
            if (self) ((*self).*step)(1);
        });
}

void ShowValue(const SettingStepper& s, const std::string& text) {
    if (s.value) s.value->text = text;
}

// Moves by whole steps and clamps the result to 0..max. With a step of 10 and a max of 100, 95
// goes up to 105 and is cut to 100, and the next step down gives 90, not 95.
int32_t Stepped(int32_t value, int32_t steps, int32_t step, int32_t max) {
    return std::clamp(value + steps * step, 0, max);
}
}  // namespace

// Covers the steppers and the text size buttons, whose handlers need no starting state. The on/off
// switches are bound in InitPlayerSettings, because they are handed their current state together
// with the handler.
void SettingWindow::BindPlayerSettingRows() {
    engine::Ref<SettingWindow> self(this);
    BindStepper(musicVolumeStepper, self, &SettingWindow::StepMusicVolume);
    BindStepper(effectsVolumeStepper, self, &SettingWindow::StepEffectsVolume);
    BindStepper(joystickDeadZoneStepper, self, &SettingWindow::StepJoystickDeadZone);
    for (int i = 0; i < 3; ++i)
        if (textSizeButtons[i])
            textSizeButtons[i]->SetClickEvent([self, i] {
                // The button's index is cast straight to the enum, so the order of textSizeButtons
                // must match the values 0, 1 and 2 of Text_Size. RefreshPlayerSettingRows relies
                // on the same match.
                if (self) self->SelectTextSize(static_cast<Text_Size>(i));
            });
}

void SettingWindow::InitPlayerSettings() {
    const PlayerSettings& s = PlayerSettings::Of(*node()->scene());
    engine::Ref<SettingWindow> self(this);
    // One binder serves all the switches: `field` says which bool a switch writes. It is captured
    // by value because the handler outlives this function.
    auto bind = [&](ChangerButton* sw, bool state, bool PlayerSettings::*field) {
        if (!sw) return;
        sw->Init(
            state,
            [self, field](bool on) {
                // Capturing by reference holds here because ChangePlayerSettings runs the change
                // before it returns.
                if (self) self->ChangePlayerSettings([&](PlayerSettings& p) { p.*field = on; });
            },
            "", "", false);
    };
    // Each call names its field twice, once for the state shown and once for the field written;
    // the two must agree, or a switch would show one setting and change another.
    bind(muteChangerButton.get(), s.bMute, &PlayerSettings::bMute);
    bind(reduceMotionChangerButton.get(), s.bReduceMotion, &PlayerSettings::bReduceMotion);
    bind(colourSafeChangerButton.get(), s.bColourSafe, &PlayerSettings::bColourSafe);
    bind(showFpsChangerButton.get(), s.bShowFps, &PlayerSettings::bShowFps);
    bind(joystickFloatingChangerButton.get(), s.bJoystickFloating,
         &PlayerSettings::bJoystickFloating);
    RefreshPlayerSettingRows();
}

// The single path for every change in these rows. It edits a copy, so the settings in force stay
// untouched until the change is complete, then applies and stores that same copy.
void SettingWindow::ChangePlayerSettings(const std::function<void(PlayerSettings&)>& change) {
    engine::Scene& scene = *node()->scene();
    PlayerSettings s = PlayerSettings::Of(scene);
    change(s);
    PlayerSettings::Apply(scene, s);
    SaveController::SavePlayerSettings(s);
    // Must follow Apply, since the rows are read back from the scene's settings and not from the
    // copy.
    RefreshPlayerSettingRows();
}

void SettingWindow::StepMusicVolume(int32_t steps) {
    ChangePlayerSettings([steps](PlayerSettings& s) {
        s.musicVolume =
            Stepped(s.musicVolume, steps, PlayerSettings::kVolumeStep, PlayerSettings::kVolumeMax);
    });
}

void SettingWindow::StepEffectsVolume(int32_t steps) {
    ChangePlayerSettings([steps](PlayerSettings& s) {
        s.effectsVolume = Stepped(s.effectsVolume, steps, PlayerSettings::kVolumeStep,
                                  PlayerSettings::kVolumeMax);
    });
}

void SettingWindow::StepJoystickDeadZone(int32_t steps) {
    ChangePlayerSettings([steps](PlayerSettings& s) {
        s.joystickDeadZone = Stepped(s.joystickDeadZone, steps, PlayerSettings::kDeadZoneStep,
                                     PlayerSettings::kDeadZoneMax);
    });
}

void SettingWindow::SelectTextSize(Text_Size size) {
    ChangePlayerSettings([size](PlayerSettings& s) { s.textSize = size; });
}

void SettingWindow::RefreshPlayerSettingRows() {
    const PlayerSettings& s = PlayerSettings::Of(*node()->scene());
    ShowValue(musicVolumeStepper, fmt::format("{}%", s.musicVolume));
    ShowValue(effectsVolumeStepper, fmt::format("{}%", s.effectsVolume));
    ShowValue(joystickDeadZoneStepper, fmt::format("{}%", s.joystickDeadZone));
    for (int i = 0; i < 3; ++i)
        if (textSizeButtonInners[i])
            textSizeButtonInners[i]->color =
                static_cast<int32_t>(s.textSize) == i ? ColorStyle::white : ColorStyle::gray_102;
}
