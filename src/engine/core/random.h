#pragma once
// Uniform random numbers. Each scene owns a RandomSource, unseeded (from the OS) unless the app
// seeds it with --seed, which makes a headless run repeatable; two scenes never share one, so a
// second battle in the process draws what it would draw alone. The mapping from the generator's
// words to numbers is ours (not the standard distributions, which differ between library
// versions).
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
  public:
    RandomSource();  // seeded from the OS
    explicit RandomSource(uint64_t seed) { InitState(seed); }

    // Integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both bounds included.
    float Range(float min, float max);
    // Float in [0, 1], both included.
    float value();
    void InitState(uint64_t seed);
    bool seeded() const { return seeded_; }
    uint32_t NextU32() { return static_cast<uint32_t>(gen_()); }

  private:
    std::mt19937 gen_;
    bool seeded_ = false;
};

// The current scene's source, for code with no scene at hand (the game's draws run inside a
// scene's frame, where that scene is current).
class Random {
  public:
    static int32_t Range(int32_t min, int32_t max);
    static float Range(float min, float max);
    static float value();
    static void InitState(uint64_t seed);
    static bool seeded();
    static uint32_t NextU32();

  private:
    static RandomSource& Source();
};

}  // namespace engine
