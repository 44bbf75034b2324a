#include <SDL2/SDL.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"

using namespace engine;

namespace {

constexpr int kW = 400, kH = 200;
const SDL_Color kPaper{0xEF, 0xE8, 0xD8, 255};
const SDL_Color kInk{0x1F, 0x1B, 0x16, 255};

struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1, count = 0;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// An offscreen canvas with a software renderer; the node's local space maps to it with its
// pivot at the canvas centre and y up.
class Canvas : public testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        Clear(kPaper);
        node_ = Node::New("label");
        node_->sizeDelta = {300, 100};
        text_ = node_->AddComponent<Text>();
        text_->fontSize = 40;
        text_->color = Color::FromBytes(kInk.r, kInk.g, kInk.b);
        text::SetCacheLimits(text::kDefaultMaxRuns, text::kDefaultMaxBytes);
        if (!text::FontsAvailable()) GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
    }
    void TearDown() override {
        text::ReleaseCache();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void Clear(SDL_Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }
    static Affine2 Screen() { return {1, 0, 0, -1, kW / 2.f, kH / 2.f}; }
    void Draw(const Affine2& m = Screen(), float alpha = 1) {
        text::Draw(renderer_, *text_, m, alpha);
    }

    SDL_Color Pixel(int x, int y) const {
        uint32_t p = static_cast<uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Pixels for which `pred` holds, and their bounding box.
    template <class Pred>
    Box Find(Pred pred) const {
        Box b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pred(Pixel(x, y))) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                    ++b.count;
                }
        return b;
    }
    static bool Dark(SDL_Color c) { return c.r + c.g + c.b < 3 * 128; }
    static bool Light(SDL_Color c) { return c.r + c.g + c.b > 3 * 160; }
    Box Ink() const { return Find(Dark); }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Node> node_;
    Text* text_ = nullptr;
};

TEST_F(Canvas, ChineseTextInksInsideItsRectangle) {
    text_->text = "江南百草乡";
    Draw();
    Box ink = Ink();
    ASSERT_GT(ink.count, 200);
    // The node's rectangle on the canvas is x 50..350, y 50..150; the text is centred in it.
    EXPECT_GE(ink.x0, 50);
    EXPECT_LE(ink.x1, 350);
    EXPECT_GE(ink.y0, 50);
    EXPECT_LE(ink.y1, 150);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, kW / 2.0, 4);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, kH / 2.0, 8);
    EXPECT_NEAR(ink.width(), 5 * 40, 12);  // five characters of one em each
}

TEST_F(Canvas, AlignmentMovesTheInk) {
    text_->text = "百草";
    const struct {
        Text::Alignment alignment;
        int minX, maxX, minY, maxY;  // where the ink's box must lie
    } cases[] = {
        {Text::Alignment::TopLeft, 50, 140, 50, 110},
        {Text::Alignment::BottomRight, 260, 350, 90, 150},
        {Text::Alignment::Left, 50, 140, 70, 130},
    };
    for (auto& c : cases) {
        Clear(kPaper);
        text_->alignment = c.alignment;
        Draw();
        Box ink = Ink();
        ASSERT_GT(ink.count, 50);
        EXPECT_GE(ink.x0, c.minX);
        EXPECT_LE(ink.x1, c.maxX);
        EXPECT_GE(ink.y0, c.minY);
        EXPECT_LE(ink.y1, c.maxY);
    }
}

TEST_F(Canvas, TransformRotatesScalesAndMirrors) {
    text_->text = "江南百草";
    Draw();
    Box plain = Ink();

    Clear(kPaper);
    Draw(Screen() * Affine2::Rotate(90 * kDeg2Rad));
    Box turned = Ink();
    EXPECT_GT(turned.height(), 2 * turned.width());
    EXPECT_NEAR(turned.height(), plain.width(), 6);

    Clear(kPaper);
    Draw(Screen() * Affine2::Scale({1.5f, 1.5f}));
    EXPECT_NEAR(Ink().width(), plain.width() * 1.5, 8);

    Clear(kPaper);
    Draw(Screen() * Affine2::Scale({-1, 1}));
    Box mirrored = Ink();
    EXPECT_NEAR(mirrored.width(), plain.width(), 4);
}

TEST_F(Canvas, ColourTagsTintTheirRun) {
    text_->text = "<#C00000>红红</color>黑黑";
    text_->alignment = Text::Alignment::Left;
    Draw();
    Box red = Find([](SDL_Color c) { return c.r > 150 && c.g < 90 && c.b < 90; });
    Box dark = Find([](SDL_Color c) { return Dark(c) && c.r < c.g + 40; });
    ASSERT_GT(red.count, 30);
    ASSERT_GT(dark.count, 30);
    EXPECT_LT(red.x1, dark.x0 + 4);  // red on the left, ink on the right
}

TEST_F(Canvas, OutlineReadsOverInk) {
    Clear(kInk);
    text_->text = "-128";
    Draw();
    EXPECT_EQ(Find(Light).count, 0);  // ink on ink
    text_->outline = true;
    Draw();
    EXPECT_GT(Find(Light).count, 40);  // the paper outline shows
}

TEST_F(Canvas, UnderlineRunsBelowTheGlyphs) {
    text_->text = "一";  // one stroke across the middle
    Draw();
    Box plain = Ink();
    Clear(kPaper);
    text_->text = "<u>一</u>";
    Draw();
    Box underlined = Ink();
    EXPECT_GT(underlined.y1, plain.y1 + 8);
    EXPECT_NEAR(underlined.width(), plain.width(), 6);
}

TEST_F(Canvas, StrikeThroughShowsWhateverSurroundsIt) {
    const struct {
        const char* plain;
        const char* struck;
    } cases[] = {{"删除", "<s>删除</s>"},
                 {"a 删除", "a <s>删除</s>"},
                 {"删除 b", "<s>删除</s> b"},
                 {"<i>斜</i>删除", "<i>斜</i><s>删除</s>"}};
    text_->fontSize = 30;  // a band under two pixels thick, at a fractional height
    for (auto& c : cases) {
        Clear(kPaper);
        text_->text = c.plain;
        Draw();
        int plain = Ink().count;
        Clear(kPaper);
        text_->text = c.struck;
        Draw();
        // A line across two characters of 30 units adds at least one 50-pixel row of ink.
        EXPECT_GT(Ink().count - plain, 50) << c.struck;
    }
}

TEST_F(Canvas, InvisibleTextDrawsNothing) {
    text_->text = "江南";
    Draw(Screen(), 0);
    text_->color.a = 0;
    Draw();
    EXPECT_EQ(Ink().count, 0);
    EXPECT_EQ(text::GetCacheStats().runs, 0);
}

TEST_F(Canvas, SteadyFrameOfPopUpNumbersRasterisesNothing) {
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Text*> pops;
    for (int i = 0; i < 300; ++i) {
        nodes.push_back(Node::New("pop"));
        Text* t = nodes.back()->AddComponent<Text>();
        t->text = std::to_string(-(i % 150) - 1);  // 150 distinct numbers
        t->fontSize = 36;
        t->outline = i % 2 == 0;  // evens outlined
        pops.push_back(t);
    }
    auto frame = [&] {
        for (Text* t : pops)
            text::Draw(renderer_, *t, Screen(), 1);
    };
    text::ResetCacheStats();
    frame();
    text::CacheStats first = text::GetCacheStats();
    // Digits are runs of their own: "-" and the ten digits, plain and outlined, however many
    // numbers there are.
    EXPECT_EQ(first.rasterisations, 2 * 11);
    text::ResetCacheStats();
    frame();
    text::CacheStats second = text::GetCacheStats();
    EXPECT_EQ(second.rasterisations, 0);
    EXPECT_EQ(second.misses, 0);
    EXPECT_EQ(second.hits, first.hits + first.misses);
    EXPECT_EQ(second.layoutMisses, 0);
}

// A pop-up grows through many sizes on its way out: the first digit seen at a size brings the
// other nine, so a later number at that size finds every digit cached, whichever they are.
TEST_F(Canvas, ADigitAtANewSizeBringsTheOtherNine) {
    text::ResetCacheStats();
    text_->text = "7";
    Draw();
    EXPECT_EQ(text::GetCacheStats().rasterisations, 10);
    text::ResetCacheStats();
    text_->text = "-30485";
    Draw();
    EXPECT_EQ(text::GetCacheStats().rasterisations, 1);  // only the "-"
    text_->fontSize = 41;                                // another size: another burst
    text::ResetCacheStats();
    Draw();
    EXPECT_EQ(text::GetCacheStats().rasterisations, 11);
}

// A popping text is scaled by its own node: with that node counted as a picture's scale, the
// run rasterised at rest is magnified instead of rendered anew at every step, and it inks the
// same box as text rasterised at the size.
TEST_F(Canvas, APictureScaledTextKeepsItsRestRasterisation) {
    text_->text = "闪避";
    text_->pictureScaleLevels = 1;
    Draw();
    const int plain = Ink().width();
    text::ResetCacheStats();
    for (float s : {0.3f, 0.7f, 1.08f, 1.5f}) {
        Clear(kPaper);
        node_->localScale = {s, s, 1};
        Draw(Screen() * Affine2::Scale({s, s}));  // the node's scale, as the drawer applies it
        EXPECT_NEAR(Ink().width(), plain * s, 3 + 0.06 * plain * s) << "at scale " << s;
    }
    EXPECT_EQ(text::GetCacheStats().rasterisations, 0);
    text_->pictureScaleLevels = 0;  // a text scaled as text rasterises at each size
    Draw(Screen() * Affine2::Scale({1.5f, 1.5f}));
    EXPECT_EQ(text::GetCacheStats().rasterisations, 1);
}

TEST_F(Canvas, BoundsEvictTheLeastRecentlyUsed) {
    auto draw = [&](const char* s) {
        text_->text = s;
        Draw();
    };
    text::SetCacheLimits(3, text::kDefaultMaxBytes);
    for (const char* s : {"一", "二", "三"})
        draw(s);
    draw("一");  // now "二" is the oldest
    text::ResetCacheStats();
    draw("四");
    EXPECT_EQ(text::GetCacheStats().evictions, 1);
    draw("一");
    draw("三");
    EXPECT_EQ(text::GetCacheStats().rasterisations, 1);  // only "四"
    draw("二");
    EXPECT_EQ(text::GetCacheStats().rasterisations, 2);  // "二" was evicted
    EXPECT_EQ(text::GetCacheStats().runs, 3);

    // By bytes: room for one run only.
    int64_t oneRun = text::GetCacheStats().bytes / 3;
    text::SetCacheLimits(100, oneRun + oneRun / 2);
    EXPECT_EQ(text::GetCacheStats().runs, 1);
    EXPECT_LE(text::GetCacheStats().bytes, oneRun + oneRun / 2);
}

TEST_F(Canvas, ReleaseEmptiesTheCache) {
    text_->text = "江南";
    Draw();
    EXPECT_GT(text::GetCacheStats().bytes, 0);
    text::ReleaseCache();
    EXPECT_EQ(text::GetCacheStats().runs, 0);
    EXPECT_EQ(text::GetCacheStats().bytes, 0);
    text::ResetCacheStats();
    Draw();
    EXPECT_EQ(text::GetCacheStats().rasterisations, 1);
}

TEST_F(Canvas, ASecondRendererGetsItsOwnTextures) {
    text_->text = "江南";
    Draw();
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* second = SDL_CreateSoftwareRenderer(other);
    ASSERT_NE(second, nullptr);
    SDL_SetRenderDrawColor(second, kPaper.r, kPaper.g, kPaper.b, 255);
    SDL_RenderClear(second);
    text::Draw(second, *text_, Screen(), 1);  // a texture of the first would draw nothing here
    std::swap(surface_, other);
    EXPECT_GT(Ink().count, 100);
    std::swap(surface_, other);
    text::ReleaseCache();
    SDL_DestroyRenderer(second);
    SDL_FreeSurface(other);
    Clear(kPaper);
    Draw();
    EXPECT_GT(Ink().count, 100);
}

// With no font at all, texts still measure (by estimate) and simply do not draw.
TEST_F(Canvas, WithoutFontsTextsMeasureAndDrawNothing) {
    FcConfig* installed = FcConfigReference(nullptr);
    FcConfig* empty = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(empty));
    unsetenv("INKBLADE_FONT_SANS");
    unsetenv("INKBLADE_FONT_SERIF");
    std::vector<std::string> errors;
    Log::SetCapture([&](Log::Level level, std::string_view msg) {
        if (level == Log::Level::Error) errors.emplace_back(msg);
    });
    text::ReloadFonts();

    text_->text = "江南百草乡";
    Vec2 size = text::Measure(*text_, -1);
    Draw();
    text_->font = Text::Font::Serif;
    text_->fontStyle = Text::Bold;
    Draw();
    size_t reported = errors.size();
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    Log::SetCapture(nullptr);
    FcConfigSetCurrent(installed);
    FcConfigDestroy(installed);
    FcConfigDestroy(empty);
    text::ReloadFonts();

    EXPECT_NEAR(size.x, 5 * 40, 1);
    EXPECT_GT(size.y, 40);
    EXPECT_EQ(Ink().count, 0);
    EXPECT_EQ(errors.size(), reported) << "reported once, not on every draw";
    bool namesThePackage = false;
    for (auto& e : errors)
        namesThePackage |= e.find("fonts-noto-cjk") != std::string::npos;
    EXPECT_TRUE(namesThePackage);
}

}  // namespace
