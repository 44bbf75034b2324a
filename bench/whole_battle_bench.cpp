// A whole seeded battle of ten minutes, headless and without drawing, as a bot farm or a balance
// run pays for it: one iteration is the whole battle (72,000 frames of 1/120 s), the bot
// steering, the hero healed every frame so the crowd keeps coming until the boss falls.
//   BM_WholeBattle/1   the game's crowd (the spawner's own cap)
//   BM_WholeBattle/10  the spawner's cap raised tenfold
//   BM_EmptyFrames     the same number of frames of a scene with no battle: the loop's floor
// Counters: realtime_x (simulated seconds per second of CPU), map_seconds (how long the battle's
// loop ran: a killed boss stops it), mean_roles and peak_roles (roles on the map per frame), and
// ns_per_role_frame (the cost of one role for one frame), which should not grow with the crowd,
// and mean_contacts (the pairs of colliders the physics keeps, per frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_heap_pages.h"
#include "data/game_tables.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_2d.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/battle_scene.h"

namespace {

// The heap on large pages before anything fills it, as the game's main sets it up.
[[maybe_unused]] const bool kLargePages = bench_support::UseLargeHeapPagesAndSay();

constexpr float kDt = engine::App::kFixedDt;
constexpr int64_t kFrames = 600 * 120;

void BM_WholeBattle(benchmark::State& state) {
    const int32_t capTimes = static_cast<int32_t>(state.range(0));
    engine::Log::SetStderrEnabled(false);
    double roleFrames = 0, contactFrames = 0, mapSeconds = 0, seconds = 0;
    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Prefs::Reset();
        auto scene = std::make_unique<engine::Scene>();
        scene->random().InitState(7);
        std::vector<std::string> faults;
        if (!LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene->root())) {
            state.SkipWithError("the tables did not load");
            break;
        }
        engine::Node* layer = scene->root()->CreateChild("GameLayer");
        layer->sizeDelta = {1080, 1920};
        MapController* map = BuildBattleLayer(layer);
        map->Init();
        map->spawner.enemyAmountLimit *= capTimes;
        EnableAutoplay(map);
        RoleAttribute* hero = map->PlayerRole() ? map->PlayerRole()->attribute() : nullptr;
        auto* world = map->node()->GetComponent<engine::PhysicsWorld2D>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int64_t f = 0; f < kFrames; ++f) {
            // Healed every frame (a lost level resets its numbers, so a health bonus would not
            // last): only the boss's death ends this battle early.
            if (hero && hero->Health() < hero->MaxHealth()) hero->Health(hero->MaxHealth());
            scene->Tick(kDt);
            roleFrames += static_cast<double>(map->roles.size());
            peak = std::max(peak, map->roles.size());
            if (world) contactFrames += world->contactCount();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        mapSeconds += static_cast<double>(map->frameCount()) / 120.0;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    engine::Log::SetStderrEnabled(true);
    const double runs = static_cast<double>(state.iterations());
    if (seconds <= 0) return;
    state.counters["realtime_x"] = 600.0 * runs / seconds;
    state.counters["map_seconds"] = mapSeconds / runs;
    state.counters["mean_roles"] = roleFrames / (runs * kFrames);
    state.counters["peak_roles"] = static_cast<double>(peak);
    state.counters["ns_per_role_frame"] = seconds * 1e9 / roleFrames;
    state.counters["mean_contacts"] = contactFrames / (runs * kFrames);
}
BENCHMARK(BM_WholeBattle)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_EmptyFrames(benchmark::State& state) {
    engine::Scene scene;
    scene.root()->CreateChild("Nothing");
    for (auto _ : state)
        for (int64_t f = 0; f < kFrames; ++f)
            scene.Tick(kDt);
    state.counters["realtime_x"] = benchmark::Counter(
        600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
