// One frame of a busy battle with the software renderer at 540 x 960: 2,000 sprites and 300
// short pop-up texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/image.h"
#include "engine/render/scaled_sprites.h"
#include "engine/render/soft_blit.h"
#include "engine/render/soft_layers.h"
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

// The crowd's attack areas as the pixel loops see them: 120 faded ellipses of one white picture
// in one tint, in `sizes` drawn sizes (about 430 x 215 pixels), overlapping on a 540 x 960
// surface. Arg 0: blended one by one (the bare baseline); 1: as one run of layers.
void BM_FaintLayers(benchmark::State& state) {
    const bool run = state.range(0) == 1;
    const int sizes = static_cast<int>(state.range(1));
    engine::Picture pic;
    pic.width = 256;
    pic.height = 128;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const float dx = (x + 0.5f) / 128 - 1, dy = (y + 0.5f) / 64 - 1, r = dx * dx + dy * dy;
            const float a = r >= 1 ? 0 : r > 0.8f ? 0.9f : 0.08f + 0.2f * r;
            pic.pixels.push_back(uint32_t(a * 255 + 0.5f) << 24 | 0xffffffu);
        }
    const engine::Color32 tint(255, 0, 32, 48);
    engine::ScaledSprites cache;
    std::vector<const engine::PremulImage*> copies;
    for (int i = 0; i < sizes; ++i) {
        const int w = 400 + 60 * i / std::max(1, sizes), h = w / 2;
        cache.Faded(pic, w, h, tint, 1);
        copies.push_back(cache.Faded(pic, w, h, tint, 2));
    }
    std::vector<uint32_t> pixels(540 * 960, 0xffefe8d8u);
    const engine::SoftSurface target{pixels.data(), 540, 960, 540};
    const engine::PixelRect clip{0, 0, 540, 960};
    engine::SoftLayers layers;
    int64_t blended = 0;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            const engine::PremulImage& im = *copies[static_cast<size_t>(i % sizes)];
            const float w = float(im.width), h = float(im.height);
            const engine::Vec2 at{float(i * 37 % 300) - 80.3f, float(i * 53 % 500) + 100.6f};
            const engine::SoftQuad q{at, {w, 0}, {0, h}, {0, 0}, {w, 0}, {0, h}};
            if (run)
                layers.Add(target, clip, q, im, &pic, tint);
            else
                engine::SoftBlend(target, clip, q, im, engine::Color32(255, 255, 255, 255));
            blended += int64_t(im.width) * im.height;
        }
        if (run) layers.Flush(target);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["layer_pixels"] =
        benchmark::Counter(double(blended), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FaintLayers)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 40})
    ->Args({1, 40})
    ->Unit(benchmark::kMillisecond);

}  // namespace
