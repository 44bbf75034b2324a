#include "engine/audio/audio.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {
struct State {
    std::unique_ptr<Backend> backend = std::make_unique<SilentBackend>();
    float master = 1;
    VoiceId lastVoice = 0;
    // Clips rendering a slice a frame, first asked first.
    std::deque<std::weak_ptr<const AudioClip>> rendering;
    int64_t renderCalls = 0;  // on the first of them so far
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

bool Update(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    State& s = S();
    const Clock::time_point start = Clock::now();
    // At least one slice a call, however small the budget.
    for (double left = budgetSeconds; !s.rendering.empty();) {
        const std::shared_ptr<const AudioClip> clip = s.rendering.front().lock();
        ++s.renderCalls;
        if (!clip || clip->RenderSome(std::max(left, 0.0))) {
            if (clip)
                Log::Debug(fmt::format("sound '{}' rendered ahead in {} slices", clip->name(),
                                       s.renderCalls));
            s.rendering.pop_front();
            s.renderCalls = 0;
        }
        left = budgetSeconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0) break;
    }
    s.backend->StartReady();
    return !s.rendering.empty();
}

namespace detail {
void ClipGone(uint64_t clipId) {
    S().backend->ReleaseClip(clipId);
}

void RenderAhead(std::shared_ptr<const AudioClip> clip) {
    auto& queue = S().rendering;
    for (const auto& queued : queue)
        if (queued.lock() == clip) return;
    queue.push_back(std::move(clip));
}
}  // namespace detail

}  // namespace engine::audio
