#include "engine/render/sprite_registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "art/pictures.h"

namespace {

using engine::Picture;
using engine::SpriteRegistry;

uint64_t Hash(const Picture& p) {
    uint64_t h = 1469598103934665603ull ^ uint64_t(p.width) << 32 ^ uint64_t(p.height);
    for (uint32_t v : p.pixels)
        h = (h ^ v) * 1099511628211ull;
    return h;
}

int Alpha(uint32_t px) {
    return int(px >> 24);
}

// Mean brightness of the painted pixels, weighted by their alpha.
double Brightness(const Picture& p) {
    double sum = 0, weight = 0;
    for (uint32_t v : p.pixels) {
        double a = Alpha(v) / 255.0;
        sum += a * ((v & 255) + ((v >> 8) & 255) + ((v >> 16) & 255)) / (3 * 255.0);
        weight += a;
    }
    return weight > 0 ? sum / weight : 0;
}

TEST(SpriteRegistry, EveryNameDrawsVisiblePaintAtItsSize) {
    struct Size {
        std::string prefix;
        int w, h;
    };
    const Size sizes[] = {{"avatar/", 128, 128}, {"card/", 256, 384}, {"frame/", 128, 128},
                          {"icon/", 96, 96},     {"spoil/", 96, 96},  {"title/art", 720, 900}};
    for (const std::string& name : SpriteRegistry::Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SpriteRegistry::Has(name));
        const Picture* p = SpriteRegistry::Get(name);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->pixels.size(), size_t(p->width) * size_t(p->height));
        EXPECT_GE(p->width, 16);
        EXPECT_LE(p->width, 1024);
        EXPECT_GE(p->height, 16);
        EXPECT_LE(p->height, 1024);
        for (const Size& s : sizes)
            if (name.rfind(s.prefix, 0) == 0) {
                EXPECT_EQ(p->width, s.w);
                EXPECT_EQ(p->height, s.h);
            }
        // Some real paint, and not a picture painted over edge to edge by mistake unless it
        // is one of the grounds.
        size_t solid = 0, clear = 0;
        for (uint32_t v : p->pixels) {
            solid += Alpha(v) >= 96;
            clear += Alpha(v) == 0;
        }
        EXPECT_GT(solid, p->pixels.size() / 100);
        if (name != "ui/paper") {
            EXPECT_GT(clear, 0u);
        }
    }
}

// Layout asks for pictures' sizes in runs that never draw them: the answer paints nothing and
// is the size the picture has once painted.
TEST(SpriteRegistry, SizeIsKnownWithoutPainting) {
    std::vector<std::string> names = SpriteRegistry::Names();
    names.push_back("avatar/龙");
    names.push_back("card/龙");
    const int64_t before = SpriteRegistry::PaintedCount();
    std::vector<engine::PictureSize> sizes;
    for (const std::string& name : names)
        sizes.push_back(SpriteRegistry::Size(name));
    EXPECT_EQ(SpriteRegistry::PaintedCount(), before);
    const engine::PictureSize unknown = SpriteRegistry::Size("no/such picture");
    EXPECT_EQ(unknown.width, 0);
    EXPECT_EQ(unknown.height, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const Picture* p = SpriteRegistry::Get(names[i]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(sizes[i].width, p->width);
        EXPECT_EQ(sizes[i].height, p->height);
    }
    EXPECT_EQ(SpriteRegistry::PaintedCount(), before + static_cast<int64_t>(names.size()));
}

TEST(SpriteRegistry, GetKeepsOnePicturePerName) {
    const Picture* a = SpriteRegistry::Get("icon/sword");
    EXPECT_EQ(a, SpriteRegistry::Get("icon/sword"));
    EXPECT_EQ(SpriteRegistry::Get("avatar/侠"), SpriteRegistry::Get("avatar/侠"));
}

TEST(SpriteRegistry, DrawingIsDeterministic) {
    // The cached picture and a fresh painting from scratch agree pixel for pixel.
    for (const std::string& name : SpriteRegistry::Names()) {
        SCOPED_TRACE(name);
        std::optional<Picture> fresh = art::DrawPicture(name);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(Hash(*fresh), Hash(*SpriteRegistry::Get(name)));
    }
}

TEST(SpriteRegistry, RoleCharactersAreDrawnOnDemand) {
    const Picture* a = SpriteRegistry::Get("avatar/剑");
    const Picture* b = SpriteRegistry::Get("avatar/刀");
    const Picture* c = SpriteRegistry::Get("card/剑");
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(Hash(*a), Hash(*b));
    EXPECT_EQ(c->width, 256);
    EXPECT_EQ(c->height, 384);
}

TEST(SpriteRegistry, UnknownNamesGiveNothing) {
    const char* names[] = {"",
                           "nope",
                           "avatar/",
                           "card/",
                           "avatar/侠侠",
                           "avatar/ab",
                           "avatar/ ",
                           "avatar/\xff",
                           "avatar/\xe4\xbe",
                           "icon/anvil",
                           "scenery/rock_4",
                           "AVATAR/侠",
                           "frame/ring_",
                           "avatar/\xc0\x80"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(SpriteRegistry::Has(n));
        EXPECT_EQ(SpriteRegistry::Get(n), nullptr);
    }
}

TEST(SpriteRegistry, NineSliceBordersLieInsideThePicture) {
    for (const std::string& name : SpriteRegistry::Names()) {
        SCOPED_TRACE(name);
        const Picture* p = SpriteRegistry::Get(name);
        const int* b = p->border;  // left, bottom, right, top
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(b[i], 0);
        EXPECT_LT(b[0] + b[2], p->width);
        EXPECT_LT(b[1] + b[3], p->height);
    }
    for (const char* n : {"ui/window_frame", "ui/panel", "ui/button_seal", "ui/button_ink"}) {
        SCOPED_TRACE(n);
        const int* b = SpriteRegistry::Get(n)->border;
        EXPECT_TRUE(b[0] > 0 && b[1] > 0 && b[2] > 0 && b[3] > 0);
    }
}

TEST(SpriteRegistry, TintedPiecesArePale) {
    // The game multiplies these by a colour; anything but white would muddy it.
    for (const char* n :
         {"frame/ring", "frame/ring_elite", "frame/ring_boss", "ui/fog", "ui/health_bar",
          "ui/attack_area", "skill/area_outline_circle", "skill/area_fill_circle",
          "skill/area_outline_rect", "skill/area_fill_rect"}) {
        SCOPED_TRACE(n);
        EXPECT_GT(Brightness(*SpriteRegistry::Get(n)), 0.97);
    }
}

TEST(SpriteRegistry, PaperIsOpaqueAndTilesSeamlessly) {
    const Picture& p = *SpriteRegistry::Get("ui/paper");
    for (uint32_t v : p.pixels)
        ASSERT_EQ(Alpha(v), 255);
    auto diff = [&](int x0, int y0, int x1, int y1) {
        double d = 0;
        for (int c = 0; c < 3; ++c) {
            int a = int(p.pixels[size_t(y0) * p.width + x0] >> (8 * c) & 255);
            int b = int(p.pixels[size_t(y1) * p.width + x1] >> (8 * c) & 255);
            d += std::abs(a - b);
        }
        return d;
    };
    // Across the wrap the paper changes no more than between neighbours inside it.
    double seamX = 0, seamY = 0, insideX = 0, insideY = 0;
    for (int i = 0; i < p.height; ++i) {
        seamX += diff(p.width - 1, i, 0, i);
        insideX += diff(p.width / 2 - 1, i, p.width / 2, i);
    }
    for (int i = 0; i < p.width; ++i) {
        seamY += diff(i, p.height - 1, i, 0);
        insideY += diff(i, p.height / 2 - 1, i, p.height / 2);
    }
    EXPECT_LE(seamX, insideX * 1.6 + p.height);
    EXPECT_LE(seamY, insideY * 1.6 + p.width);
}

}  // namespace

namespace {
void WaitForWarmUp() {
    for (int i = 0; i < 30000 && !SpriteRegistry::WarmUpDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
}  // namespace

TEST(SpriteRegistry, WarmUpPaintsAheadTheSamePicturesWhileTheMainThreadAsksToo) {
    // Glyph characters (the shared face) and fixed pictures, some asked for at once from here
    // while the warm-up thread paints them: each is painted once and as a fresh painting is.
    const std::vector<std::string> names = {"avatar/武",  "card/武",   "avatar/林", "ui/panel",
                                            "frame/ring", "avatar/山", "nope",      "card/林"};
    SpriteRegistry::WarmUp(names);
    const Picture* asked = SpriteRegistry::Get("avatar/林");
    WaitForWarmUp();
    ASSERT_TRUE(SpriteRegistry::WarmUpDone());
    EXPECT_EQ(asked, SpriteRegistry::Get("avatar/林"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::optional<Picture> fresh = art::DrawPicture(name);
        const Picture* kept = SpriteRegistry::Get(name);
        ASSERT_EQ(fresh.has_value(), kept != nullptr);
        if (kept) {
            EXPECT_EQ(Hash(*fresh), Hash(*kept));
        }
    }
}

TEST(SpriteRegistry, StoppedWarmUpLeavesTheRestToBeDrawnOnRequest) {
    SpriteRegistry::WarmUp({"card/雪", "card/雨", "card/风", "card/云"});
    SpriteRegistry::StopWarmUp();
    EXPECT_TRUE(SpriteRegistry::WarmUpDone());
    // Whatever it did not reach is drawn when asked; a later warm-up starts a new thread.
    EXPECT_NE(SpriteRegistry::Get("card/云"), nullptr);
    SpriteRegistry::WarmUp({"avatar/雪"});
    WaitForWarmUp();
    EXPECT_NE(SpriteRegistry::Get("avatar/雪"), nullptr);
    SpriteRegistry::StopWarmUp();
}

TEST(SpriteRegistry, QueuedPicturesArePaintedOnTheCallersThreadWithinTheBudget) {
    // The browser build's way: no thread is guaranteed to help, so draining the queue from here
    // alone must paint everything, once each, and a zero budget still makes progress.
    const std::vector<std::string> names = {"avatar/河", "card/河", "avatar/海", "card/海"};
    const int64_t before = SpriteRegistry::PaintedCount();
    SpriteRegistry::WarmUp(names);
    for (int i = 0; i < 100 && SpriteRegistry::PaintQueued(0.0); ++i) {
    }
    WaitForWarmUp();
    EXPECT_FALSE(SpriteRegistry::PaintQueued(0.0));
    EXPECT_EQ(SpriteRegistry::PaintedCount() - before, static_cast<int64_t>(names.size()));
    for (const std::string& name : names)
        EXPECT_NE(SpriteRegistry::Get(name), nullptr) << name;
    EXPECT_EQ(SpriteRegistry::PaintedCount() - before, static_cast<int64_t>(names.size()));
    SpriteRegistry::StopWarmUp();
}
