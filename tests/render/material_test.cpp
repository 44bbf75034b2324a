// The melt and fog materials: the dissolve itself, and how the drawer applies both.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/melt_effect.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Material;
using engine::MeltEffect;

// The properties shared by the melt tests; `use` is the switch that MeltEffect::Active reads.
std::shared_ptr<Material> Melt(float start, float speed, int use = 1) {
    auto m = std::make_shared<Material>("melt");
    m->SetFloat("_StartTime", start);
    m->SetFloat("_MeltSpeed", speed);
    m->SetInt("_UseMelt", use);
    return m;
}

// Progress is (now - start) * speed held within 0 and 1: (3 - 2) * 0.5 gives 0.5, a time before
// the start gives 0, and 5 seconds at speed 1 gives 1. A NaN speed must give 0, so it cannot reach
// the pixels.
TEST(MeltEffect, ProgressRunsFromTheStartTimeAtTheSpeed) {
    struct Case {
        float start, speed, now, expected;
    };
    for (Case c : {Case{2, 0.5f, 3, 0.5f}, Case{2, 1, 1, 0}, Case{0, 1, 5, 1}, Case{0, 0, 5, 0},
                   Case{0, NAN, 1, 0}}) {
        EXPECT_FLOAT_EQ(MeltEffect::Progress(*Melt(c.start, c.speed), c.now), c.expected)
            << c.start << " " << c.speed << " " << c.now;
    }
    EXPECT_TRUE(MeltEffect::Active(*Melt(0, 1, 1)));
    EXPECT_FALSE(MeltEffect::Active(*Melt(0, 1, 0)));
    Material fog("fog");
    fog.SetInt("_UseMelt", 1);
    // The switch alone is not enough: a material of another effect stays inactive even with
    // _UseMelt set.
    EXPECT_FALSE(MeltEffect::Active(fog));
}

TEST(MeltEffect, EatsThePictureSteadilyAndNeverGivesPixelsBack) {
    const int w = 64, h = 48;
    const std::vector<uint8_t> noise = MeltEffect::Noise(w, h);
    // A field that changed between calls would make pixels flicker in and out as the melt runs.
    ASSERT_EQ(noise, MeltEffect::Noise(w, h));  // the same field every frame
    std::vector<uint32_t> src(w * h, 0xff2040c0u), out(src.size());

    // At progress 0 the output has to equal the source exactly, with no rim darkened yet.
    MeltEffect::Apply(src.data(), noise.data(), src.size(), 0, out.data());
    EXPECT_EQ(out, src);

    // Remembers which pixels were transparent at the previous step; the progress values below must
    // therefore keep rising.
    std::vector<bool> gone(src.size(), false);
    float lastFraction = 0;
    for (float p : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        MeltEffect::Apply(src.data(), noise.data(), src.size(), p, out.data());
        size_t transparent = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // Alpha sits in the top byte, and every source pixel starts opaque, so a zero there
            // means the melt ate it.
            bool nowGone = (out[i] >> 24) == 0;
            EXPECT_FALSE(gone[i] && !nowGone) << "pixel " << i << " came back at " << p;
            gone[i] = nowGone;
            transparent += nowGone;
        }
        float fraction = float(transparent) / out.size();
        EXPECT_GE(fraction, lastFraction);
        // The thresholds are spread evenly, so the eaten share follows the progress.
        EXPECT_NEAR(fraction,
                    std::max(0.f, p * (1 + MeltEffect::edgeWidth) - MeltEffect::edgeWidth), 0.03f)
            << p;
        lastFraction = fraction;
    }
    // Exact on purpose: at full progress not one pixel may be left, whatever the tolerance above
    // allows.
    EXPECT_EQ(lastFraction, 1.f);
}

// The source is pure white, so a pixel that is still visible but has a low byte under 200 can only
// have been darkened by the effect. Progress 0.5 leaves both eaten and whole areas, with a rim
// between them.
TEST(MeltEffect, TheRimDarkensTowardsInk) {
    const int w = 32, h = 32;
    const std::vector<uint8_t> noise = MeltEffect::Noise(w, h);
    std::vector<uint32_t> src(w * h, 0xffffffffu), out(src.size());
    MeltEffect::Apply(src.data(), noise.data(), src.size(), 0.5f, out.data());
    int rim = 0;
    for (uint32_t p : out)
        if ((p >> 24) != 0 && (p & 0xff) < 200) ++rim;
    EXPECT_GT(rim, 0);
}

// With start 0 and speed 1 the progress equals the scene time, and 1.5 is held at 1. The last row
// uses the same late time with the switch off, so the image must stay whole.
TEST(Drawer, MeltMaterialDissolvesTheImageOverSceneTime) {
    struct Case {
        const char* what;
        int useMelt;
        float sceneTime, minRed, maxRed;  // share of the image's pixels still red
    };
    for (Case c : {Case{"not started", 1, 0, 0.99f, 1}, Case{"half way", 1, 0.5f, 0.35f, 0.75f},
                   Case{"done", 1, 1.5f, 0, 0}, Case{"switched off", 0, 1.5f, 0.99f, 1}}) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        Canvas::Fill(Canvas::Box(canvas.root(), 200, 600, 400, 400), Color(1, 0, 0, 1))->material =
            Melt(0, 1, c.useMelt);
        // Time 0 needs no tick; the scene is drawn as it was created.
        if (c.sceneTime > 0) canvas.scene.Tick(c.sceneTime);
        canvas.Draw();
        int red = 0, total = 0;
        // Samples a 40 x 40 grid, 1600 points spaced 10 units apart, each starting 5 units inside
        // the box.
        for (float y = 605; y < 1000; y += 10)
            for (float x = 205; x < 600; x += 10, ++total)
                red += Near(canvas.AtCanvas(x, y), kRed, 40);
        float share = float(red) / total;
        EXPECT_GE(share, c.minRed);
        EXPECT_LE(share, c.maxRed);
    }
}

// The box is 800 x 200, so the fade is 100 wide on every side. (300, 900) is 160 from the left
// edge and has full colour, while (540, 804) and (144, 900) are 4 from an edge and nearly clear.
TEST(Drawer, FogMaterialIsASoftWashInItsColour) {
    Canvas canvas;
    auto fog = std::make_shared<Material>("fog");
    fog->SetColor("_Color", Color(0, 0, 1, 1));
    // The image's own tint is white, so the blue on screen has to come from the material's _Color.
    Canvas::Fill(Canvas::Box(canvas.root(), 140, 800, 800, 200), Color::white())->material = fog;
    canvas.Draw();
    // Full colour along the middle, fading out over half the short side, on the long pieces too.
    EXPECT_TRUE(Near(canvas.AtCanvas(540, 900), kBlue, 12)) << canvas.AtCanvas(540, 900);
    EXPECT_TRUE(Near(canvas.AtCanvas(300, 900), kBlue, 12)) << canvas.AtCanvas(300, 900);
    EXPECT_TRUE(Near(canvas.AtCanvas(540, 804), kPaper, 12)) << canvas.AtCanvas(540, 804);
    EXPECT_TRUE(Near(canvas.AtCanvas(144, 900), kPaper, 12)) << canvas.AtCanvas(144, 900);
    // 50 units in from the lower edge, halfway through the fade: red has to lie clearly between
    // the paper's value and the 0 of full blue.
    Rgba half = canvas.AtCanvas(540, 850);
    EXPECT_GT(half.b, kPaper.b - 10);
    EXPECT_LT(half.r, kPaper.r - 40);
    EXPECT_GT(half.r, 40);
}

// An effect name the drawer does not know must not lose the image: it is drawn as if it had no
// material, and the log names both the effect and the node.
TEST(Drawer, UnknownMaterialEffectDrawsPlainlyAndSaysSoOnce) {
    Canvas canvas;
    Node* box = Canvas::Box(canvas.root(), 200, 600, 400, 400);
    box->name("Banner");
    Canvas::Fill(box, Color(1, 0, 0, 1))->material = std::make_shared<Material>("glow");
    int lines = 0;
    std::string last;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view l) {
        ++lines;
        // Copies the text, so it can still be searched after the capture is gone.
        last = l;
    });
    canvas.Draw();
    canvas.Draw();
    // Removed before `lines` and `last` go out of scope, as the capture writes to both by
    // reference.
    engine::Log::SetCapture({});
    EXPECT_TRUE(Near(canvas.AtCanvas(400, 800), kRed));
    EXPECT_EQ(lines, 1);
    EXPECT_NE(last.find("glow"), std::string::npos) << last;
    EXPECT_NE(last.find("Banner"), std::string::npos) << last;
}

}  // namespace
}  // namespace render_test
