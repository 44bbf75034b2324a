#pragma once
// Deterministic randomness for the painter: a small PRNG seeded per picture and smooth value
// noise. Pictures never draw from the game's random source or the clock, so every run paints
// the same pixels.
#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a over the bytes of `s`.
uint64_t HashName(std::string_view s);

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // The generator of one picture: the fixed art seed mixed with the picture's name.
    static Rng For(std::string_view name);

    uint64_t Next();
    float Float();                    // [0, 1)
    float Range(float lo, float hi);  // [lo, hi)
    int Int(int lo, int hi);          // [lo, hi)
    float Signed() { return Range(-1.f, 1.f); }
    // An independent generator derived from this one (advances this one once).
    Rng Fork() { return Rng(Next() ^ 0xA0761D6478BD642Full); }

  private:
    uint64_t state_;
};

// Value noise on an integer lattice, smoothly interpolated; values in [0, 1]. With a period
// (> 0) the lattice wraps so the noise tiles every `period` units, octaves included.
class Noise {
  public:
    explicit Noise(uint64_t seed, int period = 0) : seed_(seed), period_(period) {}
    float At(float x) const;
    float At(float x, float y) const;
    // Sum of `octaves` layers, each twice the frequency and half the weight; still in [0, 1].
    float Fbm(float x, float y, int octaves) const;

  private:
    float Lattice(int64_t x, int64_t y, int period) const;
    float At(float x, float y, int period, uint64_t salt) const;
    uint64_t seed_;
    int period_;
};

}  // namespace art
