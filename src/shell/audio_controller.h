#pragma once
// Background music and sound effects. The music waits a short random delay the first time and a
// track that does not loop by itself is played again after a random pause; every effect is a
// copy of a sound template that removes itself once it has sounded, so effects overlap freely.
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class BaseAudioController : public BaseNode {
  public:
    static inline engine::Ref<BaseAudioController> instance;

    virtual void Init() { instance = this; }
    virtual void PlayEffect_ClickButton() = 0;

    // Plays a copy of the effect's node under `container`. The copy removes itself when its
    // sound ends, provided it carries an AudioAutoDestroy (otherwise it stays, with a log line).
    static void PlayEffect(const engine::AudioSource* effect, Node* container);
    static void PlayEffect(const Node* effect, Node* container);
};

class AudioController : public BaseAudioController {
    INKBLADE_COMPONENT(AudioController)
  public:
    static inline engine::Ref<AudioController> instance;

    bool bBgMusicLoop = false;
    bool bBgMusicDelayPlaying = true;
    engine::Vec2 bgMusicDelayTimeRange{1, 1};
    float currentBgMusicDelayTime = -1;
    engine::Ref<engine::AudioSource> bgMusic_common, bgMusic_battle;
    engine::Ref<engine::AudioSource> bgMusic;
    // The tracks' own level under the effects, before the player's music volume.
    float bgMusicVolume = 1;
    // How far the music falls while the player is away (the window lost, the app sent away).
    static inline float awayMusicRatio = 0.25f;
    engine::Vec2 bgMusicSpaceTimeRange{2, 5};
    float currentBgMusicSpaceTime = -1;
    float bgMusicTimeCount = 0;
    engine::Ref<Node> tempEffectContainer;
    engine::Ref<engine::AudioSource> effect_clickButton, effect_dealCard, effect_cure,
        effect_sanHunBiao, effect_zongTianLei, effect_critical, effect_hit;

    // Becomes the instance and lends its effect player to the animation kit.
    void Init() override;

    void PlayBgMusic_Common() { PlayBgMusic(bgMusic_common.get()); }
    void PlayBgMusic_Battle() { PlayBgMusic(bgMusic_battle.get()); }
    void PlayBgMusic(engine::AudioSource* audio);
    void ResetBgMusicSpaceParams() {
        currentBgMusicSpaceTime = -1;
        bgMusicTimeCount = 0;
    }
    void UpdateBgMusicPlaying(float dt);
    // The player's music volume and mute on both tracks, lowered while the player is away.
    // Effects take the effects volume as each one starts.
    void ApplySoundLevels();
    void PlayerAway(bool bAway);
    bool isPlayerAway() const { return bPlayerAway_; }

    void PlayEffect(const engine::AudioSource* effect) {
        BaseAudioController::PlayEffect(effect, tempEffectContainer.get());
    }
    void PlayEffect_ClickButton() override { PlayEffect(effect_clickButton.get()); }
    void PlayEffect_Cure() { PlayEffect(effect_cure.get()); }
    void PlayEffect_Critical() { PlayEffect(effect_critical.get()); }
    // An ordinary blow landing; the critical clip until a clip of its own is set.
    void PlayEffect_Hit() { PlayEffect(effect_hit ? effect_hit.get() : effect_critical.get()); }
    void PlayEffect_SanHunBiao() { PlayEffect(effect_sanHunBiao.get()); }
    void PlayEffect_ZongTianLei() { PlayEffect(effect_zongTianLei.get()); }
    void PlayEffect_DealCard() { PlayEffect(effect_dealCard.get()); }

  protected:
    void Awake() override;
    void Update(float dt) override { UpdateBgMusicPlaying(dt); }
    void OnDestroy() override;

  private:
    bool bPlayerAway_ = false;
    uint64_t settingsListener_ = 0;
};

// On every effect template: the copy goes once its sound has ended.
class AudioAutoDestroy : public BaseNode {
    INKBLADE_COMPONENT(AudioAutoDestroy)
  protected:
    void Update(float dt) override;
};

// A kit sample of an audio controller that plays nothing.
class ExampleAudioCenter : public BaseAudioController {
    INKBLADE_COMPONENT(ExampleAudioCenter)
  public:
    static inline engine::Ref<ExampleAudioCenter> instance;
    void Init() override {
        instance = this;
        BaseAudioController::Init();
    }
    void PlayEffect_ClickButton() override {}

  protected:
    bool WantsUpdate() const override { return false; }
};
