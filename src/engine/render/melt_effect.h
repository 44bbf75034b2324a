#pragma once
// The ink-dissolve of the "melt" material: every pixel has a fixed threshold from a smooth noise
// field; as the melt runs, pixels whose threshold has been passed darken into ink at the edge
// of the eaten area and then vanish.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Material;

struct MeltEffect {
    // Width of the inked rim, as a fraction of the whole dissolve.
    static inline float edgeWidth = 0.12f;

    // Whether the material melts its image ("melt" with _UseMelt = 1).
    static bool Active(const Material& m);
    // 0 untouched .. 1 gone: (now - _StartTime) x _MeltSpeed, clamped.
    static float Progress(const Material& m, float now);
    // One threshold per pixel, 1..255, evenly spread so the eaten area grows steadily.
    static std::vector<uint8_t> Noise(int width, int height, uint32_t seed = 0x6d656c74u);
    // Writes the melted copy of `count` straight-alpha pixels (r in the low byte).
    static void Apply(const uint32_t* src, const uint8_t* noise, size_t count, float progress,
                      uint32_t* dst);
};

}  // namespace engine
