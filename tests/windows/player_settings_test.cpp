// The player's own rows of the setting window, driven by taps: each change is stored under its
// key at once and reaches the running battle, its sound, its pop-ups and its windows in the
// same frame; the next launch reads them all back.
#include <functional>

#include "window_fixture.h"

#include "data/color_style.h"
#include "data/player_settings.h"
#include "data/save_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/widgets/changer_button.h"
#include "kit/widgets/joystick_controller.h"
#include "shell/audio_controller.h"
#include "shell/fps_readout.h"
#include "shell/game_animation_controller.h"
#include "windows/setting_window.h"

using engine::Node;
using SC = SaveController;

namespace {

// Helpers that read a setting's effect where the player would meet it: the playing music, a newly
// started effect, a new pop-up, the ring around a role. The tests compare these with values taken
// before the change.
class PlayerSettingRows : public WindowFixture {
  protected:
    // The switch and the button that takes the tap are two components of the same node.
    void Toggle(ChangerButton* sw) { Click(sw->node()->GetComponent<MButton>()); }
    float MusicVolume() const { return AudioController::instance->bgMusic_battle->volume(); }
    // The volume a fresh effect starts at.
    float EffectVolume() const {
        // Plays a real effect and reads the last child of the container, where the newest one is
        // appended. Each call therefore starts another sound, and a volume change is seen on new
        // effects, not on those already playing.
        AudioController* a = AudioController::instance.get();
        a->PlayEffect_Critical();
        Node* c = a->tempEffectContainer.get();
        return c->GetChild(c->childCount() - 1)->GetComponent<engine::AudioSource>()->volume();
    }
    // Creates a new pop-up at each call, so it shows the settings in force at that moment. The
    // animation sits on the label's node or above it, hence the search through the parents; null
    // means that no text was made.
    PopOutThenMoveUpFadeOut* PopUp() const {
        MText* t = GameAnimationController::instance->PlayAnim_PopText("12", engine::Color::white(),
                                                                       {0, 0}, map->node());
        return t ? t->node()->GetComponentInParent<PopOutThenMoveUpFadeOut>() : nullptr;
    }
    RoleController* AnEnemy() const {
        // Roles without a ring are passed over because Sprite reads the ring's image without
        // checking for it.
        for (const auto& r : map->roles)
            if (r && !r->isPlayer() && r->attackAreaCircle) return r.get();
        return nullptr;
    }
    static const std::string& Sprite(RoleController* r) {
        return r->attackAreaCircle->GetComponent<engine::Image>()->sprite;
    }
};

// The cases run in order in one battle and nothing is undone between them, so each adds to the
// settings left by those before it.
TEST_F(PlayerSettingRows, EachRowIsStoredAndAppliedToTheRunningBattle) {
    Run(1.f);  // the first crowd stands
    Click(game->settingButton.get());
    SettingWindow* s = windows->settingWindow.get();
    ASSERT_TRUE(s->isOpen());
    // Baselines at the default volumes. One step is 10 points of 100, so the music is later
    // expected at 0.9 of this value and, after two steps, the effects at 0.8.
    const float music = MusicVolume(), effect = EffectVolume();
    PopOutThenMoveUpFadeOut* plain = PopUp();
    ASSERT_TRUE(plain && AnEnemy());
    const float plainFont = plain->node()->GetComponentInChildren<engine::Text>()->fontSize;
    const float plainStay = plain->stayDuration;
    {  // without reduced motion a gain swells the money
        ScaleLargerAndSmaller* pulse = map->course.moneyPulse.get();
        ASSERT_TRUE(pulse);
        // Stopping first puts the pulse in its resting state, so a swell seen afterwards can only
        // come from this gain.
        pulse->Stop();
        HeroAttr()->Money(HeroAttr()->Money() + 5);
        map->OnMoneyChange();
        EXPECT_NE(pulse->state, ScaleLargerAndSmaller::State::Static);
    }
    Node* frame = s->node()->Find("Frame");

    // The key is held by reference, which works because it names one of SaveController's own
    // strings. The functions capture this test's locals by reference and must not outlive it.
    struct Case {
        const char* what;
        std::function<void()> tap;
        const std::string& key;
        int32_t stored;
        std::function<void()> applied;
    };
    // The two volume cases have to come before mute: once muted, both volumes read 0 and the steps
    // could no longer be measured.
    const Case cases[] = {
        {"music volume down a step", [&] { Click(s->musicVolumeStepper.down.get()); },
         SC::key_musicVolume, 90, [&] { EXPECT_NEAR(MusicVolume(), music * 0.9f, 1e-5f); }},
        {"effects volume down two steps",
         [&] {
             Click(s->effectsVolumeStepper.down.get());
             Click(s->effectsVolumeStepper.down.get());
         },
         SC::key_effectsVolume, 80, [&] { EXPECT_NEAR(EffectVolume(), effect * 0.8f, 1e-5f); }},
        {"mute silences both", [&] { Toggle(s->muteChangerButton.get()); }, SC::key_mute, 1,
         [&] {
             EXPECT_EQ(MusicVolume(), 0.f);
             EXPECT_EQ(EffectVolume(), 0.f);
         }},
        {"reduced motion shortens pop-ups and stills the money's swell",
         [&] { Toggle(s->reduceMotionChangerButton.get()); }, SC::key_reduceMotion, 1,
         [&] {
             // Compared with the stay measured before any setting was changed.
             EXPECT_LT(PopUp()->stayDuration, plainStay);
             ScaleLargerAndSmaller* pulse = map->course.moneyPulse.get();
             ASSERT_TRUE(pulse);
             pulse->Stop();
             HeroAttr()->Money(HeroAttr()->Money() + 5);
             map->OnMoneyChange();
             // The same gain that made the pulse move at the start of the test now leaves it at
             // rest.
             EXPECT_EQ(pulse->state, ScaleLargerAndSmaller::State::Static);
         }},
        {"the largest text", [&] { Click(s->textSizeButtons[2].get()); }, SC::key_textSize, 2,
         [&] {
             // The scaled size is rounded to a whole number: a plain size of 25 would give 37.5
             // and so 38.
             EXPECT_EQ(PopUp()->node()->GetComponentInChildren<engine::Text>()->fontSize,
                       std::round(plainFont * 1.5f));
             // The window's own frame grows as well, not only the text over the battle.
             EXPECT_GT(frame->localScale.x, 1.f);
             EXPECT_EQ(s->textSizeButtonInners[2]->color, ColorStyle::white);
             EXPECT_EQ(s->textSizeButtonInners[0]->color, ColorStyle::gray_102);
         }},
        {"colour-safe cues", [&] { Toggle(s->colourSafeChangerButton.get()); }, SC::key_colourSafe,
         1,
         [&] {
             // The hero and the foe get two different sprites, so their rings differ by more than
             // a tint.
             EXPECT_EQ(Sprite(Hero()), "ui/attack_area_hero");
             EXPECT_EQ(Sprite(AnEnemy()), "ui/attack_area_foe");
         }},
        {"the frame rate shows", [&] { Toggle(s->showFpsChangerButton.get()); }, SC::key_showFps, 1,
         [&] {
             // The readout needs some frames before it has a rate to show. The ticks are of fixed
             // length, so the rate must come out at one over that length, within one frame per
             // second.
             Run(0.6f);
             FpsReadout* fps = scene->root()->GetComponentInChildren<FpsReadout>();
             ASSERT_TRUE(fps && fps->label->node()->activeInHierarchy());
             EXPECT_NEAR(fps->shownRate(), 1 / kDt, 1.f);
         }},
        {"a dead zone of two steps",
         [&] {
             // A step is 5 points, so two store 10, which reaches the joystick as a ratio of 0.1.
             Click(s->joystickDeadZoneStepper.up.get());
             Click(s->joystickDeadZoneStepper.up.get());
         },
         SC::key_joystickDeadZone, 10,
         [&] { EXPECT_NEAR(map->joystick->deadZoneRatio, 0.1f, 1e-6f); }},
        {"a fixed joystick", [&] { Toggle(s->joystickFloatingChangerButton.get()); },
         SC::key_joystickFloating, 0,
         [&] {
             EXPECT_FALSE(map->joystick->bFloating);
             EXPECT_TRUE(map->joystick->node()->activeSelf());  // shown between drags
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.tap();
        // The default of -1 tells a missing key from a stored 0, which matters for the fixed
        // joystick, whose expected value is 0.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.stored);
        c.applied();
    }
    // The battle's own rows are untouched.
    EXPECT_FALSE(engine::Prefs::HasKey(SC::key_mapViewAdaptive) &&
                 engine::Prefs::GetInt(SC::key_mapViewAdaptive) == 1);

    // A copy taken before the relaunch, so that the settings read back can be compared as a whole
    // and not row by row.
    const PlayerSettings inForce = PlayerSettings::Of(*scene);
    Click(s->closeButton.get());
    Launch();
    EXPECT_EQ(PlayerSettings::Of(*scene), inForce);
    EXPECT_EQ(MusicVolume(), 0.f);  // still muted
    Run(0.1f);
    EXPECT_FALSE(map->joystick->bFloating);
    EXPECT_EQ(Sprite(Hero()), "ui/attack_area_hero");
}

TEST_F(PlayerSettingRows, StepsStopAtTheirEnds) {
    Click(game->settingButton.get());
    SettingWindow* s = windows->settingWindow.get();
    // A step past an end is dropped, not wrapped round: the volume stays at its maximum here and
    // the dead zone at 0 below.
    Click(s->musicVolumeStepper.up.get());  // already 100 %
    EXPECT_EQ(PlayerSettings::Of(*scene).musicVolume, PlayerSettings::kVolumeMax);
    Click(s->joystickDeadZoneStepper.down.get());  // already none
    EXPECT_EQ(PlayerSettings::Of(*scene).joystickDeadZone, 0);
    // Twenty steps of 5 would ask for 100 if nothing held them. The window's operation is called
    // directly, which spares twenty taps.
    for (int i = 0; i < 20; ++i)
        s->StepJoystickDeadZone(1);
    EXPECT_EQ(PlayerSettings::Of(*scene).joystickDeadZone, PlayerSettings::kDeadZoneMax);
    // The stored number is held to the limit too, so the next launch cannot read back a larger
    // one.
    EXPECT_EQ(engine::Prefs::GetInt(SC::key_joystickDeadZone), PlayerSettings::kDeadZoneMax);
}

}  // namespace
