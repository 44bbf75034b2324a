/*
 * Works out the visible vertical extent from the screen's aspect ratio and passes window requests
 * to an optional hook. Both hooks are read at every call, so one that is set or cleared later
 * counts from the next call on.
 */
#include "kit/tools/screen_tools.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"

engine::Vec2 ScreenTools::Resolution() {
    engine::Vec2 r = resolutionSource ? resolutionSource() : engine::Vec2{};
    // A zero or negative side also counts as no answer, which keeps HalfHeight from dividing by
    // zero.
    if (r.x <= 0 || r.y <= 0) return {engine::Scene::kDesignWidth, engine::Scene::kDesignHeight};
    return r;
}

namespace {
float HalfHeight(float W) {
    engine::Vec2 r = ScreenTools::Resolution();
    float longer = std::max(r.x, r.y), shorter = std::min(r.x, r.y);
    // Orientation does not matter: W = 9 on 1080 x 1920 or 1920 x 1080 gives 9 * 1920 / 1080 / 2 =
    // 8.
    return W * longer / shorter / 2;
}
}  // namespace

float ScreenTools::GetScreenBottomY(float W) {
    return -HalfHeight(W);
}
float ScreenTools::GetScreenTopY(float W) {
    return HalfHeight(W);
}

void ResolutionTools::Apply(const Request& r) {
    if (!applyWindowMode) {
        engine::Log::Debug(fmt::format("ResolutionTools: 没有可调整的窗口（{} x {}，模式 {}）",
                                       r.width, r.height, static_cast<int32_t>(r.mode)));
        return;
    }
    applyWindowMode(r);
}

void ResolutionTools::SetResolution_ExclusiveFullScreen() {
    Apply({2560, 1440, Window_Mode::ExclusiveFullScreen});
}

void ResolutionTools::SetResolution_FullScreen(int32_t width, int32_t height) {
    Apply({width, height, Window_Mode::FullScreenWindow});
}

void ResolutionTools::SetResolution_Windowed() {
    Apply({0, 0, Window_Mode::Windowed});
}

void ResolutionTools::SetResolution_WindowSize(int32_t width, int32_t height) {
    Apply({width, height, Window_Mode::Windowed});
}
