#pragma once
// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // r in the low byte, alpha in the top byte
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    int border[4] = {0, 0, 0, 0};
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine
