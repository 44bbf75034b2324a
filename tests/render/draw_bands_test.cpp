// The surface's pixel work shared out in horizontal bands: the same bytes with any number of
// workers, the bands weighed by the rows the blends cover, and the workers starting, sleeping
// and stopping cleanly.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/letterbox.h"
#include "engine/render/band_pool.h"
#include "engine/render/canvas_group.h"
#include "engine/render/drawer.h"
#include "engine/render/rect_mask.h"
#include "engine/render/scaled_sprites.h"
#include "engine/render/soft_commands.h"
#include "engine/text/text.h"
#include "engine/text/text_draw.h"
#include "soft_target.h"

namespace render_test {
namespace {

constexpr int kW = SoftTarget::kW, kH = SoftTarget::kH;

// Overlapping pictures and washes that cross any band's edge: turned, mirrored, stretched,
// clipped by a mask, faded by a group and by their colour, a text between them (which ends a
// stretch: the renderer draws it).
void BuildFixture(Node* root) {
    Image* ground = Sprite(root, "ui/panel", -200, -300, 1500, 2500);
    ground->color = Color(0.8f, 0.9f, 1, 1);
    for (int i = 0; i < 8; ++i) {
        Image* ring = Sprite(root, "frame/ring", 40.f + 110 * i, 200.f + 190 * i, 300, 300);
        ring->color = Color(0.7f, 0.2f + 0.1f * i, 0.1f, i % 2 ? 0.6f : 1.f);
        ring->node()->localEulerAngles.z = 17.f * i;
    }
    Image* sword = Sprite(root, "icon/sword", 300, 600, 700, 900);
    sword->node()->localEulerAngles.z = 33;
    Image* arrow = Sprite(root, "npc/merchant_arrow", 500, 900, 400, 260);
    arrow->node()->localScale = {-1, 1, 1};
    Node* text = Canvas::Box(root, 100, 1000, 800, 120);
    text->AddComponent<engine::Text>()->text = "墨刃 123";
    Node* masked = Canvas::Box(root, 150, 700, 600, 700);
    masked->AddComponent<engine::RectMask>();
    for (int i = 0; i < 5; ++i) {
        Node* wash = Canvas::Box(masked, -100.f + 80 * i, -200.f + 150 * i, 500, 400);
        Canvas::Fill(wash, Color(0.1f * i, 0.3f, 0.6f, 0.35f));
        wash->localEulerAngles.z = -12.f * i;
    }
    Node* faded = Canvas::Box(root, 0, 1200, 1080, 600);
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0.45f;
    Image* frame = Sprite(faded, "ui/window_frame", 60, 40, 900, 500);
    frame->type = Image::Type::Sliced;
    Image* portrait = Sprite(faded, "avatar/hero_male", 300, 100, 420, 420);
    portrait->color = Color(1, 0.8f, 0.8f, 0.7f);
    Node* bar = Canvas::Box(root, 0, 1880, 1080, 40);
    Canvas::Fill(bar, Color(0.2f, 0.1f, 0.1f, 0.5f));
}

TEST(DrawBands, AnyNumberOfWorkersDrawsTheSameBytes) {
    engine::Scene scene;
    BuildFixture(scene.root());
    SoftTarget t;
    ASSERT_TRUE(t.drawer) << SDL_GetError();
    t.drawer->SetWorkers(1);
    // Twice first, so every drawn size has its copy and later frames take the same paths.
    t.Draw(scene);
    t.Draw(scene);
    t.Draw(scene);
    const std::vector<uint32_t> one = t.Pixels();
    EXPECT_EQ(t.drawer->softStretches(), 0);  // one worker blends as it goes
    for (int workers : {2, 3, 4, 7}) {
        SCOPED_TRACE(workers);
        t.drawer->SetWorkers(workers);
        t.Draw(scene);
        const std::vector<uint32_t> many = t.Pixels();
        EXPECT_GT(t.drawer->softStretches(), 1);  // the text splits the frame
        EXPECT_GT(t.drawer->sharedStretches(), 0);
        ASSERT_EQ(many.size(), one.size());
        size_t differ = 0;
        for (size_t i = 0; i < one.size(); ++i)
            differ += one[i] != many[i];
        EXPECT_EQ(differ, 0u) << "pixels differ from the one-worker frame";
    }
}

TEST(DrawBands, CopiesEvictedWhileQueuedStayUntilTheirStretchHasRun) {
    // A cache too small for the fixture's copies: every frame evicts copies that blends
    // queued earlier in it still read.
    const size_t bound = engine::ScaledSprites::defaultMaxBytes;
    engine::ScaledSprites::defaultMaxBytes = size_t(600) << 10;
    engine::Scene scene;
    BuildFixture(scene.root());
    std::vector<std::vector<uint32_t>> frames[2];
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        SoftTarget t;
        ASSERT_TRUE(t.drawer) << SDL_GetError();
        t.drawer->SetWorkers(workers);
        for (int f = 0; f < 4; ++f) {
            t.Draw(scene);
            frames[workers > 1].push_back(t.Pixels());
            EXPECT_EQ(t.drawer->copies().evictedCount(), 0u) << "frame " << f;
        }
    }
    engine::ScaledSprites::defaultMaxBytes = bound;
    ASSERT_EQ(frames[0].size(), frames[1].size());
    for (size_t f = 0; f < frames[0].size(); ++f)
        EXPECT_TRUE(frames[0][f] == frames[1][f]) << "frame " << f << " differs";
}

TEST(DrawBands, BandsSplitTheCoveredRowsEvenly) {
    const engine::Color32 c(10, 20, 30, 128);
    auto rect = [](float x, float y, float w, float h) {
        return engine::SoftQuad{{x, y}, {w, 0}, {0, h}, {}, {}, {}};
    };
    struct Case {
        const char* what;
        std::vector<engine::SoftQuad> quads;
        int pieces;
        std::vector<int> near;  // where the inner edges should fall
        int within;
    };
    const std::vector<Case> cases = {
        {"one full-screen wash: equal heights", {rect(0, 0, 540, 960)}, 4, {240, 480, 720}, 4},
        {"the work in the top half: the bands crowd there",
         {rect(0, 0, 540, 480), rect(0, 0, 540, 480), rect(0, 0, 540, 480)},
         2,
         {240},
         4},
        {"a narrow strip down the side counts for little",
         {rect(0, 0, 540, 300), rect(0, 0, 10, 960)},
         2,
         {160},
         20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
        engine::BandPool pool(2);  // one worker would blend at once and keep nothing
        engine::SoftCommands commands;
        commands.Attach({pixels.data(), kW, kH, kW}, &pool);
        for (const engine::SoftQuad& q : k.quads)
            commands.Fill({0, 0, kW, kH}, q, c);
        const std::vector<int> edges = commands.Bands(kH, k.pieces);
        ASSERT_EQ(edges.size(), static_cast<size_t>(k.pieces) + 1);
        EXPECT_EQ(edges.front(), 0);
        EXPECT_EQ(edges.back(), kH);
        for (size_t i = 1; i < edges.size(); ++i)
            EXPECT_LE(edges[i - 1], edges[i]);
        for (size_t i = 0; i < k.near.size(); ++i)
            EXPECT_NEAR(edges[i + 1], k.near[i], k.within) << "edge " << i + 1;
    }
}

TEST(DrawBands, ACommandRunInBandsLeavesWhatOnePassLeaves) {
    // A turned, faded picture and a wash reaching past the surface, through the queue in any
    // number of bands, against the pixel loops called directly.
    engine::PremulImage image;
    image.width = 37;
    image.height = 23;
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.push_back(uint32_t(i * 2654435761u) | 0x80000000u);
    engine::FindRowExtents(image);
    const engine::SoftQuad turned{{200, -40}, {300, 260}, {-280, 320}, {0, 0}, {37, 0}, {0, 23}};
    const engine::SoftQuad wash{{-50, 100}, {700, 30}, {-20, 700}, {}, {}, {}};
    const engine::PixelRect clip{10, 5, 500, 900};
    std::vector<uint32_t> want(static_cast<size_t>(kW) * kH, 0xff808080u);
    engine::SoftSurface direct{want.data(), kW, kH, kW};
    engine::SoftBlend(direct, clip, turned, image, engine::Color32(255, 200, 100, 180));
    engine::SoftFill(direct, clip, wash, engine::Color32(20, 40, 200, 90));
    engine::SoftBlend(direct, clip, turned, image, engine::Color32(255, 255, 255, 77));
    // More small quads than a stretch holds: it ends there and goes on afresh.
    auto dot = [](int i) {
        const float x = float(i % 97) * 5.3f, y = float(i / 97) * 9.7f;
        return engine::SoftQuad{{x, y}, {7.5f, 1.5f}, {-1.f, 12.f}, {}, {}, {}};
    };
    const engine::Color32 ink(200, 30, 60, 100);
    for (int i = 0; i < 9000; ++i)
        engine::SoftFill(direct, clip, dot(i), ink);
    for (int workers : {1, 2, 4}) {
        SCOPED_TRACE(workers);
        std::vector<uint32_t> got(want.size(), 0xff808080u);
        engine::BandPool pool(workers);
        engine::SoftCommands commands;
        commands.Attach({got.data(), kW, kH, kW}, &pool);
        commands.Blend(clip, turned, image, engine::Color32(255, 200, 100, 180));
        commands.Fill(clip, wash, engine::Color32(20, 40, 200, 90));
        commands.Blend(clip, turned, image, engine::Color32(255, 255, 255, 77));
        for (int i = 0; i < 9000; ++i)
            commands.Fill(clip, dot(i), ink);
        EXPECT_EQ(commands.Run(), workers > 1);
        EXPECT_TRUE(commands.empty());
        EXPECT_TRUE(got == want);
    }
}

TEST(BandPool, EveryPartRunsOnceAJobAndThePoolStopsCleanly) {
    for (int workers : {1, 2, 4}) {
        SCOPED_TRACE(workers);
        for (int round = 0; round < 20; ++round) {  // started and stopped again and again
            engine::BandPool pool(workers);
            EXPECT_EQ(pool.workers(), workers);
            for (int job = 0; job < 50; ++job) {
                const int pieces = 1 + job % workers;
                std::vector<std::atomic<int>> ran(static_cast<size_t>(workers));
                pool.Run(pieces, [&](int i) { ran[static_cast<size_t>(i)]++; });
                for (int i = 0; i < workers; ++i)
                    ASSERT_EQ(ran[static_cast<size_t>(i)].load(), i < pieces ? 1 : 0);
            }
        }
        engine::BandPool idle(workers);  // never given a job
    }
}

TEST(ScaledSprites, AnEvictedCopyStaysReadableUntilReleased) {
    engine::Picture a, b;
    a.width = a.height = b.width = b.height = 64;
    a.pixels.assign(64 * 64, 0xff0000ffu);
    b.pixels.assign(64 * 64, 0xffff0000u);
    engine::ScaledSprites cache(64 * 64 * 4 + 64 * 4);  // room for one copy
    cache.KeepEvicted(true);
    const engine::PremulImage* first = cache.Natural(a);
    ASSERT_TRUE(first);
    const std::vector<uint32_t> before = first->pixels;
    ASSERT_TRUE(cache.Natural(b));  // pushes a's copy out
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.evictedCount(), 1u);
    EXPECT_TRUE(first->pixels == before);  // still there for a queued blend
    cache.ReleaseEvicted();
    EXPECT_EQ(cache.evictedCount(), 0u);
}

}  // namespace
}  // namespace render_test
