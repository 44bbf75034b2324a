// A subtree marked with CachedGroup draws as one composed picture: the same pixels as its layers
// drawn one by one (the composed alpha may round differently where translucent layers overlap),
// the same nodes reported in the same order, layered whenever a copy could not be exact, and
// a bounded cache.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/letterbox.h"
#include "engine/render/cached_group.h"
#include "engine/render/canvas_group.h"
#include "engine/render/drawer.h"
#include "engine/render/group_pictures.h"
#include "engine/render/material.h"
#include "engine/render/rect_mask.h"
#include "engine/text/text.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr int kW = 540, kH = 960;
// How far the composed picture may round from the layered draw, per channel (measured: where
// the ring's soft edge lies over the rim and the portrait, 2 in a few dozen pixels a token).
constexpr int kRounding = 2;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Drawer> drawer;
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            drawer = std::make_unique<engine::Drawer>(renderer, surface);
        }
    }
    ~Target() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Draw(engine::Scene& scene) {
        const engine::Letterbox box = engine::FitLetterbox(kW, kH);
        const engine::PixelRect canvas = engine::CanvasPixels(box);
        drawer->FillRect(canvas, Color::FromBytes(0xEF, 0xE8, 0xD8));
        drawer->Draw(*scene.root(), engine::CanvasToWindow(box), canvas, 0);
        SDL_RenderFlush(renderer);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// The largest difference of any channel between the two surfaces, and how many pixels differ.
struct Difference {
    int largest = 0, pixels = 0;
};
Difference Compare(const Target& a, const Target& b) {
    Difference d;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t p = a.At(x, y), q = b.At(x, y);
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int(p >> shift & 255) - int(q >> shift & 255)));
            d.largest = std::max(d.largest, most);
            d.pixels += most > 0;
        }
    return d;
}

void Stretch(Node* n, engine::Vec2 outset = {0, 0}) {
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = outset;
    n->anchoredPosition = {0, 0};
}

Image* Sprite(Node* parent, const char* name, const char* sprite) {
    Node* n = parent->CreateChild(name);
    Image* image = n->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

// A role's token as the battle builds it: rim, portrait with its ring, then a bar the group
// leaves out; over a tinted backdrop and a translucent wash, so every layer meets a varied
// ground.
struct Token {
    engine::Scene scene;
    Node* token = nullptr;
    Image *rim = nullptr, *avatar = nullptr, *ring = nullptr, *bar = nullptr;
    engine::CachedGroup* group = nullptr;

    explicit Token(engine::Vec2 at = {300, 800}) {
        Node* root = scene.root();
        Image* ground = Sprite(root, "Ground", "ui/panel");
        Stretch(ground->node());
        ground->color = Color(0.8f, 0.9f, 1, 1);
        Node* wash = Canvas::Box(root, 200, 740, 300, 140);
        Canvas::Fill(wash, Color(0.7f, 0.1f, 0.1f, 0.19f));
        token = Canvas::Box(root, at.x, at.y, 72, 72);
        token->pivot = {0.5f, 0};
        rim = Sprite(token, "Rim", "frame/rim");
        Stretch(rim->node(), {30, 30});
        avatar = Sprite(token, "Avatar", "avatar/贼");
        Stretch(avatar->node());
        ring = Sprite(avatar->node(), "Frame", "frame/ring");
        Stretch(ring->node(), {16, 16});
        bar = Sprite(token, "Bar", "ui/health_track");
        bar->node()->anchorMin = {0.1f, 1};
        bar->node()->anchorMax = {0.9f, 1};
        bar->node()->sizeDelta = {0, 12};
        group = token->AddComponent<engine::CachedGroup>();
        group->leadingChildren = 2;
    }
};

// Draws the scene into `grouped` as marked and into `layered` with the mark switched off.
struct Pair {
    Target grouped, layered;
    int64_t groupedImages = 0, layeredImages = 0;
    void Draw(Token& t) {
        grouped.Draw(t.scene);
        groupedImages = grouped.drawer->imagesDrawn();
        t.group->enabled(false);
        layered.Draw(t.scene);
        layeredImages = layered.drawer->imagesDrawn();
        t.group->enabled(true);
    }
};

TEST(CachedGroup, TheComposedTokenDrawsWhatItsLayersDraw) {
    struct Case {
        const char* what;
        engine::Vec2 at;
        void (*set)(Token&);
    };
    const Case cases[] = {
        {"plain", {300, 800}, [](Token&) {}},
        {"tinted portrait and ring",
         {300, 800},
         [](Token& t) {
             t.avatar->color = Color(0.9f, 0.85f, 0.7f, 1);
             t.ring->color = Color(0.7f, 0.2f, 0.1f, 1);
         }},
        {"elite, 1.3 times",
         {300, 800},
         [](Token& t) {
             t.token->localScale = {1.3f, 1.3f, 1};
             t.ring->sprite = "frame/ring_elite";
         }},
        {"boss ring, off the pixel grid",
         {301.3f, 799.45f},
         [](Token& t) { t.ring->sprite = "frame/ring_boss"; }},
        {"half a pixel off", {300.5f, 800.5f}, [](Token&) {}},
        {"a translucent ring",
         {300.75f, 800.25f},
         [](Token& t) { t.ring->color = Color(0.2f, 0.3f, 0.6f, 0.6f); }},
        {"mirrored",
         {299.6f, 800.9f},
         [](Token& t) {
             t.token->localScale = {-1, 1, 1};
         }},
        // Its copy is made at the drawn size, so it still lands texel for pixel.
        {"a portrait stretched across",
         {300.2f, 800},
         [](Token& t) {
             t.avatar->node()->localScale = {1.3f, 1, 1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Token t(c.at);
        c.set(t);
        Pair pair;
        ASSERT_TRUE(pair.grouped.drawer && pair.layered.drawer) << SDL_GetError();
        // The drawn-size copies settle in the second frame, the group's picture in the third.
        for (int frame = 0; frame < 3; ++frame)
            pair.Draw(t);
        EXPECT_EQ(pair.groupedImages, pair.layeredImages - 2);  // rim, portrait, ring as one
        EXPECT_EQ(pair.grouped.drawer->groupPictures().composed(), 1);
        const Difference d = Compare(pair.grouped, pair.layered);
        EXPECT_LE(d.largest, kRounding) << d.pixels << " pixels differ";
    }
}

TEST(CachedGroup, AMovingTokenSharesItsRowsAndStaysExact) {
    // A step of 0.3 canvas units is 0.15 pixels: the token crosses every sub-pixel phase, and
    // whole-pixel moves reuse what the phases already seen made. An elite's token is not a
    // whole number of pixels tall: where a texel row repeats moves with the phase, so it makes
    // more rows, but every one of them exact.
    struct Case {
        const char* what;
        float scale;
        int64_t groups, rows;  // at most
    };
    for (const Case& c : {Case{"ordinary", 1, 8, 260}, Case{"elite", 1.3f, 30, 800}}) {
        SCOPED_TRACE(c.what);
        Token t;
        t.token->localScale = {c.scale, c.scale, 1};
        Pair pair;
        ASSERT_TRUE(pair.grouped.drawer && pair.layered.drawer) << SDL_GetError();
        int worst = 0, composedDraws = 0;
        for (int frame = 0; frame < 60; ++frame) {
            t.token->anchoredPosition = {300 + 0.3f * frame, 800 - 0.7f * frame};
            // Two frames at each place: a key is composed once seen twice running.
            for (int again = 0; again < 2; ++again) {
                pair.Draw(t);
                worst = std::max(worst, Compare(pair.grouped, pair.layered).largest);
                composedDraws += pair.groupedImages < pair.layeredImages;
            }
        }
        EXPECT_LE(worst, kRounding);
        EXPECT_GE(composedDraws, 60);
        EXPECT_LE(pair.grouped.drawer->groupPictures().composed(), c.groups);
        // Rows are shared between phases: far fewer than a picture for each of the 60 places.
        EXPECT_LE(pair.grouped.drawer->groupPictures().rowsComposed(), c.rows);
    }
}

TEST(CachedGroup, WhatACopyCannotHoldDrawsLayered) {
    struct Case {
        const char* what;
        void (*set)(Token&, int frame);
    };
    const Case cases[] = {
        {"a turned rim", [](Token& t, int) { t.rim->node()->localEulerAngles.z = 20; }},
        {"a melting portrait",
         [](Token& t, int) {
             if (!t.avatar->material)
                 t.avatar->material = std::make_shared<engine::Material>("melt");
         }},
        {"a mask",
         [](Token& t, int) {
             if (!t.avatar->node()->GetComponent<engine::RectMask>())
                 t.avatar->node()->AddComponent<engine::RectMask>();
         }},
        {"text on the portrait",
         [](Token& t, int) {
             if (t.avatar->node()->childCount() > 1) return;
             Node* n = t.avatar->node()->CreateChild("Name");
             Stretch(n);
             n->AddComponent<engine::Text>()->text = "贼";
         }},
        {"the token fading",
         [](Token& t, int) {
             if (!t.token->GetComponent<engine::CanvasGroup>())
                 t.token->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
         }},
        {"the portrait fading",
         [](Token& t, int) {
             if (!t.avatar->node()->GetComponent<engine::CanvasGroup>())
                 t.avatar->node()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
         }},
        {"a hit flash, a new tint every frame",
         [](Token& t, int frame) { t.avatar->color = Color(1, 1 - 0.1f * frame, 0.5f, 1); }},
        {"cut by the window's edge",
         [](Token& t, int) {
             t.token->anchoredPosition = {10, 800};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Token t;
        Pair pair;
        ASSERT_TRUE(pair.grouped.drawer && pair.layered.drawer) << SDL_GetError();
        for (int frame = 0; frame < 4; ++frame) {
            c.set(t, frame);
            pair.Draw(t);
            EXPECT_EQ(pair.groupedImages, pair.layeredImages) << "frame " << frame;
            EXPECT_EQ(Compare(pair.grouped, pair.layered).largest, 0) << "frame " << frame;
        }
        EXPECT_EQ(pair.grouped.drawer->groupPictures().composed(), 0);
    }
}

TEST(CachedGroup, TheDrawnNodesAreReportedAsTheLayersWouldBe) {
    Token t;
    t.avatar->node()->CreateChild("Empty");  // no image: reported by neither
    Pair pair;
    ASSERT_TRUE(pair.grouped.drawer && pair.layered.drawer) << SDL_GetError();
    std::vector<std::string> grouped, layered;
    pair.grouped.drawer->onDrawn = [&](const Node& n) { grouped.push_back(n.name()); };
    pair.layered.drawer->onDrawn = [&](const Node& n) { layered.push_back(n.name()); };
    for (int frame = 0; frame < 3; ++frame) {
        grouped.clear();
        layered.clear();
        pair.Draw(t);
        EXPECT_EQ(grouped, layered) << "frame " << frame;
    }
    EXPECT_LT(pair.groupedImages, pair.layeredImages);  // the last frame was composed
    const std::vector<std::string> want = {"Ground", "Box", "Rim", "Avatar", "Frame", "Bar"};
    EXPECT_EQ(grouped, want);
}

TEST(CachedGroup, TheCacheStaysWithinItsBoundAndForgetsIdlePictures) {
    const size_t oldBytes = engine::GroupPictures::defaultMaxBytes;
    const int64_t oldIdle = engine::GroupPictures::idleFrames;
    engine::GroupPictures::defaultMaxBytes = 64 << 10;  // about six tokens' pictures
    engine::GroupPictures::idleFrames = 20;
    {
        engine::Scene scene;
        Target target;
        ASSERT_TRUE(target.drawer) << SDL_GetError();
        // Forty tokens, each ring its own tint: forty keys.
        std::vector<Node*> tokens;
        for (int i = 0; i < 40; ++i) {
            Node* token =
                Canvas::Box(scene.root(), 100 + 100 * (i % 8), 300 + 200 * (i / 8), 72, 72);
            Stretch(Sprite(token, "Rim", "frame/rim")->node(), {30, 30});
            Image* ring = Sprite(token, "Frame", "frame/ring");
            ring->color = Color(0.02f * i, 0.5f, 1 - 0.02f * i, 1);
            token->AddComponent<engine::CachedGroup>();
            tokens.push_back(token);
        }
        const engine::GroupPictures& cache = target.drawer->groupPictures();
        for (int frame = 0; frame < 4; ++frame) {
            target.Draw(scene);
            EXPECT_LE(cache.bytes(), engine::GroupPictures::defaultMaxBytes);
        }
        EXPECT_GT(cache.composed(), 6);  // composed, and the oldest pushed out
        EXPECT_GT(cache.bytes(), 0u);
        for (Node* token : tokens)
            token->SetActive(false);
        for (int frame = 0; frame < 100; ++frame)
            target.Draw(scene);
        EXPECT_EQ(cache.count(), 0u);
        EXPECT_EQ(cache.bytes(), 0u);
    }
    engine::GroupPictures::defaultMaxBytes = oldBytes;
    engine::GroupPictures::idleFrames = oldIdle;
}

}  // namespace
}  // namespace render_test
