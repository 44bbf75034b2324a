// What sound costs: the clips a start-up asks for (effects made, music only described), and
// rendering each music track, which happens ahead on a helper thread or, without threads, in
// slices a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "audio_content/clip_library.h"
#include "audio_content/music.h"

namespace {

// Every clip the game asks for while building its scene.
void BM_StartupClips(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : audio_content::ClipLibrary::Names())
            benchmark::DoNotOptimize(audio_content::ClipLibrary::Synthesize(name));
}
BENCHMARK(BM_StartupClips)->Unit(benchmark::kMillisecond);

void BM_Effect(benchmark::State& state, const char* name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(audio_content::ClipLibrary::Synthesize(name));
}
BENCHMARK_CAPTURE(BM_Effect, click, "click")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, thunder, "thunder")->Unit(benchmark::kMillisecond);

void BM_RenderMusic(benchmark::State& state) {
    const auto track = static_cast<audio_content::Track>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(audio_content::RenderMusic(track).data());
}
BENCHMARK(BM_RenderMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same track in slices of a budget (in microseconds; 0: one piece a step), as the browser
// renders it over frames: the whole time beside the one-shot above, the number of steps, and
// the longest step, which is what a frame pays at worst.
void BM_RenderMusicSliced(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto track = static_cast<audio_content::Track>(state.range(0));
    const double budget = static_cast<double>(state.range(1)) * 1e-6;
    double steps = 0, longest = 0;
    for (auto _ : state) {
        audio_content::MusicRender render(track, 0x71);
        for (bool done = false; !done;) {
            const Clock::time_point t0 = Clock::now();
            done = render.Step(budget);
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
            ++steps;
        }
        benchmark::DoNotOptimize(render.TakeInt16().data());
    }
    state.counters["steps"] = benchmark::Counter(steps / static_cast<double>(state.iterations()));
    state.counters["longest_step_ms"] = longest * 1e3;
}
BENCHMARK(BM_RenderMusicSliced)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 4000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
