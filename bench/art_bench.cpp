// How long the painter takes: the whole fixed set (what a full start would cost if every
// picture were asked for), and the heaviest single pictures.
#include <benchmark/benchmark.h>

#include "art/pictures.h"

static void BM_DrawFullSet(benchmark::State& state) {
    for (auto _ : state)
        for (const art::PictureDef& d : art::FixedPictures())
            benchmark::DoNotOptimize(art::DrawPicture(d.name));
}
BENCHMARK(BM_DrawFullSet)->Unit(benchmark::kMillisecond);

static void BM_DrawOne(benchmark::State& state, const char* name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::DrawPicture(name));
}
BENCHMARK_CAPTURE(BM_DrawOne, title_art, "title/art")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOne, role_card, "card/侠")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOne, role_avatar, "avatar/侠")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawOne, pine_3, "scenery/pine_3")->Unit(benchmark::kMillisecond);
