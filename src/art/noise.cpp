/*
 * Turns hashes into repeatable random numbers and smooth noise. Both rest on Mix: the generator
 * steps a counter and mixes it, while the noise mixes its seed with a lattice point's coordinates,
 * so it needs no table and its result does not depend on earlier lookups. A generator does depend
 * on them: one extra draw shifts the values that follow.
 */
#include "art/noise.h"

#include <cmath>

namespace art {

namespace {
constexpr uint64_t kArtSeed = 0x5EA1'1B1A'DE00'0001ull;

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

uint64_t HashName(std::string_view s) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

Rng Rng::For(std::string_view name) {
    return Rng(Mix(kArtSeed ^ HashName(name)));
}

uint64_t Rng::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mix(state_);
}

float Rng::Float() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * Float();
}

int Rng::Int(int lo, int hi) {
    // An empty range gives lo and leaves the generator where it was.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
}

float Noise::Lattice(int64_t x, int64_t y, int period) const {
    if (period > 0) {
        // C++ remainders keep the sign, so the period is added before the second one: with period
        // 4, -1 becomes 3.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    uint64_t h = Mix(seed_ ^ Mix(static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull +
                                 static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full));
    return static_cast<float>(h >> 40) * (1.0f / 16777216.0f);
}

float Noise::At(float x, float y, int period, uint64_t salt) const {
    float fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<int64_t>(fx) + static_cast<int64_t>(salt);
    auto iy = static_cast<int64_t>(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    float a = Lattice(ix, iy, period), b = Lattice(ix + 1, iy, period);
    float c = Lattice(ix, iy + 1, period), d = Lattice(ix + 1, iy + 1, period);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::At(float x) const {
    return At(x, 0.5f, 0, 0);
}

float Noise::At(float x, float y) const {
    return At(x, y, period_, 0);
}

float Noise::Fbm(float x, float y, int octaves) const {
    float sum = 0, weight = 1, total = 0, scale = 1;
    int period = period_;
    for (int i = 0; i < octaves; ++i) {
        // A salt per octave keeps the layers from lining up at the origin.
        sum += weight * At(x * scale, y * scale, period, 7919u * static_cast<uint64_t>(i));
        total += weight;
        weight *= 0.5f;
        scale *= 2;
        // The coordinates double with scale, so the period must double too for the layer to repeat
        // over the same distance.
        if (period > 0) period *= 2;
    }
    return sum / total;
}

}  // namespace art
