#pragma once
// Every picture the game names, drawn by code at start-up in the ink-wash style from a fixed
// seed. Pictures are straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // r in the low byte, alpha in the top byte
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    int border[4] = {0, 0, 0, 0};
};

class SpriteRegistry {
  public:
    // The picture of that name, drawn on first request and kept; nullptr for an unknown name.
    static const Picture* Get(std::string_view name);
    static bool Has(std::string_view name);
    // Every name the registry can draw, in a stable order.
    static std::vector<std::string> Names();
};

}  // namespace art
