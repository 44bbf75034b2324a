// F11: fullscreen and back to the size the window had, remembered for the next launch.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/platform/sdl_platform.h"
#include "support/temp_dir.h"

namespace {

std::unique_ptr<engine::SdlPlatform> Window() {
    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = false;  // a window of SDL's dummy driver, which the tests run on
    auto p = engine::SdlPlatform::Create(config, error);
    EXPECT_TRUE(p) << error;
    return p;
}

void WindowSize(int& w, int& h) {
    SDL_Window* window = nullptr;
    w = h = 0;
    // The one window of the test, whatever id SDL gave it.
    for (Uint32 id = 1; !window && id < 64; ++id)
        window = SDL_GetWindowFromID(id);
    if (window) SDL_GetWindowSize(window, &w, &h);
}

TEST(WindowFullscreen, TogglesBackToItsSizeAndIsRememberedNextLaunch) {
    engine::Log::SetStderrEnabled(false);
    const test_support::TempDir temp;
    engine::Prefs::Reset();
    engine::Prefs::Open(temp.path().string());
    int w0 = 0, h0 = 0;
    {
        auto window = Window();
        ASSERT_TRUE(window);
        window->RestoreWindow();  // nothing stored: windowed
        EXPECT_FALSE(window->fullscreen());
        WindowSize(w0, h0);
        for (int round = 0; round < 2; ++round) {
            window->ToggleFullscreen();
            EXPECT_TRUE(window->fullscreen()) << "round " << round;
            EXPECT_EQ(engine::Prefs::GetInt(engine::SdlPlatform::kFullscreenKey), 1);
            window->ToggleFullscreen();
            EXPECT_FALSE(window->fullscreen()) << "round " << round;
            int w = 0, h = 0;
            WindowSize(w, h);
            EXPECT_EQ(w, w0) << "round " << round;
            EXPECT_EQ(h, h0) << "round " << round;
            EXPECT_EQ(engine::Prefs::GetInt(engine::SdlPlatform::kFullscreenKey), 0);
        }
        window->ToggleFullscreen();  // left fullscreen
    }
    // The next launch reads the file afresh.
    engine::Prefs::Reset();
    engine::Prefs::Open(temp.path().string());
    {
        auto window = Window();
        ASSERT_TRUE(window);
        window->RestoreWindow();
        EXPECT_TRUE(window->fullscreen());
        window->ToggleFullscreen();
        int w = 0, h = 0;
        WindowSize(w, h);
        EXPECT_EQ(w, w0);
        EXPECT_EQ(h, h0);
    }
    engine::Prefs::Reset();
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
