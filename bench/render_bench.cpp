// One frame of a busy battle with the software renderer at 540 x 960: 2,000 sprites and 300
// short pop-up texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace {

const char* const kSprites[] = {"avatar/hero_male", "icon/sword", "scenery/pine_2",
                                "slash/enemy",      "ui/shadow",  "frame/ring"};

void BuildCrowd(engine::Scene& scene, int sprites, int texts) {
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < sprites; ++i) {
        engine::Node* n = scene.root()->CreateChild("Sprite");
        n->anchoredPosition = {next(-500, 500), next(-900, 900)};
        float s = next(40, 120);
        n->sizeDelta = {s, s};
        n->localEulerAngles.z = i % 10 == 0 ? next(-30, 30) : 0;
        n->AddComponentWith<engine::Image>([&](engine::Image& im) {
            im.sprite = kSprites[i % 6];
            im.color = engine::Color(1, 1, 1, next(0.5f, 1));
        });
    }
    for (int i = 0; i < texts; ++i) {
        engine::Node* n = scene.root()->CreateChild("PopUp");
        n->anchoredPosition = {next(-480, 480), next(-880, 880)};
        n->sizeDelta = {240, 80};
        n->AddComponentWith<engine::Text>([&](engine::Text& t) {
            t.text = i % 2 ? "-123" : "暴击 456";
            t.fontSize = i % 2 ? 48 : 64;
            t.font = engine::Text::Font::Serif;
            t.fontStyle = engine::Text::Bold;
            t.outline = true;
            t.color = engine::Color(0.7f, 0.1f, 0.1f, 1);
        });
    }
}

void BM_DrawBattleFrame(benchmark::State& state) {
    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = true;
    auto platform = engine::SdlPlatform::Create(config, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Scene scene;
    BuildCrowd(scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    platform->Draw(scene);  // uploads and text runs cached before timing
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    for (auto _ : state) {
        platform->Draw(scene);
        // Reading one pixel row back makes the renderer finish the frame.
        platform->ReadPixels(pixels, w, h);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
BENCHMARK(BM_DrawBattleFrame)
    ->Args({2000, 300})
    ->Args({2000, 0})
    ->Args({0, 300})
    ->Unit(benchmark::kMillisecond);

}  // namespace
