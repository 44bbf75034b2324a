/*
 * Builds white pictures whose alpha falls off from the centre to the edges; the colour comes from
 * the tint they are drawn with. SoftSquare is made once and shared, while Soften builds a new
 * picture on each call.
 */
#include "engine/render/fog_effect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 0 at an edge, 1 at the centre line, eased.
float Falloff(float t) {
    // With t = 0.25, d is 0.5 and the result 0.25 * 2 = 0.5.
    float d = std::clamp(std::min(t, 1 - t) * 2, 0.f, 1.f);
    return d * d * (3 - 2 * d);
}

Picture Build(int w, int h, const Picture* source) {
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            float a = Falloff((x + 0.5f) / w) * Falloff((y + 0.5f) / h);
            if (source) a *= static_cast<float>(source->pixels[i] >> 24) / 255.f;
            p.pixels[i] = 0x00ffffffu | static_cast<uint32_t>(a * 255.f + 0.5f) << 24;
        }
    return p;
}

}  // namespace

const Picture& FogEffect::SoftSquare() {
    static const Picture square = [] {
        Picture p = Build(64, 64, nullptr);
        for (int& b : p.border)
            b = 32;
        return p;
    }();
    return square;
}

Picture FogEffect::Soften(const Picture& picture) {
    // Build reads one source pixel for each pixel it writes, so a picture with too few of them
    // gets the plain soft square.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
        return SoftSquare();
    return Build(picture.width, picture.height, &picture);
}

}  // namespace engine
