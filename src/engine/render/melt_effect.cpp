/*
 * Dissolves a picture by comparing a fixed threshold per pixel with a front that advances as the
 * melt progresses. Active and Progress turn the material's parameters into a yes or no and a 0..1
 * value. Noise depends only on its size and seed, so one result serves every frame of a melt.
 * Apply combines source pixels, thresholds and progress; edgeWidth is the one piece of shared
 * state it reads.
 */
#include "engine/render/melt_effect.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

namespace {

// Unsigned arithmetic wraps, so any coordinate is valid input. The shifts fold high bits
// downwards, which matters because Lattice keeps only the low 16.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, uint32_t seed) {
    return static_cast<float>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) &
                              0xffffu) /
           65535.f;
}

// Smoothly interpolated value noise with cells of `cell` pixels.
float ValueNoise(float x, float y, float cell, uint32_t seed) {
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    // Eases the fraction so the slope is zero at both cell borders and neighbouring cells join
    // without a crease: 0.25 becomes 0.156, while 0.5 stays 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

constexpr float kInkR = 0x1F, kInkG = 0x1B, kInkB = 0x16;

}  // namespace

bool MeltEffect::Active(const Material& m) {
    return m.effect() == "melt" && m.GetInt("_UseMelt") == 1;
}

float MeltEffect::Progress(const Material& m, float now) {
    float p = (now - m.GetFloat("_StartTime")) * m.GetFloat("_MeltSpeed");
    // A NaN or infinite product counts as not started, so the picture stays whole.
    return std::isfinite(p) ? Clamp01(p) : 0.f;
}

std::vector<uint8_t> MeltEffect::Noise(int width, int height, uint32_t seed) {
    if (width <= 0 || height <= 0) return {};
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Blots (large cells) with ragged fibres (small cells), like ink soaking into paper.
    float big = std::max(4.f, std::max(width, height) / 5.f);
    // A picture 280 pixels wide gets cells of 56 and 10 pixels; the lower bounds keep cells from
    // shrinking to nothing on tiny pictures.
    float small = std::max(2.f, std::max(width, height) / 28.f);
    std::vector<float> v(n);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            v[static_cast<size_t>(y) * width + x] =
                0.7f * ValueNoise(x, y, big, seed) + 0.3f * ValueNoise(x, y, small, seed + 1);
    // Rank the values so thresholds are spread evenly over 1..255.
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return v[a] < v[b]; });
    std::vector<uint8_t> out(n);
    // Five pixels get 1, 64, 128, 191 and 255. Starting at 1 keeps every threshold above a front
    // of 0, and the max avoids dividing by zero for a single pixel.
    for (size_t rank = 0; rank < n; ++rank)
        out[order[rank]] = static_cast<uint8_t>(1 + rank * 254 / std::max<size_t>(1, n - 1));
    return out;
}

void MeltEffect::Apply(const uint32_t* src, const uint8_t* noise, size_t count, float progress,
                       uint32_t* dst) {
    const float edge = edgeWidth;
    // The front runs from just before the first threshold to past the last, so progress 0
    // leaves the picture whole and progress 1 leaves nothing.
    const float front = Clamp01(progress) * (1 + edge);
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = src[i];
        float n = noise[i] / 255.f;
        float gone = front - n;  // > 0: the front has passed this pixel
        if (gone <= 0) {
            dst[i] = p;
        } else if (gone >= edge) {
            // Only alpha is cleared; the colour bytes stay as they were.
            dst[i] = p & 0x00ffffffu;
        } else {
            // Reached only when 0 < gone < edge, so edge cannot be zero in this division.
            float f = gone / edge;  // 0 just reached .. 1 about to vanish
            // Ink is complete at f = 0.625, before the pixel has faded out: at f = 0.5 it is 80%
            // ink with 75% of its alpha left.
            float ink = std::min(1.f, f * 1.6f);
            float r = static_cast<float>(p & 0xff), g = static_cast<float>((p >> 8) & 0xff);
            float b = static_cast<float>((p >> 16) & 0xff), a = static_cast<float>(p >> 24);
            r += (kInkR - r) * ink;
            g += (kInkG - g) * ink;
            b += (kInkB - b) * ink;
            a *= 1 - f * f;
            dst[i] = static_cast<uint32_t>(r + 0.5f) | static_cast<uint32_t>(g + 0.5f) << 8 |
                     static_cast<uint32_t>(b + 0.5f) << 16 | static_cast<uint32_t>(a + 0.5f) << 24;
        }
    }
}

}  // namespace engine
