#pragma once
// A battle without the shell: the tables from the shipped content, a battle layer built by the
// scene code, the battle started, frames stepped at the app's fixed rate.
#include <cstdint>

#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "map/map_controller.h"
#include "scene/battle_scene.h"

struct BattleHarness {
    engine::Scene scene;
    MapController* map = nullptr;
    int rc = -1;

    explicit BattleHarness(uint64_t seed, bool autoplay = true) {
        engine::Log::SetStderrEnabled(false);
        engine::Prefs::Reset();
        engine::Input::Reset();
        engine::Random::InitState(seed);
        engine::AppOptions options;
        options.dataDir = INKBLADE_SOURCE_CONTENT_DIR;
        rc = BuildStandaloneBattle(scene, options, autoplay);
        map = scene.root()->GetComponentInChildren<MapController>(true);
    }
    ~BattleHarness() { engine::Log::SetStderrEnabled(true); }

    // Runs `seconds` of battle; `each` sees the map after every frame.
    template <class Fn>
    void Run(float seconds, Fn&& each) {
        const auto frames = static_cast<int64_t>(seconds / engine::App::kFixedDt + 0.5f);
        for (int64_t i = 0; i < frames; ++i) {
            scene.Tick(engine::App::kFixedDt);
            each(*map);
        }
    }
    void Run(float seconds) {
        Run(seconds, [](MapController&) {});
    }
};
