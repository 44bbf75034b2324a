// The battle loop as a player's device runs it: physics, every role's movement, the view, the
// spawner, the bot steering the hero through the crowd. One benchmark iteration is one frame at
// 120 fps, measured after the crowd has closed in on the hero.
//   BM_BattleLoop/N   N roles, headless without drawing (the cap raised to hold them)
//   BM_DrawnFrame     one frame drawn by the software renderer at 540 x 960, 220 roles and the
//                     HUD; the 99th percentile is reported as p99_ms, and text_rendered counts
//                     the text runs rendered anew (not drawn from the cache) over those frames
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "engine/text/text_draw.h"
#include "map/map_controller.h"
#include "scene/battle_scene.h"

namespace {

struct Battle {
    engine::Scene scene;
    MapController* map = nullptr;

    explicit Battle(int32_t roles) {
        engine::Log::SetStderrEnabled(false);
        engine::Prefs::Reset();
        engine::Random::InitState(7);
        std::vector<std::string> faults;
        if (!LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene.root())) return;
        engine::Node* layer = scene.root()->CreateChild("GameLayer");
        layer->sizeDelta = {1080, 1920};
        map = BuildBattleLayer(layer);
        // The whole crowd at once: the first crowd is the role count less the hero, and the
        // cap holds it with no room to spare, so the count stays put while batches pile up.
        map->spawner.enemyAmountRange = {roles - 1, roles};
        map->spawner.enemyAmountLimit = roles - 1;
        map->Init();
        EnableAutoplay(map);
        // Popped up and closed in on the hero.
        for (int i = 0; i < 4 * 120; ++i)
            scene.Tick(engine::App::kFixedDt);
    }
    ~Battle() { engine::Log::SetStderrEnabled(true); }
};

void BM_BattleLoop(benchmark::State& state) {
    Battle b(static_cast<int32_t>(state.range(0)));
    if (!b.map) {
        state.SkipWithError("the tables did not load");
        return;
    }
    for (auto _ : state)
        b.scene.Tick(engine::App::kFixedDt);
    state.counters["roles"] = static_cast<double>(b.map->roles.size());
}
BENCHMARK(BM_BattleLoop)->Arg(220)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame(benchmark::State& state) {
    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = true;
    auto platform = engine::SdlPlatform::Create(config, error);
    if (!platform) {
        state.SkipWithError(("no software renderer: " + error).c_str());
        return;
    }
    Battle b(220);
    if (!b.map) {
        state.SkipWithError("the tables did not load");
        return;
    }
    platform->Draw(b.scene);  // textures and text made once, as in the first frame of a run
    engine::text::ResetCacheStats();
    std::vector<double> ms;
    for (auto _ : state) {
        b.scene.Tick(engine::App::kFixedDt);
        auto t0 = std::chrono::steady_clock::now();
        platform->Draw(b.scene);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    // Text drawn again from the run cache costs nothing; a count here is text rendered anew.
    state.counters["text_rendered"] =
        static_cast<double>(engine::text::GetCacheStats().rasterisations);
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
