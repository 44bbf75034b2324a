// One frame of a busy battle with the software renderer at 540 x 960: 2,000 sprites and 300
// short pop-up texts. BM_ScaledCopy/W/H: one drawn-size copy of a 256 x 256 picture (what the
// renderer makes the second frame a picture is drawn at a new size), tinted and faded as a
// wash of mist is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/image.h"
#include "engine/render/soft_blit.h"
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

void BM_ScaledCopy(benchmark::State& state) {
    // A soft round wash: every texel different, transparent towards the corners.
    constexpr int kSide = 256;
    std::vector<uint32_t> abgr(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = (x - 127.5f) / 128, dy = (y - 127.5f) / 128;
            const float a = std::max(0.f, 1 - (dx * dx + dy * dy));
            const auto alpha = static_cast<uint32_t>(a * 255);
            abgr[static_cast<size_t>(y) * kSide + x] =
                alpha << 24 | uint32_t(x) << 16 | uint32_t(y) << 8 | uint32_t(x ^ y);
        }
    const engine::PremulImage natural = engine::Premultiply(kSide, kSide, abgr.data());
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        engine::PremulImage copy = engine::Resample(natural, w, h);
        engine::Tint(copy, engine::Color32{0x5a, 0x54, 0x4b, 0xff});
        engine::Fade(copy, 0x4d);
        engine::FindRowExtents(copy);
        benchmark::DoNotOptimize(copy.pixels.data());
    }
}
// Mist at the view's zoom, a faded border piece, a role's token.
BENCHMARK(BM_ScaledCopy)
    ->Args({465, 231})
    ->Args({1248, 144})
    ->Args({45, 45})
    ->Unit(benchmark::kMillisecond);

}  // namespace
