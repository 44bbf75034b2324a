// Text costs: a frame of pop-up numbers drawn from the run cache, and laying out a long rich
// paragraph from scratch.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/text/layout.h"
#include "engine/text/text_draw.h"

using namespace engine;

namespace {

const char* kParagraph =
    "<u>成功击杀敌人，经验-100</u>\r\n当前等级：1 -> <#FF0000>0</color>\r\n等级设置无效......\r\n"
    "<u>已将等级修复为<#009900>36（MAX）</color></u>\r\n新获得<#009900>180</color>点属性点\r\n"
    "江南百草乡，烟雨花草长。\r\n此本安宁祥和之地，而今天下大乱，群盗蜂起，往日平静荡然无存，"
    "百草乡亦沦为祸乱之地。\r\n自幼习武的你自不会坐视不管，执剑平寇，方为侠客之道。\r\n"
    "<u><size=120%><color=#E71B64>飞龙剑</color></size> LV.3</u>\r\n<size=90%><color=#666666>"
    "影响角色的<i><color=#4196D7>攻击速度</color></i>和<i><color=#E71B64>暴击率</color></i>"
    "</color></size>\r\n\r\n<color=#0F7300>生命</color> + 15\r\n<color=#4196D7>攻击速度</color> + "
    "15.0%\r\n25.0%概率使对手中毒，每秒损失3点生命\r\nA mixed line of Latin words that wraps too.";

struct Offscreen {
    Offscreen(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    ~Offscreen() {
        text::ReleaseCache();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Argument 1: the full canvas, pixels blended by SDL's software renderer. Argument 0: a
// one-pixel target, so nearly everything is clipped and what remains is the text module's own
// work (layout and run lookups, vertices) plus SDL's queueing.
void BM_DrawCachedPopUps(benchmark::State& state) {
    bool full = state.range(0) != 0;
    Offscreen screen(full ? 1080 : 1, full ? 1920 : 1);
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Text*> pops;
    for (int i = 0; i < 300; ++i) {
        nodes.push_back(Node::New("pop"));
        nodes.back()->sizeDelta = {200, 60};
        Text* t = nodes.back()->AddComponent<Text>();
        t->text = std::to_string(-((i * 37) % 400) - 1);
        t->fontSize = 40;
        t->font = Text::Font::Serif;
        t->fontStyle = Text::Bold;
        t->outline = true;
        pops.push_back(t);
    }
    auto frame = [&] {
        for (size_t i = 0; i < pops.size(); ++i) {
            Affine2 m{1, 0, 0, -1, 100.f + (i % 10) * 90.f, 100.f + (i / 10) * 60.f};
            text::Draw(screen.renderer, *pops[i], m, 1);
        }
    };
    frame();  // fill the cache
    text::ResetCacheStats();
    for (auto _ : state)
        frame();
    auto s = text::GetCacheStats();
    state.counters["rasterisations"] = static_cast<double>(s.rasterisations);
    state.counters["hits/frame"] =
        static_cast<double>(s.hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawCachedPopUps)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ColdLayoutRichParagraph(benchmark::State& state) {
    text::LayoutRequest r;
    r.text = kParagraph;
    r.fontSize = 36;
    r.maxWidth = 900;
    benchmark::DoNotOptimize(text::BuildLayout(r));  // open the fonts once
    for (auto _ : state)
        benchmark::DoNotOptimize(text::BuildLayout(r));
    state.counters["chars"] = static_cast<double>(std::string(kParagraph).size());
}
BENCHMARK(BM_ColdLayoutRichParagraph)->Unit(benchmark::kMicrosecond);

void BM_MeasureCached(benchmark::State& state) {
    Text t;
    t.text = kParagraph;
    text::Measure(t, 900);
    for (auto _ : state)
        benchmark::DoNotOptimize(text::Measure(t, 900));
}
BENCHMARK(BM_MeasureCached);

}  // namespace
