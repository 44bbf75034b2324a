/*
 * Holds a sound's samples, given at creation or rendered when first needed. An unrendered clip
 * keeps its work in `slicer_`; Prefetch moves it to a thread, leaving `pending_`, or queues the
 * clip so that audio::Update calls RenderSome. Either way the result passes through Keep into
 * `pcm_`. The sample accessors call Load first, which finishes outstanding work on the spot and so
 * can block. Those const methods change the clip without a lock, so one clip must not be used from
 * two threads at once.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Incremented before use, so the first clip gets 1 and 0 names none.
uint64_t g_nextClipId = 0;

// Has to run before FramesOf, which divides by the channel count.
int32_t SaneChannels(int32_t channels, const std::string& name) {
    if (channels >= 1) return channels;
    Log::Warning(
        fmt::format("audio clip '{}': {} channels makes no sense; using 1", name, channels));
    return 1;
}

// Counts whole frames: 7 samples in 2 channels make 3 frames, and the callers then cut the samples
// to 6.
template <class T>
int64_t FramesOf(const std::vector<T>& v, int32_t channels, const std::string& name) {
    if (v.size() % static_cast<size_t>(channels) != 0)
        Log::Warning(
            fmt::format("audio clip '{}': {} samples is not a whole number of {}-channel "
                        "frames; the last partial frame is dropped",
                        name, v.size(), channels));
    return static_cast<int64_t>(v.size() / static_cast<size_t>(channels));
}
}  // namespace

// A negative length becomes 0, while a bad sample rate is only logged and kept.
AudioClip::AudioClip(std::string name, int32_t frequency, int32_t channels, Format format,
                     int64_t frames)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      format_(format),
      frames_(std::max<int64_t>(frames, 0)),
      id_(++g_nextClipId) {
    if (frequency_ <= 0) Log::Warning(fmt::format("audio clip '{}' has no sample rate", name_));
}

// The backend knows the clip by its id, and stops its voices and drops its converted copy here. If
// a render thread is still running, destroying its future then waits for it to end.
AudioClip::~AudioClip() {
    audio::detail::ClipGone(id_);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int32_t frequency,
                                                int32_t channels, std::vector<float> samples) {
    channels = SaneChannels(channels, name);
    int64_t frames = FramesOf(samples, channels, name);
    samples.resize(static_cast<size_t>(frames * channels));
    std::shared_ptr<AudioClip> c(
        new AudioClip(std::move(name), frequency, channels, Format::Float32, frames));
    c->pcm_.float32 = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int32_t frequency,
                                                int32_t channels, std::vector<int16_t> samples) {
    channels = SaneChannels(channels, name);
    int64_t frames = FramesOf(samples, channels, name);
    samples.resize(static_cast<size_t>(frames * channels));
    std::shared_ptr<AudioClip> c(
        new AudioClip(std::move(name), frequency, channels, Format::Int16, frames));
    c->pcm_.int16 = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int32_t frequency,
                                               int32_t channels, Format format, int64_t frames,
                                               std::function<Pcm()> render) {
    channels = SaneChannels(channels, name);
    std::shared_ptr<AudioClip> c(
        new AudioClip(std::move(name), frequency, channels, format, frames));
    // Ignores the budget and finishes in one call, so from the frame queue the whole render falls
    // into a single frame.
    c->slicer_ = [render = std::move(render)](double) { return std::optional<Pcm>(render()); };
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Sliced(std::string name, int32_t frequency, int32_t channels,
                                             Format format, int64_t frames, Slicer slicer) {
    channels = SaneChannels(channels, name);
    std::shared_ptr<AudioClip> c(
        new AudioClip(std::move(name), frequency, channels, format, frames));
    c->slicer_ = std::move(slicer);
    return c;
}

namespace {
// Repeats even with an unlimited budget, because a slicer may still return nothing; it must return
// samples eventually or this never ends.
AudioClip::Pcm RenderAll(AudioClip::Slicer& slicer) {
    for (;;)
        if (std::optional<AudioClip::Pcm> got = slicer(std::numeric_limits<double>::infinity()))
            return std::move(*got);
}
}  // namespace

// A wait of zero seconds only polls the thread, so this never blocks.
bool AudioClip::ready() const {
    return loaded() || (pending_.valid() &&
                        pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

// Waits for the thread if one is rendering, else renders here; with neither there is nothing to
// do.
void AudioClip::Load() const {
    if (pending_.valid()) {
        Keep(pending_.get());
    } else if (slicer_) {
        // Taken out of the clip before it runs, so a render that asks for this clip's samples does
        // not start itself again. The explicit null is needed because a moved-from std::function
        // need not be empty.
        Slicer slicer = std::move(slicer_);
        slicer_ = nullptr;
        Keep(RenderAll(slicer));
    }
}

// Does one slice and returns true once the clip can leave the queue. While a thread renders it
// only polls, and a clip that Load has finished in the meantime costs no work.
bool AudioClip::RenderSome(double budgetSeconds) const {
    if (pending_.valid()) {
        if (ready()) Load();
    } else if (slicer_) {
        if (std::optional<Pcm> got = slicer_(budgetSeconds)) {
            slicer_ = nullptr;
            Keep(std::move(*got));
        }
    }
    return loaded();
}

// Makes the samples match the promised length: 100 stereo frames need 200, so 190 get 10 zeros of
// silence and 210 lose the last 10. A render that filled the other format's vector ends up as pure
// silence, with the warning.
void AudioClip::Keep(Pcm got) const {
    const size_t want = static_cast<size_t>(frames_ * channels_);
    auto fit = [&](auto& v, const char* kind) {
        if (v.size() != want)
            Log::Warning(
                fmt::format("audio clip '{}': rendered {} {} samples instead of {}; "
                            "padded or cut to its length",
                            name_, v.size(), kind, want));
        v.resize(want);
    };
    if (format_ == Format::Int16) {
        pcm_.int16 = std::move(got.int16);
        fit(pcm_.int16, "16-bit");
    } else {
        pcm_.float32 = std::move(got.float32);
        fit(pcm_.float32, "float");
    }
}

void AudioClip::Prefetch() const {
    if (!slicer_ || pending_.valid()) return;
#ifndef __EMSCRIPTEN__  // no threads in the browser: slices over frames instead
    try {
        // The thread works on a copy of the slicer and never touches the clip. The copy also
        // leaves `slicer_` intact if no thread can be started, so the clip can still render over
        // frames.
        pending_ = std::async(std::launch::async,
                              [slicer = slicer_]() mutable { return RenderAll(slicer); });
        slicer_ = nullptr;
        return;
    } catch (const std::system_error& e) {
        Log::Warning(
            fmt::format("audio clip '{}' renders over frames: no thread ({})", name_, e.what()));
    }
#endif
    // Needs the clip to be owned by a shared_ptr, as the factories' clips are. The queue ignores a
    // clip it already holds, so repeated calls do no harm.
    audio::detail::RenderAhead(shared_from_this());
}

// The span points into the clip and must not outlive it. It is empty for a clip of the other
// format.
std::span<const int16_t> AudioClip::int16Data() const {
    Load();
    return pcm_.int16;
}

std::span<const float> AudioClip::floatData() const {
    Load();
    return pcm_.float32;
}

const void* AudioClip::data() const {
    Load();
    return format_ == Format::Int16 ? static_cast<const void*>(pcm_.int16.data())
                                    : static_cast<const void*>(pcm_.float32.data());
}

// Counts bytes, not samples: 200 samples are 400 bytes as 16-bit and 800 as float.
size_t AudioClip::byteSize() const {
    Load();
    return format_ == Format::Int16 ? pcm_.int16.size() * sizeof(int16_t)
                                    : pcm_.float32.size() * sizeof(float);
}

}  // namespace engine
