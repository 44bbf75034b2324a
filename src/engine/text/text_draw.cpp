#include "engine/text/text_draw.h"

#include "engine/render/text.h"

namespace engine::text {

// Placeholder layout until the text module lands: a fixed advance per code point.
Vec2 Measure(const Text& t, float maxWidth) {
    float w = 0;
    for (unsigned char c : t.text)
        if ((c & 0xC0) != 0x80) w += t.fontSize;
    float lines = 1;
    if (maxWidth > 0 && w > maxWidth)
        lines = static_cast<float>(static_cast<int>(w / maxWidth) + 1);
    return {maxWidth > 0 && w > maxWidth ? maxWidth : w, lines * t.fontSize * 1.3f};
}

void Draw(SDL_Renderer*, const Text&, const Affine2&, float) {}
void ReleaseCache() {}

}  // namespace engine::text
