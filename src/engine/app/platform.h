#pragma once
// What the app loop needs from the machine: events, a clock, drawing and screenshots. The
// window/renderer layer implements it; the null platform runs headless without drawing.
#include <string>

namespace engine {

class Scene;

class Platform {
  public:
    virtual ~Platform() = default;
    // Handles pending input; false when the player asked to quit.
    virtual bool PumpEvents(Scene& scene) = 0;
    // Draws the scene (headless: into the offscreen surface).
    virtual void Draw(Scene& scene) = 0;
    // Shows the drawn frame and, in a window, waits for the frame rate unless `noWait`.
    virtual void Present(int targetFrameRate, bool noWait) = 0;
    // Writes the last drawn frame as PNG; false with a log line on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Whether Draw costs anything (headless runs skip drawing frames no one looks at).
    virtual bool drawsEveryFrame() const = 0;
    // Whether drawing the scene now would show anything but the frame last shown (the window
    // was exposed or resized, or the scene's picture differs). Only asked when drawsEveryFrame.
    virtual bool PictureChanged(Scene&) { return true; }
    // Sleeps until input arrives or `seconds` pass, whichever is first.
    virtual void WaitForInput(double /*seconds*/) {}
    // Once preferences are open: puts the window back as the player left it.
    virtual void RestoreWindow() {}
};

// Headless with no drawing at all: the loop still runs at a fixed dt.
class NullPlatform : public Platform {
  public:
    bool PumpEvents(Scene&) override { return true; }
    void Draw(Scene&) override {}
    void Present(int, bool) override {}
    bool SaveScreenshot(const std::string& path) override;
    bool drawsEveryFrame() const override { return false; }
};

}  // namespace engine
