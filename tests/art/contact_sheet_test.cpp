// Writes every picture of the registry into one PNG to look at, when INKBLADE_CONTACT_SHEET
// names the file (e.g. INKBLADE_CONTACT_SHEET=/tmp/art.png build/debug/test_art). Each picture
// sits on paper, or on ink when it is a pale piece meant to be tinted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/png_file.h"
#include "engine/render/sprite_registry.h"

namespace {

// Averages the three colour channels to 0..1, each pixel weighted by its alpha, so clear pixels
// count for nothing: one opaque white pixel among clear ones still gives 1. A picture with no
// paint gives 0 instead of dividing by zero, and so counts as dark.
float Brightness(const engine::Picture& p) {
    double sum = 0, weight = 0;
    for (uint32_t px : p.pixels) {
        double a = (px >> 24) / 255.0;
        sum += a * ((px & 255) + ((px >> 8) & 255) + ((px >> 16) & 255)) / (3 * 255.0);
        weight += a;
    }
    return weight > 0 ? float(sum / weight) : 0.f;
}

TEST(ContactSheet, WritesEveryPictureWhenAsked) {
    const char* path = std::getenv("INKBLADE_CONTACT_SHEET");
    if (!path || !*path) GTEST_SKIP() << "set INKBLADE_CONTACT_SHEET to a PNG path";
    // INKBLADE_CONTACT_ONLY keeps the names that start with it, shown at full size.
    std::vector<std::string> names;
    const char* only = std::getenv("INKBLADE_CONTACT_ONLY");
    if (only && !*only) only = nullptr;
    for (std::string& n : engine::SpriteRegistry::Names())
        if (!only || n.rfind(only, 0) == 0) names.push_back(n);
    int kCell = only ? 330 : 200;
    // atoi yields 0 for text that is not a number, and the floor of 64 then applies. The floor
    // also keeps kCell - 8 below positive, which the scale depends on.
    if (const char* cell = std::getenv("INKBLADE_CONTACT_CELL"))
        kCell = std::max(64, std::atoi(cell));
    // Few pictures narrow the sheet: 3 names give 3 columns. The rows round up, so 20 names in 8
    // columns need (20 + 7) / 8 = 3. With no names cols is still 1, which keeps the division
    // valid, and rows is 0.
    int cols = std::min(only ? 4 : 8, std::max(1, int(names.size()))),
        rows = int(names.size() + cols - 1) / cols;
    const int pitch = cols * kCell;
    std::vector<uint32_t> px(size_t(pitch) * size_t(rows * kCell));
    for (size_t i = 0; i < names.size(); ++i) {
        const engine::Picture* p = engine::SpriteRegistry::Get(names[i]);
        ASSERT_NE(p, nullptr) << names[i];
        int cx = int(i % cols) * kCell, cy = int(i / cols) * kCell;
        bool pale = Brightness(*p) > 0.9f;
        float bg[3] = {239, 232, 216};
        if (pale) bg[0] = 70, bg[1] = 64, bg[2] = 56;
        // Capped at 1, so small pictures are never enlarged, and 8 pixels are held back for a
        // margin. A 256x384 card in a 200 cell gets 192 / 384 = 0.5, becomes 128x192 and starts 36
        // across and 4 down.
        float scale = std::min(1.f, float(kCell - 8) / float(std::max(p->width, p->height)));
        int w = int(p->width * scale), h = int(p->height * scale);
        int ox = cx + (kCell - w) / 2, oy = cy + (kCell - h) / 2;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                float c[3] = {bg[0], bg[1], bg[2]};
                // Grey on the first row and column of each cell draws the grid lines.
                if (x == 0 || y == 0) c[0] = c[1] = c[2] = 180;
                int lx = cx + x - ox, ly = cy + y - oy;
                if (lx >= 0 && ly >= 0 && lx < w && ly < h) {
                    // Box filter of the source pixels under this one.
                    int sx0 = int(lx / scale), sx1 = std::max(sx0 + 1, int((lx + 1) / scale));
                    // At least one source pixel is read even when rounding makes both ends equal.
                    // At scale 0.5, row 3 covers source rows 6 and 7.
                    int sy0 = int(ly / scale), sy1 = std::max(sy0 + 1, int((ly + 1) / scale));
                    float acc[4] = {0, 0, 0, 0};
                    int n = 0;
                    // The upper ends are clamped to the picture because dividing by the scale can
                    // round past its last row or column.
                    for (int sy = sy0; sy < std::min(sy1, p->height); ++sy)
                        for (int sx = sx0; sx < std::min(sx1, p->width); ++sx) {
                            uint32_t s = p->pixels[size_t(sy) * p->width + sx];
                            float a = (s >> 24) / 255.f;
                            acc[0] += a * (s & 255);
                            acc[1] += a * ((s >> 8) & 255);
                            acc[2] += a * ((s >> 16) & 255);
                            acc[3] += a;
                            ++n;
                        }
                    // acc holds colour already multiplied by alpha, so the background fills the
                    // remaining n - acc[3]. Four source pixels, two of them opaque black, over 239
                    // give (0 + 239 * 2) / 4 = 119.5. With no source pixel the background stays.
                    if (n > 0)
                        for (int k = 0; k < 3; ++k)
                            c[k] = (acc[k] + c[k] * (n - acc[3])) / float(n);
                }
                px[size_t(cy + y) * size_t(pitch) + size_t(cx + x)] =
                    uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | 0xFF000000u;
            }
    }
    std::string error;
    EXPECT_TRUE(engine::WritePng(path, px.data(), pitch, rows * kCell, error)) << error;
}

}  // namespace
