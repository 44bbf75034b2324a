#pragma once
// The one uniform random source. Unseeded (from the OS) unless the app seeds it with --seed,
// which makes a headless run repeatable. The mapping from the generator's words to numbers is
// ours (not the standard distributions, which differ between library versions).
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // Integer in [min, max); min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both bounds included.
    static float Range(float min, float max);
    // Float in [0, 1], both included.
    static float value();
    static void InitState(uint64_t seed);
    static bool seeded();
    static uint32_t NextU32();

  private:
    static std::mt19937& Gen();
};

}  // namespace engine
