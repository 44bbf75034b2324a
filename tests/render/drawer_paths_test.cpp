// The two ways the drawer reaches pixels: blended straight into a software surface, and through
// SDL's renderer (as in a window). Both must draw the same picture.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/letterbox.h"
#include "engine/render/drawer.h"
#include "soft_target.h"

namespace render_test {
namespace {

constexpr int kW = SoftTarget::kW, kH = SoftTarget::kH;

TEST(DrawerPaths, TheSurfaceAndTheRendererDrawTheSamePicture) {
    engine::Scene scene;
    Node* root = scene.root();
    // A backdrop stretched far past the window on every side.
    Image* ground = Sprite(root, "ui/panel", -20000, -30000, 41080, 61920);
    ground->color = Color(0.8f, 0.9f, 1, 1);
    struct Probe {
        const char* what;
        Node* node;
    };
    std::vector<Probe> probes;
    probes.push_back({"portrait", Sprite(root, "avatar/hero_male", 60, 1500, 240, 240)->node()});
    Image* ring = Sprite(root, "frame/ring", 340, 1500, 240, 240);
    ring->color = Color(0.7f, 0.2f, 0.1f, 0.8f);
    probes.push_back({"tinted ring", ring->node()});
    Image* arrow = Sprite(root, "npc/merchant_arrow", 620, 1500, 300, 200);
    arrow->node()->pivot = {0.5f, 0.5f};
    arrow->node()->anchoredPosition = {770, 1600};
    arrow->node()->localScale = {-1, 1, 1};
    probes.push_back({"mirrored arrow", arrow->node()});
    Image* panel = Sprite(root, "ui/window_frame", 60, 900, 600, 400);
    panel->type = Image::Type::Sliced;
    probes.push_back({"nine-slice frame", panel->node()});
    Image* bar = Sprite(root, "ui/health_bar", 700, 1100, 300, 40);
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.6f;
    bar->color = Color(0.2f, 0.7f, 0.2f, 1);
    probes.push_back({"cut bar", bar->node()});
    Image* sword = Sprite(root, "icon/sword", 700, 500, 260, 260);
    sword->node()->localEulerAngles.z = 30;
    probes.push_back({"turned sword", sword->node()});
    Node* wash = Canvas::Box(root, 60, 300, 500, 300);
    Canvas::Fill(wash, Color(0.1f, 0.2f, 0.6f, 0.4f));
    probes.push_back({"translucent wash", wash});

    SoftTarget surface(true), renderer(false);
    ASSERT_TRUE(surface.drawer && renderer.drawer) << SDL_GetError();
    surface.Draw(scene);
    renderer.Draw(scene);

    const engine::Affine2 toWindow = engine::CanvasToWindow(engine::FitLetterbox(kW, kH));
    auto differs = [](Rgba a, Rgba b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
    };
    // The backdrop, away from every probe.
    for (int y = 0; y < kH; y += 97)
        EXPECT_FALSE(differs(surface.At(3, y), renderer.At(3, y)))
            << "backdrop at 3," << y << ": " << surface.At(3, y) << " vs " << renderer.At(3, y);
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        // The window box of the node's rectangle, however it is turned.
        const engine::Rect r = p.node->rect();
        const engine::Affine2 m = toWindow * p.node->LocalToWorld();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Vec2 c :
             {r.min(), engine::Vec2{r.xMax(), r.yMin()}, engine::Vec2{r.xMin(), r.yMax()},
              engine::Vec2{r.xMax(), r.yMax()}}) {
            engine::Vec2 w = m.Apply(c);
            x0 = std::min(x0, w.x);
            x1 = std::max(x1, w.x);
            y0 = std::min(y0, w.y);
            y1 = std::max(y1, w.y);
        }
        int total = 0, off = 0, inked = 0;
        for (int y = std::max(0, int(y0)); y < std::min(kH, int(y1)); ++y)
            for (int x = std::max(0, int(x0)); x < std::min(kW, int(x1)); ++x) {
                ++total;
                off += differs(surface.At(x, y), renderer.At(x, y));
                inked += differs(surface.At(x, y), surface.At(3, 3));
            }
        ASSERT_GT(total, 100);
        EXPECT_GT(inked, total / 50);  // something of it shows
        // Edges may fall a pixel either way (a 20-pixel bar has a tenth of its pixels on edges).
        EXPECT_LT(off, total / 10) << off << " of " << total << " pixels differ";
    }
}

}  // namespace
}  // namespace render_test
