#pragma once
// Washes: ink thinned with water, laid in soft falloffs that never end in a hard edge; and the
// paper they soak into.
#include "art/canvas.h"
#include "art/noise.h"

namespace art {

// A radial wash over the ellipse (c, rx, ry): full strength inside `core` (share of the
// radius), fading smoothly to nothing at the rim. `rag` bends the rim by noise around the
// circle; `mottle` lets blotches of denser and thinner water show through.
Mask RadialWash(Vec2 c, float rx, float ry, float core, Rng& rng, float rag = 0.1f,
                float mottle = 0.2f);

// A linear wash across the box (x, y, w, h): strength `from` at the edge facing `dir` to
// `to` at the other side of the box along `dir` (unit vector), mottled like a radial wash.
Mask LinearWash(float x, float y, float w, float h, Vec2 dir, float from, float to, Rng& rng,
                float mottle = 0.2f);

// Distant hills: a ridge line of noise across the width at about `ridgeY`, `amplitude` high,
// its wash darkest at the crest and fading `depth` pixels down.
Mask Hills(int width, float ridgeY, float amplitude, float depth, Rng& rng, float peakiness = 1.f);

// Multiplies a mask by fibrous noise so the wash soaks unevenly into the paper.
void Soak(Mask& m, Rng& rng, float amount, float scale = 5.f);

// Paints the paper ground over the whole canvas: base colour, fibre grain and a few long
// fibres. With `tile` the grain wraps so the canvas tiles seamlessly (its sizes should be
// multiples of 32).
void PaperGround(Canvas& canvas, Rng& rng, Color base, bool tile);

}  // namespace art
