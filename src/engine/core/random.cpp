#include "engine/core/random.h"

#include "engine/core/scene.h"

namespace engine {

RandomSource::RandomSource() : gen_(std::random_device{}()) {}

void RandomSource::InitState(uint64_t seed) {
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    gen_.seed(seq);
    seeded_ = true;
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased and the same on every platform.
    uint64_t m = uint64_t(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>((uint64_t(1) << 32) % span);
        while (low < threshold) {
            m = uint64_t(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(m >> 32));
}

float RandomSource::value() {
    // 2^24 + 1 equally likely steps from 0 to 1, both ends reachable.
    constexpr uint32_t kSteps = 1u << 24;
    uint32_t r = static_cast<uint32_t>(Range(0, static_cast<int32_t>(kSteps) + 1));
    return static_cast<float>(r) / static_cast<float>(kSteps);
}

float RandomSource::Range(float min, float max) {
    float t = value();
    float v = min + (max - min) * t;
    // Guard the rounding at the top end so max is never exceeded (or undershot when max < min).
    if (min <= max) {
        if (v > max) v = max;
        if (v < min) v = min;
    }
    return v;
}

RandomSource& Random::Source() {
    return Scene::Current().random();
}
int32_t Random::Range(int32_t min, int32_t max) {
    return Source().Range(min, max);
}
float Random::Range(float min, float max) {
    return Source().Range(min, max);
}
float Random::value() {
    return Source().value();
}
void Random::InitState(uint64_t seed) {
    Source().InitState(seed);
}
bool Random::seeded() {
    return Source().seeded();
}
uint32_t Random::NextU32() {
    return Source().NextU32();
}

}  // namespace engine
