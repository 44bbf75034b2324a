#pragma once
// The seal: a vermilion rounded square pressed unevenly onto the paper, its characters carved
// out so they show pale, inside a carved border line.
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/noise.h"

namespace art {

struct Seal {
    float size = 64;                       // side of the square in pixels
    std::vector<std::string_view> glyphs;  // carved characters, stacked top to bottom (0..2)
    Color ink{0.70196f, 0.14902f, 0.11765f, 1};
    Color carve{0.93725f, 0.90980f, 0.84706f, 1};
    bool border = true;  // the carved line inside the edge
    float tilt = 0;      // the stamp is rarely quite straight (radians)
};

// Stamps the seal centred on `c`.
void StampSeal(Canvas& canvas, Rng& rng, Vec2 c, const Seal& seal);

// Only the seal's body (the uneven vermilion square, no carving), for buttons.
Mask SealBody(Rng& rng, Vec2 c, float hx, float hy, float corner);

}  // namespace art
