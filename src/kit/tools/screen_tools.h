#pragma once
// The visible area in game units for a game width W spanning the screen's shorter side, and the
// desktop window modes. The window itself belongs to the platform layer, which answers the two
// hooks below; without it the screen is the 1080 x 1920 design canvas and mode changes are only
// logged.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"

class ScreenTools {
  public:
    // The current screen resolution in pixels (unset: the design canvas).
    static inline std::function<engine::Vec2()> resolutionSource;
    static engine::Vec2 Resolution();

    static float GetScreenBottomY(float W);
    static float GetScreenTopY(float W);
    static float GetScreenLeftX(float W) { return -W / 2; }
    static float GetScreenRightX(float W) { return W / 2; }
};

class ResolutionTools {
  public:
    enum class Window_Mode : int32_t {
        ExclusiveFullScreen = 0,
        FullScreenWindow = 1,
        Windowed = 2
    };
    // width or height 0: keep the current size.
    struct Request {
        int32_t width = 0, height = 0;
        Window_Mode mode = Window_Mode::Windowed;
    };
    // Applies a request to the window; answered by the platform layer while a window exists.
    static inline std::function<void(const Request&)> applyWindowMode;

    static void SetResolution_ExclusiveFullScreen();
    static void SetResolution_FullScreen(int32_t width, int32_t height);
    static void SetResolution_Windowed();
    static void SetResolution_WindowSize(int32_t width, int32_t height);

  private:
    static void Apply(const Request& r);
};
