// The music tracks and the effect templates of the audio controller.
#include "audio_content/clip_library.h"
#include "engine/audio/audio_source.h"
#include "scene/shell_builders.h"
#include "shell/audio_controller.h"

using engine::AudioSource;
using engine::Node;

namespace {
// Music sits under the effects.
constexpr float kMusicVolume = 0.55f;

AudioSource* Source(Node* parent, const char* name, const char* clip, float volume) {
    auto* source = parent->CreateChild(name)->AddComponent<AudioSource>();
    source->clip(audio_content::ClipLibrary::Get(clip));
    source->volume(volume);
    return source;
}

AudioSource* Effect(Node* templates, const char* name, const char* clip, float volume) {
    AudioSource* source = Source(templates, name, clip, volume);
    // Switched on in each copy once its sound has started.
    source->node()->AddComponent<AudioAutoDestroy>()->enabled(false);
    return source;
}
}  // namespace

AudioController* BuildAudio(Node* parent) {
    Node* n = parent->CreateChild("AudioController");
    auto* audio = n->AddComponent<AudioController>();
    // The tracks end cleanly and come back after a pause.
    audio->bBgMusicLoop = false;
    audio->bgMusicVolume = kMusicVolume;
    audio->bgMusic_common = Source(n, "BgMusic_Common", "music_title", kMusicVolume);
    audio->bgMusic_battle = Source(n, "BgMusic_Battle", "music_battle", kMusicVolume);

    Node* templates = n->CreateChild("EffectTemplates");
    templates->SetActive(false);
    audio->effect_clickButton = Effect(templates, "Effect_ClickButton", "click", 0.7f);
    audio->effect_dealCard = Effect(templates, "Effect_DealCard", "card", 0.8f);
    audio->effect_cure = Effect(templates, "Effect_Cure", "cure", 0.8f);
    audio->effect_sanHunBiao = Effect(templates, "Effect_SanHunBiao", "dart", 0.8f);
    audio->effect_zongTianLei = Effect(templates, "Effect_ZongTianLei", "thunder", 0.9f);
    audio->effect_critical = Effect(templates, "Effect_Critical", "critical", 0.85f);
    audio->tempEffectContainer = n->CreateChild("TempEffectContainer");
    return audio;
}
