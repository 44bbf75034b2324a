// A face is opened once and set to each size and outline asked for: every size must still
// measure as its own, however the sizes are interleaved.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/fonts.h"

using namespace engine::text;

namespace {

TEST(FontSizes, InterleavedSizesMeasureAsEachAlone) {
    if (!FontsAvailable()) GTEST_SKIP() << "no font installed";
    CloseFonts();
    // Two characters, so no single-character memo answers in place of the font.
    const std::string word = "生命";
    const int sizes[] = {12, 40, 23, 40, 12, 96, 23};
    float alone[128] = {};
    for (int px : {12, 23, 40, 96}) {
        CloseFonts();
        alone[px] = Width(engine::Text::Font::Serif, 0, static_cast<float>(px), word);
        ASSERT_GT(alone[px], 0);
    }
    CloseFonts();
    for (int px : sizes) {
        SCOPED_TRACE(px);
        EXPECT_EQ(Width(engine::Text::Font::Serif, 0, static_cast<float>(px), word), alone[px]);
        TTF_Font* f =
            GetFont(ResolveFace(engine::Text::Font::Serif, false).slot, px, false, false, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(TTF_FontHeight(f), px * 1.45, px * 0.3);  // CJK faces stand about 1.45 em
    }
}

TEST(FontSizes, AnOutlinedFaceTakesEachWidthAskedAndThePlainOneStaysPlain) {
    if (!FontsAvailable()) GTEST_SKIP() << "no font installed";
    CloseFonts();
    const int slot = ResolveFace(engine::Text::Font::Serif, false).slot;
    for (int outline : {2, 5, 1}) {
        SCOPED_TRACE(outline);
        TTF_Font* rim = GetFont(slot, 30, false, false, outline);
        ASSERT_NE(rim, nullptr);
        EXPECT_EQ(TTF_GetFontOutline(rim), outline);
        TTF_Font* plain = GetFont(slot, 30, false, false, 0);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(TTF_GetFontOutline(plain), 0);
    }
}

}  // namespace
