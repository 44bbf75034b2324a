/*
 * Turns two tables, one of effects and one of music tracks, into named audio clips. Get looks in a
 * process-wide cache first and calls Synthesize only on a miss, while Synthesize itself leaves the
 * cache alone. Effects come back with their samples made; music comes back as a clip with a render
 * callback to be stepped later. The cache has no lock, so its callers must share one thread.
 */
#include "audio_content/clip_library.h"

#include <map>
#include <memory>
#include <optional>

#include "audio_content/dsp.h"
#include "audio_content/effects.h"
#include "audio_content/music.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace audio_content {

namespace {
using Synth = std::vector<float> (*)();
struct Effect {
    const char* name;
    Synth synth;
};
constexpr Effect kEffects[] = {
    {"click", SynthClick},       {"card", SynthCard}, {"cure", SynthCure},      {"hit", SynthHit},
    {"critical", SynthCritical}, {"dart", SynthDart}, {"thunder", SynthThunder}};
struct Music {
    const char* name;
    Track track;
    uint64_t ditherSeed;
};
constexpr Music kMusic[] = {{"music_title", Track::Title, 0x71},
                            {"music_battle", Track::Battle, 0xBA}};

// Never deleted, so clips stay reachable while other statics are torn down at exit. The
// transparent std::less<> lets Get look up a string_view without building a string.
std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>& Cache() {
    static auto* cache =
        new std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;
    return *cache;
}
}  // namespace

const std::vector<std::string>& ClipLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Effect& e : kEffects)
            v.emplace_back(e.name);
        for (const Music& m : kMusic)
            v.emplace_back(m.name);
        return v;
    }();
    return names;
}

bool ClipLibrary::Has(std::string_view name) {
    for (const std::string& n : Names())
        if (n == name) return true;
    return false;
}

std::shared_ptr<engine::AudioClip> ClipLibrary::Synthesize(std::string_view name) {
    for (const Effect& e : kEffects)
        if (name == e.name) return engine::AudioClip::FromFloat(e.name, kSampleRate, 1, e.synth());
    for (const Music& m : kMusic) {
        if (name != m.name) continue;
        // Stored as 16-bit: half the memory of float for a minute of stereo. Rendered in
        // slices, so that it can be made over frames where there is no thread for it.
        const Track track = m.track;
        const uint64_t seed = m.ditherSeed;
        // Progress lives behind a shared_ptr, so the lambda stays copyable although MusicRender
        // sits in a unique_ptr, and copies continue the same render.
        auto render = std::make_shared<std::unique_ptr<MusicRender>>();
        return engine::AudioClip::Sliced(
            m.name, kSampleRate, 2, engine::AudioClip::Format::Int16, MusicFrames(track),
            [track, seed, render](double budget) -> std::optional<engine::AudioClip::Pcm> {
                if (!*render) *render = std::make_unique<MusicRender>(track, seed);
                // An empty result means the track is not finished yet; the next call carries on
                // with the same renderer.
                if (!(*render)->Step(budget)) return std::nullopt;
                engine::AudioClip::Pcm pcm;
                pcm.int16 = (*render)->TakeInt16();
                // Frees the renderer once its samples are out; a further call would start the
                // track afresh.
                render->reset();
                return pcm;
            });
    }
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> ClipLibrary::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const engine::AudioClip> clip = Synthesize(name);
    // A miss is not cached, so an unknown name is searched for and logged on each request.
    if (!clip) {
        engine::Log::Warning("unknown sound '" + std::string(name) + "'");
        return nullptr;
    }
    // Heard music renders ahead on a helper thread, so its first play does not stall a frame;
    // a silent run only ever needs its length.
    if (!clip->loaded() && engine::audio::Current().audible()) clip->Prefetch();
    cache.emplace(std::string(name), clip);
    return clip;
}

void ClipLibrary::PrefetchHeard() {
    if (engine::audio::Current().audible()) RenderAhead();
}

void ClipLibrary::RenderAhead() {
    // The order comes from Names() and not from the map, which sorts by name and would put
    // music_battle ahead of music_title.
    const auto& cache = Cache();
    for (const std::string& name : Names())
        if (auto it = cache.find(name); it != cache.end() && !it->second->loaded())
            it->second->Prefetch();
}

}  // namespace audio_content
