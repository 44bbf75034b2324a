#pragma once
// The SDL platform: a resizable portrait window (or, headless, a software renderer on an
// offscreen surface), the letterboxed design canvas, the frame limiter and PNG screenshots.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/render/drawer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlPlatform : public Platform {
  public:
    static constexpr const char* kWindowTitle = "墨刃 Inkblade";
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;

    struct Config {
        bool headless = false;
        int width = kHeadlessWidth;  // the offscreen surface, headless only
        int height = kHeadlessHeight;
    };
    // nullptr, with `error` saying why, when SDL video or the renderer cannot start.
    static std::unique_ptr<SdlPlatform> Create(const Config& config, std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PumpEvents(Scene& scene) override;
    void Draw(Scene& scene) override;
    void Present(int targetFrameRate, bool noWait) override;
    bool SaveScreenshot(const std::string& path) override;
    bool drawsEveryFrame() const override { return !headless_; }
    bool PictureChanged(Scene& scene) override;
    void WaitForInput(double seconds) override;
    void RestoreWindow() override;

    // The drawn frame as straight RGBA pixels (r in the low byte), rows from the top.
    bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height);
    // The letterbox of the last drawn frame, in renderer output pixels.
    const Letterbox& letterbox() const { return pixelBox_; }
    // F11: fullscreen on the window's display and back to the size it had, remembered for the
    // next launch under the preference key kFullscreenKey (1 fullscreen, 0 windowed).
    static constexpr const char* kFullscreenKey = "fullscreen";
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // The frames a second the window is shown at: the asked-for rate, no faster than the
    // display refreshes (when it says).
    int FrameRateFor(int targetFrameRate) const;
    bool headless() const { return headless_; }
    // The drawer of the frames, for their figures; nullptr before the renderer starts.
    const Drawer* drawer() const { return drawer_.get(); }
    Drawer* drawer() { return drawer_.get(); }

  private:
    SdlPlatform() = default;
    // The letterbox handed to input with every event.
    Letterbox EventLetterbox() const;

    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Drawer> drawer_;
    Letterbox pixelBox_;
    double nextFrame_ = 0;
    int displayHz_ = 0;  // 0: the display does not say
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0;
    // What the window shows: the fingerprint of the scene and the output size it was drawn at;
    // `shownStale_` when the window lost it (exposed, resized, a new display).
    uint64_t shownHash_ = 0;
    int shownW_ = 0, shownH_ = 0;
    bool shownStale_ = true;
    bool frameFresh_ = false;  // the renderer holds a drawn frame not yet presented
    bool videoStarted_ = false;
    bool controllersStarted_ = false;
    bool softwareWindow_ = false;  // a window drawn by SDL's software renderer
};

}  // namespace engine
