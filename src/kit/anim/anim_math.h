#pragma once
// Small helpers the effect components share: guarded progress ratios, smoothstep
// interpolation of numbers, vectors and colours, and the time-carrying phase loop.
#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"

namespace kit::anim {

// elapsed / duration clamped to [0, 1]; a phase of no length is complete at once.
inline float Progress(float elapsed, float duration) {
    if (duration > 0.000001f) return engine::Clamp01(elapsed / duration);
    return elapsed >= 0 ? 1.f : 0.f;
}

// 3s^2 - 2s^3 of s = clamp(t, 0, 1).
inline float Smooth01(float t) {
    float s = engine::Clamp01(t);
    return s * s * (3 - 2 * s);
}

inline float SmoothLerp(float from, float to, float t) {
    return from + (to - from) * Smooth01(t);
}
inline engine::Vec2 SmoothLerp(engine::Vec2 from, engine::Vec2 to, float t) {
    return from + (to - from) * Smooth01(t);
}
inline engine::Vec3 SmoothLerp(engine::Vec3 from, engine::Vec3 to, float t) {
    return from + (to - from) * Smooth01(t);
}

inline engine::Vec3 Mul(engine::Vec3 a, engine::Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A phase step of a time-carrying effect: adds dt to `timeCount`; returns what is left over once
// `duration` is reached (and sets `done`), else 0.
inline float Consume(float& timeCount, float dt, float duration, bool& done) {
    timeCount += dt;
    if (timeCount >= duration) {
        done = true;
        return std::max(timeCount - duration, 0.f);
    }
    done = false;
    return 0.f;
}

// Runs `step(dt) -> remaining` until the frame's time is used up. Phases of no length that loop
// into each other would never use it up, so a frame takes a bounded number of phase steps.
template <class Step>
void CarryTime(float dt, Step&& step) {
    constexpr int kMaxStepsPerFrame = 64;
    for (int i = 0; i < kMaxStepsPerFrame && dt > 0.000001f; ++i)
        dt = step(dt);
}

}  // namespace kit::anim
