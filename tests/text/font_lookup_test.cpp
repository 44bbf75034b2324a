/*
 * Checks how a font family resolves to a file: the environment variable first, then the
 * preference, then the installed Noto CJK face. The fixture clears those settings and reloads the
 * fonts around each case, keeps the faces found without overrides as references, and captures
 * error messages. A case then sets an override, asks for the face again, and compares the answer
 * with a reference or searches the captured errors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace engine::text;

namespace {

// Font settings cleared around each test; errors captured.
class FontSettings : public testing::Test {
  protected:
    void SetUp() override {
        Clear();
        // Looked up after Clear, so these are the faces found with no override in force. The cases
        // compare against them instead of fixed paths, which differ between machines.
        sans_ = FontFile(Text::Font::Sans);
        serif_ = FontFile(Text::Font::Serif);
        if (sans_.path.empty() || serif_.path.empty())
            GTEST_SKIP() << "Noto CJK fonts not installed (fonts-noto-cjk)";
        Log::SetCapture([this](Log::Level level, std::string_view msg) {
            if (level == Log::Level::Error) errors_.emplace_back(msg);
        });
    }
    void TearDown() override {
        // The callback holds `this`, so it must go before the fixture does. Dropping it first also
        // keeps errors from the reload in Clear out of errors_.
        Log::SetCapture(nullptr);
        Clear();
    }
    static void Clear() {
        unsetenv("INKBLADE_FONT_SANS");
        unsetenv("INKBLADE_FONT_SERIF");
        Prefs::Reset();
        ReloadFonts();
    }
    // An override names a file and, after "#", the face inside it: index 2 of x.ttc gives
    // "x.ttc#2".
    static std::string Setting(const FontFace& f) { return f.path + "#" + std::to_string(f.index); }
    bool Logged(const std::string& a, const std::string& b) const {
        for (auto& e : errors_)
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        return false;
    }

    FontFace sans_, serif_;
    std::vector<std::string> errors_;
};

TEST_F(FontSettings, OverridesPickTheFile) {
    const struct {
        const char* env;   // value of INKBLADE_FONT_SANS ("serif": the serif face's file)
        const char* pref;  // preference "font_sans"
        const char* want;  // which face Sans resolves to: "sans" or "serif"
    } cases[] = {
        {"serif", "", "serif"},     {"", "serif", "serif"},
        {"serif", "sans", "serif"},  // the environment wins over the preference
        {"sans", "serif", "sans"},  {"", "", "sans"},
    };
    auto value = [&](const std::string& v) {
        return v.empty() ? v : Setting(v == "serif" ? serif_ : sans_);
    };
    for (auto& c : cases) {
        // Each row starts with nothing set, so an empty column means unset, not left over from the
        // row before.
        Clear();
        if (*c.env) setenv("INKBLADE_FONT_SANS", value(c.env).c_str(), 1);
        if (*c.pref) Prefs::SetString("font_sans", value(c.pref));
        FontFace want = std::string(c.want) == "serif" ? serif_ : sans_;
        FontFace got = FontFile(Text::Font::Sans);
        EXPECT_EQ(got.path, want.path) << c.env << " / " << c.pref;
        EXPECT_EQ(got.index, want.index) << c.env << " / " << c.pref;
    }
}

TEST_F(FontSettings, AnOverrideFileServesBothWeights) {
    setenv("INKBLADE_FONT_SERIF", Setting(sans_).c_str(), 1);
    FontFace bold = FontFile(Text::Font::Serif, true);
    EXPECT_EQ(bold.path, sans_.path);
    // The override names one face for both weights, so bold has to be made from it; the regular
    // weight, from the same file, must not be thickened.
    EXPECT_TRUE(bold.synthesizeBold);
    EXPECT_FALSE(FontFile(Text::Font::Serif, false).synthesizeBold);
}

TEST_F(FontSettings, AMissingOverrideIsReportedAndTheInstalledFontUsed) {
    setenv("INKBLADE_FONT_SANS", "/nonexistent/env-font.ttc#2", 1);
    Prefs::SetString("font_serif", "/nonexistent/pref-font.otf");
    ReloadFonts();  // settings are read when the fonts are (re)loaded
    EXPECT_EQ(FontFile(Text::Font::Sans).path, sans_.path);
    EXPECT_EQ(FontFile(Text::Font::Serif).path, serif_.path);
    EXPECT_TRUE(Logged("/nonexistent/env-font.ttc", "INKBLADE_FONT_SANS"));
    EXPECT_TRUE(Logged("/nonexistent/pref-font.otf", "font_serif"));
}

TEST_F(FontSettings, AFileThatIsNoFontFallsBackToAnotherFace) {
    const test_support::TempDir temp;
    const auto junk = temp / "not-a-font.ttf";
    std::ofstream(junk) << "not a font";
    setenv("INKBLADE_FONT_SANS", junk.c_str(), 1);
    ReloadFonts();
    EXPECT_TRUE(FontsAvailable());  // the serif face stands in
    // FontFile only names a file; the slot shows that a face was really found to use.
    EXPECT_GE(ResolveFace(Text::Font::Sans, false).slot, 0);
    EXPECT_TRUE(Logged(junk.string(), "cannot be opened"));
}

}  // namespace
