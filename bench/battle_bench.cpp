// The battle loop as a player's device runs it: physics, every role's movement, the view, the
// spawner, the bot steering the hero through the crowd. One benchmark iteration is one frame at
// 120 fps, measured in the steady state of a full crowd: every role counted has popped out, is
// full size and may move, and the crowd has had time to close in on the hero. A benchmark that
// finds fewer roles active than it names fails instead of reporting.
//   BM_BattleLoop/N/H N roles, headless without drawing (the cap raised to hold them), the
//                     physics stepping at H Hz (60 is the game's; 120 steps with every frame)
//   BM_BareCrowd/N/H  the same crowd's circles in a bare Box2D world at the same rate and
//                     solver iterations: the floor the battle's step is measured against
//   BM_GameOverBare/N the two above in turn in one run, blocks of 60 frames each, so that the
//                     ratio of the game's step to the bare world's sees one load: game_ms,
//                     bare_ms, game_over_bare and median_ratio (the median block's)
//   BM_DrawnFrame/N   one frame drawn by the software renderer at 540 x 960, N roles, the
//                     HUD and the pop-ups, after a drawn warm-up of 12.5 s (warmup_frames, with
//                     warmup_text_rendered runs rasterised); the 99th percentile is reported
//                     as p99_ms (draw_ms and draw_cpu_ms: the draw's mean wall-clock and
//                     CPU time of every thread of the process, the frame's step left out), images
//                     counts the images on screen per frame, and text_rendered counts the text
//                     runs rendered anew (not drawn from the cache) over the measured frames;
//                     workers is the drawer's thread count (INKBLADE_DRAW_THREADS sets it),
//                     stretches and shared_stretches the runs of queued blends per frame and
//                     those shared out in bands
// Counters: roles_active (popped out and free to move), roles_moving (faster than 1 unit a
// second), physics_steps (per frame; the world steps at a fixed rate, not with every frame),
// contacts (the solver's pairs at the end: a denser crowd costs more per body).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bare_box2d_crowd.h"
#include "bench_heap_pages.h"
#include "data/game_tables.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/sdl_platform.h"
#include "engine/text/text_draw.h"
#include "kit/anim/anim_scale.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/battle_scene.h"
#include "scene/shell_builders.h"
#include "shell/game_animation_controller.h"

namespace {

// The heap on large pages before anything fills it, as the game's main sets it up.
[[maybe_unused]] const bool kLargePages = bench_support::UseLargeHeapPagesAndSay();

constexpr float kDt = engine::App::kFixedDt;

struct Battle {
    engine::Scene scene;
    MapController* map = nullptr;
    engine::PhysicsWorld2D* world = nullptr;
    int32_t claimed = 0;
    std::string error;

    explicit Battle(int32_t roles, int64_t physicsHz = 60) : claimed(roles) {
        engine::Log::SetStderrEnabled(false);
        engine::Prefs::Reset();
        engine::Random::InitState(7);
        std::vector<std::string> faults;
        if (!LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene.root())) {
            error = "the tables did not load";
            return;
        }
        // The pop-up service, as the shell builds it: damage numbers, money and buff labels
        // fly from every strike.
        GameAnimationController::instance = BuildPopUps(scene.root());
        engine::Node* layer = scene.root()->CreateChild("GameLayer");
        layer->sizeDelta = {1080, 1920};
        map = BuildBattleLayer(layer);
        // The whole crowd at once: the first crowd is the role count less the hero, and the
        // cap holds it with no room to spare, so the count stays put while batches pile up.
        map->spawner.enemyAmountRange = {roles - 1, roles};
        map->spawner.enemyAmountLimit = roles - 1;
        // A batch every frame: the hero's kills are replaced as fast as they fall, so the
        // crowd stays at the count the benchmark names.
        MapController::generateEnemy_gap = kDt;
        map->Init();
        EnableAutoplay(map);
        // Neither the merchant nor the boss comes while a benchmark runs: with no window here to
        // close the shop, the merchant's visit would pause the map for good, and the boss's
        // death would end the battle.
        map->course.timeCount_bossComeCountdown = 1e9f;
        map->course.timeCount_merchantComeCountdown = 1e9f;
        KeepHeroStanding();
        world = map->node()->GetComponent<engine::PhysicsWorld2D>();
        if (world && physicsHz > 0) world->stepSeconds = 1.f / static_cast<float>(physicsHz);
        // The first crowd pops out a tenth of a second apart, 200 s for 2,000 roles; here it
        // comes out within two seconds, so the steady state is reached in a bench's patience.
        const size_t n = map->roles.size();
        for (size_t i = 0; i < n; ++i)
            if (RoleController* r = map->roles[i].get())
                if (ScaleElastic* fx = r->scaleEffect())
                    fx->delayTime =
                        std::min(fx->delayTime, 2.f * static_cast<float>(i) /
                                                    static_cast<float>(std::max<size_t>(n, 1)));
        // Every role out, then three seconds for the crowd to close in on the hero.
        for (int f = 0; f < 30 * 120 && Active() < claimed; ++f) {
            scene.Tick(kDt);
            KeepHeroStanding();
        }
        for (int f = 0; f < 3 * 120; ++f) {
            scene.Tick(kDt);
            KeepHeroStanding();
        }
        if (Active() < claimed)
            error = "only " + std::to_string(Active()) + " of " + std::to_string(claimed) +
                    " roles are active";
    }
    // The hero stands for as long as the bench runs, so the crowd keeps fighting it: kills
    // and respawns flow, and no end of battle stops the map. Kills wear the hero down to a
    // fresh top level now and then (which forgets any bonus), so the benchmarks call this
    // every frame; it costs nothing while the hero's health is high.
    void KeepHeroStanding() {
        RoleController* hero = map->PlayerRole();
        RoleAttribute* a = hero ? hero->attribute() : nullptr;
        if (!a || a->Health() >= 50000000) return;
        if (a->MaxHealth() < 100000000) a->maxHealth_growthValue += 100000000;
        a->Health(a->MaxHealth());
    }
    ~Battle() {
        GameAnimationController::instance = nullptr;
        engine::Log::SetStderrEnabled(true);
    }

    // Popped out, full size, in play and free to move: a role the frame really simulates.
    static bool IsActive(const RoleController& r) {
        const engine::Rigidbody2D* rb = r.body();
        return !r.bInState_bornPopOut && !r.bInState_disappear && r.Can_Move() && rb &&
               rb->isSimulated() && r.node()->localScale.x >= 0.999f;
    }
    int32_t Active() const {
        int32_t n = 0;
        for (const auto& r : map->roles)
            if (r && IsActive(*r)) ++n;
        return n;
    }
    // Alive on the map, popped out or not.
    int32_t OnMap() const {
        int32_t n = 0;
        for (const auto& r : map->roles)
            if (r && r->attribute() && r->attribute()->Health() > 0) ++n;
        return n;
    }
    int32_t Moving() const {
        int32_t n = 0;
        for (const auto& r : map->roles)
            if (r && r->body() && r->body()->velocity().Length() > 1) ++n;
        return n;
    }

    // The bare world of this crowd's circles at the battle's rate and solver iterations, packed
    // the way the game's crowd is, after a second of chasing.
    std::unique_ptr<bench_support::BareCrowd> BareCopy() const {
        auto bare = std::make_unique<bench_support::BareCrowd>(
            Circles(), engine::PhysicsWorld2D::kUnitsPerMeter, world->stepSeconds,
            world->velocityIterations, world->positionIterations);
        for (int f = 0; f < 120; ++f)
            bare->Frame(kDt);
        return bare;
    }

    // Every active role's foot circle as it stands now, for the bare world.
    std::vector<bench_support::BareCircle> Circles() const {
        std::vector<bench_support::BareCircle> out;
        for (const auto& r : map->roles) {
            if (!r || !IsActive(*r)) continue;
            const engine::Node* n = r->node();
            const auto* c = n->GetComponent<engine::CircleCollider2D>();
            if (!c) continue;
            bench_support::BareCircle b;
            b.x = n->anchoredPosition.x;
            b.y = n->anchoredPosition.y;
            b.radius = c->radius() * n->localScale.x;
            b.damping = r->body()->linearDamping();
            b.speed = r->attribute() ? r->attribute()->FinalMoveSpeed() : 200.f;
            out.push_back(b);
        }
        return out;
    }
};

// The CPU time of every thread of this process so far, in milliseconds (the drawer's band
// workers included).
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Skips with the reason when the battle is not what the benchmark claims to measure.
bool Ready(benchmark::State& state, const Battle& b) {
    if (b.error.empty()) return true;
    state.SkipWithError(b.error.c_str());
    return false;
}

void Report(benchmark::State& state, const Battle& b, int64_t steps) {
    // With combat on, the fallen are replaced by newborns that pop out for a moment, so a few
    // of the claimed crowd are not yet active at any instant, and one just felled may not be
    // replaced yet (1,999 of 2,000 on the map was seen); more than that is a thin crowd.
    const int32_t onMap = b.OnMap(), active = b.Active();
    if (onMap < b.claimed * 99 / 100 || active < b.claimed * 85 / 100) {
        state.SkipWithError(("the crowd thinned while measured: " + std::to_string(active) +
                             " of " + std::to_string(b.claimed) + " roles active, " +
                             std::to_string(onMap) + " on the map")
                                .c_str());
        return;
    }
    state.counters["roles_on_map"] = onMap;
    state.counters["roles_active"] = active;
    state.counters["roles_moving"] = b.Moving();
    if (b.world) state.counters["contacts"] = b.world->contactCount();
    state.counters["physics_steps"] =
        static_cast<double>(steps) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_BattleLoop(benchmark::State& state) {
    Battle b(static_cast<int32_t>(state.range(0)), state.range(1));
    if (!Ready(state, b)) return;
    const int64_t steps0 = b.world ? b.world->stepCount() : 0;
    for (auto _ : state) {
        b.scene.Tick(kDt);
        b.KeepHeroStanding();
    }
    Report(state, b, b.world ? b.world->stepCount() - steps0 : 0);
}
BENCHMARK(BM_BattleLoop)
    ->Args({220, 60})
    ->Args({2000, 60})
    ->Args({220, 120})
    ->Args({2000, 120})
    ->Unit(benchmark::kMillisecond);

void BM_BareCrowd(benchmark::State& state) {
    Battle b(static_cast<int32_t>(state.range(0)), state.range(1));
    if (!Ready(state, b) || !b.world) return;
    const std::unique_ptr<bench_support::BareCrowd> copy = b.BareCopy();
    bench_support::BareCrowd& bare = *copy;
    const long steps0 = bare.steps();
    for (auto _ : state)
        bare.Frame(kDt);
    state.counters["bodies"] = bare.bodyCount();
    state.counters["contacts"] = bare.contactCount();
    state.counters["physics_steps"] = static_cast<double>(bare.steps() - steps0) /
                                      static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BareCrowd)
    ->Args({220, 60})
    ->Args({2000, 60})
    ->Args({220, 120})
    ->Args({2000, 120})
    ->Unit(benchmark::kMillisecond);

// The game's step and the bare world's in one process, in turn: each iteration is a block of
// 60 game frames, then 60 bare frames of the same crowd's circles, each block timed on its own.
// The machine's load swings from minute to minute; blocks a second apart see the same load, so
// the ratio holds where the separate benchmarks' figures do not. Counters: game_ms and bare_ms
// (a frame's mean), game_over_bare (their ratio) and its median over the blocks.
void BM_GameOverBare(benchmark::State& state) {
    Battle b(static_cast<int32_t>(state.range(0)));
    if (!Ready(state, b) || !b.world) return;
    const std::unique_ptr<bench_support::BareCrowd> copy = b.BareCopy();
    bench_support::BareCrowd& bare = *copy;
    constexpr int kBlock = 60;
    const int64_t steps0 = b.world->stepCount();
    using Clock = std::chrono::steady_clock;
    double gameMs = 0, bareMs = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int f = 0; f < kBlock; ++f) {
            b.scene.Tick(kDt);
            b.KeepHeroStanding();
        }
        const Clock::time_point t1 = Clock::now();
        for (int f = 0; f < kBlock; ++f)
            bare.Frame(kDt);
        const Clock::time_point t2 = Clock::now();
        const double g = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double w = std::chrono::duration<double, std::milli>(t2 - t1).count();
        gameMs += g;
        bareMs += w;
        if (w > 0) ratios.push_back(g / w);
    }
    Report(state, b, 0);
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1)) * kBlock;
    state.counters["physics_steps"] = static_cast<double>(b.world->stepCount() - steps0) / frames;
    state.counters["game_ms"] = gameMs / frames;
    state.counters["bare_ms"] = bareMs / frames;
    state.counters["bodies"] = bare.bodyCount();
    state.counters["bare_contacts"] = bare.contactCount();
    if (bareMs > 0) state.counters["game_over_bare"] = gameMs / bareMs;
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        state.counters["median_ratio"] = ratios[ratios.size() / 2];
    }
}
BENCHMARK(BM_GameOverBare)->Arg(220)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameOverBare)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame(benchmark::State& state) {
    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = true;
    auto platform = engine::SdlPlatform::Create(config, error);
    if (!platform) {
        state.SkipWithError(("no software renderer: " + error).c_str());
        return;
    }
    Battle b(static_cast<int32_t>(state.range(0)));
    if (!Ready(state, b)) return;
    // Drawn frames first, as a player's screen has shown them before any frame counts: 12.5 s
    // of them, past the hero's first kills (whose money pulse grows the money line) and the
    // first casts, the same frames in any build so that builds compare. Every picture's drawn
    // size is made by then, and the words and digits of the pop-ups are rasterised; text
    // rendered later is text a steady frame renders.
    constexpr int64_t warmFrames = 1500;
    for (int64_t f = 0; f < warmFrames; ++f) {
        b.scene.Tick(kDt);
        b.KeepHeroStanding();
        platform->Draw(b.scene);
    }
    const int64_t warmRendered = engine::text::GetCacheStats().rasterisations;
    engine::text::ResetCacheStats();
    const int64_t steps0 = b.world ? b.world->stepCount() : 0;
    std::vector<double> ms;
    int64_t images = 0, stretches = 0, shared = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        b.scene.Tick(kDt);
        b.KeepHeroStanding();
        const double cpu0 = ProcessCpuMs();
        auto t0 = std::chrono::steady_clock::now();
        platform->Draw(b.scene);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        cpuMs += ProcessCpuMs() - cpu0;
        if (const engine::Drawer* d = platform->drawer()) {
            images += d->imagesDrawn();
            stretches += d->softStretches();
            shared += d->sharedStretches();
        }
    }
    Report(state, b, b.world ? b.world->stepCount() - steps0 : 0);
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    // The draw alone (the frame's step left out): its mean, and the mean of the process's CPU
    // time in it (every thread's, so work shared out still counts in full), which a busy
    // machine's preemptions do not inflate.
    double sum = 0;
    for (double m : ms)
        sum += m;
    const double frames = static_cast<double>(std::max<size_t>(ms.size(), 1));
    state.counters["draw_ms"] = sum / frames;
    state.counters["draw_cpu_ms"] = cpuMs / frames;
    state.counters["images"] =
        static_cast<double>(images) / static_cast<double>(std::max<size_t>(ms.size(), 1));
    state.counters["stretches"] = static_cast<double>(stretches) / frames;
    state.counters["shared_stretches"] = static_cast<double>(shared) / frames;
    if (platform->drawer()) state.counters["workers"] = platform->drawer()->workers();
    // Text drawn again from the run cache costs nothing; a count here is text rendered anew.
    state.counters["text_rendered"] =
        static_cast<double>(engine::text::GetCacheStats().rasterisations);
    state.counters["warmup_frames"] = static_cast<double>(warmFrames);
    state.counters["warmup_text_rendered"] = static_cast<double>(warmRendered);
}
// 109 roles is about the crowd a battle reaches at its cap; 220 twice that.
BENCHMARK(BM_DrawnFrame)->Arg(109)->Arg(220)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
