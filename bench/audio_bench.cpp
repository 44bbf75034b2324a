// What sound costs: the clips a start-up asks for (effects made, music only described), and
// rendering each music track, which happens ahead on a helper thread or at first play.
#include <benchmark/benchmark.h>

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

}  // namespace
