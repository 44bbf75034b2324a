/*
 * Plays background music and one-shot effects, both scaled by the player's settings. An effect is
 * cloned from its template, takes its volume once and is destroyed when its source falls silent.
 * Music is one current track that Update polls: whenever it is not playing, a random wait is drawn
 * and counted down before it starts again. Changed settings and the player leaving or returning
 * both end in ApplySoundLevels, which sets the two music tracks anew but leaves effects already
 * sounding as they are.
 */
#include "shell/audio_controller.h"

#include "data/player_settings.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "kit/anim/anim_state_ctr.h"
#include "kit/anim/effect_common.h"

void BaseAudioController::PlayEffect(const engine::AudioSource* effect, Node* container) {
    if (!effect) {
        Log("PlayEffect: the sound effect is not set");
        return;
    }
    PlayEffect(effect->node(), container);
}

void BaseAudioController::PlayEffect(const Node* effect, Node* container) {
    if (!effect || !container) {
        Log("PlayEffect: no sound effect or no container to play it in");
        return;
    }
    // The copy is active (templates usually are not), so its source may play.
    Node* copy = CloneNode(effect, container);
    if (auto* source = copy->GetComponent<engine::AudioSource>()) {
        // The gain multiplies the template's own level: a source at 0.5 with an effects gain of
        // 0.6 plays at 0.3. It is set before Play so the sound starts at the right level.
        engine::Scene& scene = copy->scene() ? *copy->scene() : engine::Scene::Current();
        // Muted effects still run their length, so nothing that waits on a sound changes.
        source->volume(source->volume() * PlayerSettings::Of(scene).EffectsGain());
        source->Play();
    } else
        Log("PlayEffect: the sound effect node '" + effect->name() + "' has no AudioSource");
    if (auto* autoDestroy = copy->GetComponent<AudioAutoDestroy>())
        autoDestroy->enabled(true);
    else
        Log(effect->name() + "音效未添加AudioAutoDestroy脚本");
}

void AudioController::Init() {
    instance = this;
    BaseAudioController::Init();
    // Sounds that animation states carry play through the same containers as every effect.
    AnimStateCTR::effectPlayer = [](Node* effect, Node* container) {
        BaseAudioController::PlayEffect(effect, container);
    };
}

void AudioController::Awake() {
    if (!node()->scene()) return;
    engine::Ref<AudioController> self(this);
    // The returned id is kept because OnDestroy needs it to remove this listener; it stays 0 when
    // Awake finds no scene.
    settingsListener_ = PlayerSettings::Changed(*node()->scene()).Add([self] {
        if (self) self->ApplySoundLevels();
    });
    ApplySoundLevels();
}

void AudioController::ApplySoundLevels() {
    engine::Scene& scene = node()->scene() ? *node()->scene() : engine::Scene::Current();
    // The factors multiply: a track level of 1, music gain of 0.8 and away ratio of 0.25 give 0.2.
    // Both tracks get the result, so switching between them needs no new calculation.
    const float gain =
        bgMusicVolume * PlayerSettings::Of(scene).MusicGain() * (bPlayerAway_ ? awayMusicRatio : 1);
    for (engine::AudioSource* track : {bgMusic_common.get(), bgMusic_battle.get()})
        if (track) track->volume(gain);
}

void AudioController::PlayerAway(bool bAway) {
    if (bPlayerAway_ == bAway) return;
    bPlayerAway_ = bAway;
    ApplySoundLevels();
}

void AudioController::OnDestroy() {
    if (settingsListener_ && node()->scene())
        PlayerSettings::Changed(*node()->scene()).Remove(settingsListener_);
    // Shared pointers are cleared only if they still point here, so destroying an old controller
    // does not unhook a newer one.
    if (instance.get() == this) {
        instance = nullptr;
        AnimStateCTR::effectPlayer = nullptr;
    }
    if (BaseAudioController::instance.get() == this) BaseAudioController::instance = nullptr;
}

void AudioController::PlayBgMusic(engine::AudioSource* audio) {
    if (bgMusic) bgMusic->Stop();
    // Assigned before the null check, so a null track also ends the current music and leaves
    // Update nothing to restart.
    bgMusic = audio;
    if (!audio) {
        Log("PlayBgMusic: the music track is not set");
        return;
    }
    audio->loop(bBgMusicLoop);
    ResetBgMusicSpaceParams();
    // While the first delay is still pending, UpdateBgMusicPlaying starts the track. The reset
    // above also restarts the count of that wait.
    if (!bBgMusicDelayPlaying) audio->Play();
}

void AudioController::UpdateBgMusicPlaying(float dt) {
    if (!bgMusic || bgMusic->isPlaying()) return;
    if (bBgMusicDelayPlaying) {
        // A negative time means none has been drawn yet. The draw is made once per wait; drawing
        // on every frame would keep moving the target.
        if (currentBgMusicDelayTime < 0)
            currentBgMusicDelayTime =
                engine::Random::Range(bgMusicDelayTimeRange.x, bgMusicDelayTimeRange.y);
        bgMusicTimeCount += dt;
        if (bgMusicTimeCount >= currentBgMusicDelayTime) {
            bgMusic->Play();
            currentBgMusicDelayTime = -1;
            bBgMusicDelayPlaying = false;
            ResetBgMusicSpaceParams();
        }
        return;
    }
    // Same scheme for the pause between plays: with the range 2 to 5 a draw of 3.2 restarts the
    // track once 3.2 s have been counted.
    if (currentBgMusicSpaceTime < 0)
        currentBgMusicSpaceTime =
            engine::Random::Range(bgMusicSpaceTimeRange.x, bgMusicSpaceTimeRange.y);
    bgMusicTimeCount += dt;
    if (bgMusicTimeCount >= currentBgMusicSpaceTime) {
        bgMusic->Play();
        ResetBgMusicSpaceParams();
    }
}

void AudioAutoDestroy::Update(float) {
    auto* source = node()->GetComponent<engine::AudioSource>();
    if (source && source->isPlaying()) return;
    // Hidden at once, while the destruction itself waits for the end of the frame, after this
    // Update has returned.
    node()->SetActive(false);
    kit::anim::DestroyAtFrameEnd(node());
}
