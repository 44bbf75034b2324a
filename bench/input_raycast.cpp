// Hit testing and routing cost of one pointer move over a screen-sized tree: every move walks
// the tree from the top.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace {

// `rows` panels of 10 cells, each cell an image with a label: about 21 nodes per row.
void Build(engine::Scene& scene, int rows) {
    for (int r = 0; r < rows; ++r) {
        engine::Node* panel = scene.root()->CreateChild("panel");
        panel->sizeDelta = {1000, 80};
        panel->anchoredPosition = {0, -900.f + 1800.f * r / rows};
        for (int c = 0; c < 10; ++c) {
            engine::Node* cell = panel->CreateChild("cell");
            cell->sizeDelta = {90, 70};
            cell->anchoredPosition = {-450.f + 100.f * c, 0};
            cell->AddComponent<engine::Image>();
            cell->CreateChild("label")->AddComponent<engine::Text>();
        }
    }
}

void BM_Raycast(benchmark::State& state) {
    engine::Scene scene;
    Build(scene, static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 1080 ? 0 : x + 7;
        benchmark::DoNotOptimize(engine::Raycast(scene.root(), {x, 960}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(10)->Arg(50);

void BM_PointerMove(benchmark::State& state) {
    engine::Scene scene;
    Build(scene, 50);
    engine::Input::Reset();
    float x = 0;
    for (auto _ : state) {
        x = x > 1080 ? 0 : x + 7;
        engine::Input::InjectPointerMove(0, {x, 960});
    }
    engine::Input::Reset();
}
BENCHMARK(BM_PointerMove);

}  // namespace
