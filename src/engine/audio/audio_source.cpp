/*
 * Holds at most one voice of the current backend, with voice_ at 0 when there is none to give up.
 * Changing the clip, disabling and destroying all go through Stop, and Play does too before it
 * asks for a new voice, so an old sound never runs on beside its successor.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

// voice_ is left out and stays 0, so stopping or destroying the copy cannot end the original's
// sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip_(o.clip_), volume_(o.volume_), loop_(o.loop_) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::clip(std::shared_ptr<const AudioClip> value) {
    if (value == clip_) return;
    Stop();
    clip_ = std::move(value);
}

void AudioSource::volume(float value) {
    // NaN fails the comparison and becomes 0, as negatives do.
    volume_ = value > 0 ? std::min(value, 1.f) : 0.f;
    if (voice_) audio::Current().SetGain(voice_, volume_);
}

void AudioSource::Play() {
    const std::string where = node() ? node()->name() : std::string("(no node)");
    if (!clip_) {
        Log::Warning(fmt::format("sound on '{}' has no clip to play", where));
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(
            fmt::format("sound '{}' on '{}' cannot play while its node is inactive or "
                        "the source disabled",
                        clip_->name(), where));
        return;
    }
    Stop();
    // It plays on its scene's clock (a detached source, in no scene, on the current one).
    Scene* own = scene();
    voice_ = audio::Current().Start(clip_, volume_, loop_, own ? *own : Scene::Current());
}

void AudioSource::Stop() {
    if (!voice_) return;
    audio::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && audio::Current().IsPlaying(voice_);
}

}  // namespace engine
