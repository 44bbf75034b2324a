/*
 * Records each sound as a start time and length on its scene's clock and works out whether it
 * still plays when asked, so it needs no update per frame. Ended voices stay in the map until the
 * next Start prunes them, and the queries skip them meanwhile.
 */
#include "engine/audio/silent_backend.h"

#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"

namespace engine::audio {

double SilentBackend::Now(const Voice& v) {
    return v.clock->scene()->time();
}

// A 2 second sound started at 10 plays until just before 12. A looping one lasts until it is
// stopped, its clip is released or its scene's root is gone.
bool SilentBackend::Alive(const Voice& v) const {
    if (!v.clock) return false;
    if (v.loop) return true;
    return Now(v) - v.start < v.length;
}

void SilentBackend::Prune() {
    std::erase_if(voices_, [this](const auto& kv) { return !Alive(kv.second); });
}

VoiceId SilentBackend::Start(const std::shared_ptr<const AudioClip>& clip, float, bool loop,
                             Scene& scene) {
    Prune();
    if (!clip || clip->samples() <= 0 || clip->frequency() <= 0) return 0;
    VoiceId id = NewVoiceId();
    // The length from frames and rate in double: a float length plus float time drifts enough
    // to end a sound a frame early or late.
    const double length = static_cast<double>(clip->samples()) / clip->frequency();
    voices_.emplace(id, Voice{clip->id(), scene.time(), length, loop, Ref<Node>(scene.root())});
    return id;
}

void SilentBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool SilentBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Alive(it->second);
}

void SilentBackend::ReleaseClip(uint64_t clipId) {
    std::erase_if(voices_, [clipId](const auto& kv) { return kv.second.clipId == clipId; });
}

int32_t SilentBackend::playingCount() const {
    int32_t n = 0;
    for (auto& kv : voices_)
        n += Alive(kv.second) ? 1 : 0;
    return n;
}

}  // namespace engine::audio
