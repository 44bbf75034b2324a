#pragma once
// A rectangle of whole window pixels (x, y from the top-left).

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
};

}  // namespace engine
