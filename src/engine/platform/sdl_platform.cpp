#include "engine/platform/sdl_platform.h"

#include "engine/platform/png_file.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/game_pads.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/web_page.h"
#include "engine/render/draw_signature.h"
#include "engine/text/text_draw.h"

namespace engine {

namespace {
constexpr Color kPaper = Color::FromBytes(0xEF, 0xE8, 0xD8);
constexpr SDL_Color kPaperShade{0xE2, 0xD8, 0xC3, 0xFF};

#ifndef __EMSCRIPTEN__  // a browser names no rasteriser: WebGL hides it
// The current OpenGL context's renderer string, or "" without one.
std::string GlRasteriser() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Whether this machine has no graphics device OpenGL could use: on Linux, Mesa's drivers open
// /dev/dri and NVIDIA's /dev/nvidiactl; without either, OpenGL can only rasterise on the
// processor, and starting it to find that out costs 60 MB and thirty threads that stay.
bool NoGraphicsDevice() {
#if defined(__linux__)
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidiactl", ec)) return false;
    const bool noDri = std::filesystem::is_empty("/dev/dri", ec);
    return ec || noDri;  // a /dev/dri that is not there has no devices either
#else
    return false;
#endif
}

// Mesa's processor rasterisers and Google's, by the names they give themselves.
bool IsSoftwareRasteriser(const std::string& gl) {
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (gl.find(name) != std::string::npos) return true;
    return false;
}
#endif

// The window's renderer: the graphics chip's where there is one, else SDL's software renderer,
// into which the drawer blends as it does offscreen. An OpenGL that rasterises on the
// processor shows a third as many frames as the game's own blender on the same processor.
// A driver named in SDL_RENDER_DRIVER is obeyed.
SDL_Renderer* WindowRenderer(SDL_Window* window) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    auto inSoftware = [window](const std::string& why) {
        if (!why.empty()) Log::Debug(why + ": drawing in software");
        // The pixels go straight to the display: left to itself SDL would load an OpenGL
        // driver (60 MB in memory) only to show them as a texture.
        if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    };
    if (named && SDL_strcasecmp(named, "software") == 0) return inSoftware("");
#ifndef __EMSCRIPTEN__
    if (!named && NoGraphicsDevice()) return inSoftware("no graphics device");
#endif
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
#ifndef __EMSCRIPTEN__
    if (r && !named) {
        const std::string gl = GlRasteriser();
        if (IsSoftwareRasteriser(gl)) {
            SDL_DestroyRenderer(r);
            return inSoftware("OpenGL draws on the processor (" + gl + ")");
        }
    }
#endif
    if (r) return r;
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                 "), drawing in software");
    return inSoftware("");
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Config& config, std::string& error) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->headless_ = config.headless;
#ifdef __EMSCRIPTEN__
    if (!config.headless) web::Prepare();
#endif
    if (config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
#ifndef __EMSCRIPTEN__
    } else if (!SDL_getenv("SDL_VIDEODRIVER") || !*SDL_getenv("SDL_VIDEODRIVER")) {
        // Only drivers that show a window: left to itself SDL falls back to an invisible
        // offscreen one, and probing Wayland without a compositor prints a stray line.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
#endif
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = config.headless
                    ? std::string("SDL video (dummy driver) did not start: ") + SDL_GetError()
                    : std::string("no display to open a window on (") + SDL_GetError() +
                          "); try 'make demo' or --headless";
        return nullptr;
    }
    p->videoStarted_ = true;

    if (config.headless) {
        int w = std::max(1, config.width), h = std::max(1, config.height);
        p->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (p->surface_) p->renderer_ = SDL_CreateSoftwareRenderer(p->surface_);
        if (!p->renderer_) {
            error = std::string("offscreen renderer did not start: ") + SDL_GetError();
            return nullptr;
        }
    } else {
        // Portrait, about 85 % of the display's height.
        int h = 960;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            h = std::max(320, static_cast<int>(usable.h * 0.85f));
        int w = h * 9 / 16;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
        // The page sizes the canvas to the portrait screen; SDL's resizable window would
        // stretch it over the whole page instead.
        web::CanvasSize(w, h);
        flags = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
        p->window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      w, h, flags);
        if (!p->window_) {
            error = std::string("no display to open a window on (") + SDL_GetError() +
                    "); try 'make demo' or --headless";
            return nullptr;
        }
        SDL_SetWindowMinimumSize(p->window_, 180, 320);
        p->renderer_ = WindowRenderer(p->window_);
        if (!p->renderer_) {
            error = std::string("the window has no renderer: ") + SDL_GetError();
            return nullptr;
        }
        SDL_RendererInfo info;
        p->softwareWindow_ =
            SDL_GetRendererInfo(p->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    // Controllers in a window only: a headless run has no player holding one. SDL's own mapping
    // database knows the common ones; SDL_GAMECONTROLLERCONFIG adds more. Connected ones arrive
    // as device events, like those plugged in later.
    if (!config.headless) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            p->controllersStarted_ = true;
        else
            Log::Warning(std::string("game controllers unavailable: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(p->renderer_, SDL_BLENDMODE_BLEND);
    if (p->window_) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(p->window_)), &mode) ==
            0)
            p->displayHz_ = mode.refresh_rate;
    }
    p->drawer_ = std::make_unique<Drawer>(p->renderer_, p->surface_);
    return p;
}

SdlPlatform::~SdlPlatform() {
    drawer_.reset();
    // Cached text runs belong to this renderer.
    if (renderer_) text::ReleaseCache();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (controllersStarted_) {
        GamePads::CloseAllDevices();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlPlatform::EventLetterbox() const {
    // In renderer pixels, like the drawing; input scales mouse positions from window points.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FitLetterbox(static_cast<float>(w), static_cast<float>(h));
}

bool SdlPlatform::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::ToggleFullscreen() {
    SetFullscreen(!fullscreen());
}

void SdlPlatform::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    if (on) {
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    // Without a window manager nobody puts the window back as it was: do it here, so the
    // second press always undoes the first.
    if (!on && windowedW_ > 0 && windowedH_ > 0) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    shownStale_ = true;
    Prefs::SetInt(kFullscreenKey, on ? 1 : 0);
    Prefs::Flush();
}

void SdlPlatform::RestoreWindow() {
    if (window_ && Prefs::GetInt(kFullscreenKey, 0) == 1) SetFullscreen(true);
}

int SdlPlatform::FrameRateFor(int targetFrameRate) const {
    return displayHz_ > 0 && displayHz_ < targetFrameRate ? displayHz_ : targetFrameRate;
}

bool SdlPlatform::PictureChanged(Scene& scene) {
    scene.PrepareDrawing();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const DrawSignature sig = SignatureOf(*scene.root(), scene.time());
    const bool changed = shownStale_ || sig.changesWithTime || sig.hash != shownHash_ ||
                         w != shownW_ || h != shownH_;
    shownHash_ = sig.hash;
    shownW_ = w;
    shownH_ = h;
    shownStale_ = false;
    return changed;
}

void SdlPlatform::WaitForInput(double seconds) {
    if (headless_ || seconds <= 0) return;
    // Leaves the event in the queue for the next frame's pump.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.0)));
}

bool SdlPlatform::PumpEvents(Scene& scene) {
    Input::BeginFrame(scene);
#ifdef __EMSCRIPTEN__
    web::BeforeEvents(window_);
#endif
    const Letterbox box = EventLetterbox();
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
#ifdef __EMSCRIPTEN__
        web::NoteEvent(e);
#endif
        if (e.type == SDL_QUIT) keepRunning = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            ToggleFullscreen();
        if (e.type == SDL_WINDOWEVENT) {
            // The shown frame is gone or no longer fits: draw the next one whatever it holds.
            const auto ev = e.window.event;
            if (ev == SDL_WINDOWEVENT_EXPOSED || ev == SDL_WINDOWEVENT_SIZE_CHANGED ||
                ev == SDL_WINDOWEVENT_RESTORED || ev == SDL_WINDOWEVENT_SHOWN)
                shownStale_ = true;
            if (ev == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                SDL_DisplayMode mode;
                if (SDL_GetCurrentDisplayMode(e.window.data1, &mode) == 0)
                    displayHz_ = mode.refresh_rate;
                shownStale_ = true;
            }
        }
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
            shownStale_ = true;
        Input::HandleSdlEvent(e, box, scene);
    }
    return keepRunning;
}

void SdlPlatform::Draw(Scene& scene) {
    scene.PrepareDrawing();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A window drawn in software: blend into its surface like the offscreen frame, rather than
    // through SDL's triangle filler, which is slower and tears large pictures apart.
    if (softwareWindow_) drawer_->SetSoftwareTarget(SDL_GetWindowSurface(window_));
    pixelBox_ = FitLetterbox(static_cast<float>(w), static_cast<float>(h));
    SDL_RenderSetClipRect(renderer_, nullptr);
    const PixelRect canvas = CanvasPixels(pixelBox_);
    const PixelRect all{0, 0, w, h};
    // The bars only where the canvas leaves room for them: the paper covers the rest.
    if (canvas.Intersect(all).w != w || canvas.Intersect(all).h != h) {
        SDL_SetRenderDrawColor(renderer_, kPaperShade.r, kPaperShade.g, kPaperShade.b, 255);
        SDL_RenderClear(renderer_);
    }
    drawer_->FillRect(canvas.Intersect(all), kPaper);
    drawer_->Draw(*scene.root(), CanvasToWindow(pixelBox_), canvas, scene.time());
    frameFresh_ = true;
}

void SdlPlatform::Present(int targetFrameRate, bool noWait) {
    if (headless_) return;
    SDL_RenderPresent(renderer_);
    frameFresh_ = false;  // a window's back buffer is undefined once shown
#ifdef __EMSCRIPTEN__
    web::AfterPresent();  // the browser paces the frames: no waiting here
    return;
#endif
    if (noWait || targetFrameRate <= 0) {
        nextFrame_ = 0;
        return;
    }
    // Absolute deadlines keep the average rate right even though SDL_Delay wakes coarsely;
    // after a long stall the schedule starts afresh instead of rushing to catch up.
    const double period = 1.0 / FrameRateFor(targetFrameRate);
    double now = NowSeconds();
    if (nextFrame_ <= 0 || now - nextFrame_ > period) nextFrame_ = now;
    nextFrame_ += period;
    double wait = nextFrame_ - NowSeconds();
    if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

bool SdlPlatform::ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
    width = height = 0;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    pixels.assign(static_cast<size_t>(w) * h, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) !=
        0)
        return false;
    width = w;
    height = h;
    return true;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    // Asked for before the first frame or after the last one was shown: draw it again.
    if (!frameFresh_) Draw(Scene::Current());
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        Log::Error("screenshot " + path + ": the frame could not be read: " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string error;
    if (!WritePng(path, pixels.data(), w, h, error)) {
        Log::Error("screenshot " + path + " could not be written: " + error);
        return false;
    }
    Log::Debug("screenshot written: " + path);
    return true;
}

}  // namespace engine
