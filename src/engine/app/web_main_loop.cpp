#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <utility>

#include "engine/app/browser_loop.h"
#include "engine/app/frame_times.h"

namespace engine {

namespace {
struct BrowserLoop {
    std::function<bool()> frame;
    std::function<void()> finish;
    FrameTimes* times = nullptr;
};
BrowserLoop g_loop;

void OneFrame() {
    if (g_loop.frame && g_loop.frame()) return;
    emscripten_cancel_main_loop();
    g_loop.frame = nullptr;
    if (g_loop.finish) std::exchange(g_loop.finish, nullptr)();
}
}  // namespace

void RunBrowserLoop(std::function<bool()> frame, std::function<void()> finish, FrameTimes* times) {
    g_loop = {std::move(frame), std::move(finish), times};
    // 0 frames a second: one per animation frame, at the screen's own rate. Simulating an
    // endless loop keeps the caller's stack (the scene, the platform) alive.
    emscripten_set_main_loop(OneFrame, 0, 1);
    std::abort();  // not reached
}

}  // namespace engine

// The frame-time figures for the page's measurements: the median or another quantile of the
// frames' CPU time in milliseconds, and a fresh start of the record.
extern "C" {
EMSCRIPTEN_KEEPALIVE double inkblade_frame_ms(double quantile) {
    return engine::g_loop.times ? engine::g_loop.times->Percentile(quantile) : 0.0;
}
EMSCRIPTEN_KEEPALIVE double inkblade_frame_count() {
    return engine::g_loop.times ? static_cast<double>(engine::g_loop.times->count()) : 0.0;
}
EMSCRIPTEN_KEEPALIVE void inkblade_frame_reset() {
    if (engine::g_loop.times) *engine::g_loop.times = engine::FrameTimes();
}
}
#endif
