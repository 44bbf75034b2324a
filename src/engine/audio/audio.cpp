#include "engine/audio/audio.h"

#include <algorithm>
#include <string>

#include "engine/audio/mixer_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {
struct State {
    std::unique_ptr<Backend> backend = std::make_unique<SilentBackend>();
    float master = 1;
    VoiceId lastVoice = 0;
};
// Never destroyed: clips held in static caches may be freed after every other static, and
// their destructors still reach the backend. Shutdown releases the device itself.
State& S() {
    static State* s = new State;
    return *s;
}
}  // namespace

VoiceId Backend::NewVoiceId() {
    return ++S().lastVoice;
}

bool Init(bool headless) {
    State& s = S();
    s.backend = std::make_unique<SilentBackend>();  // closes a device opened before
    if (!headless) {
        std::string error;
        if (auto mixer = MixerBackend::Open(error)) {
            s.backend = std::move(mixer);
            s.backend->MasterVolumeChanged();
            return true;
        }
        Log::Warning("audio device unavailable (" + error + "); the game runs silent");
    }
    return false;
}

void Shutdown() {
    State& s = S();
    s.backend = std::make_unique<SilentBackend>();
}

Backend& Current() {
    return *S().backend;
}

float masterVolume() {
    return S().master;
}

void masterVolume(float value) {
    S().master = value > 0 ? std::min(value, 1.f) : 0.f;  // NaN reads as silence
    S().backend->MasterVolumeChanged();
}

namespace detail {
void ClipGone(uint64_t clipId) {
    S().backend->ReleaseClip(clipId);
}
}  // namespace detail

}  // namespace engine::audio
