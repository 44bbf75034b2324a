// The pop-up service under a storm of numbers: five damage texts a frame at 120 frames a second
// (about 500 alive at once), each frame's spawning and stepping without drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "data/color_style.h"
#include "engine/core/scene.h"
#include "kit/widgets/m_text.h"
#include "scene/shell_builders.h"
#include "shell/game_animation_controller.h"

namespace {

void BM_PopUpStorm(benchmark::State& state) {
    engine::Scene scene;
    GameAnimationController* pops = BuildPopUps(scene.root());
    engine::Node* map = scene.root()->CreateChild("TextAnimContainer");
    int n = 0;
    auto frame = [&] {
        for (int i = 0; i < 5; ++i, ++n) {
            engine::Vec2 at{float(n * 37 % 900) - 450, float(n * 53 % 1600) - 800};
            MText* t = pops->PlayAnim_PopText(std::to_string(-(100 + n % 900)),
                                              ColorStyle::red_dark, at, map);
            if (n % 10 == 0) t->fontSize *= 1.5f;
        }
        scene.Tick(1.f / 120);
    };
    for (int i = 0; i < 120; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["alive"] = static_cast<double>(map->childCount());
}
BENCHMARK(BM_PopUpStorm)->Unit(benchmark::kMicrosecond);

}  // namespace
